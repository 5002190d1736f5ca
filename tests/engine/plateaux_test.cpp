#include "engine/dicopartie.h"
#include "listesdetest.h"
#include "plateaudetest.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

namespace {

// xA: BA, LA; Ax: AS, AT; B?S: BAS, BIS; ZOO begins with Z but no word begins with ZE.
const char* const liste = "as\nat\nba\nbas\nbis\nla\nzoo\n";

uint32_t bit(char lettre) {
    return 1u << (lettre & 31);
}

class Plateaux : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
    DicoPartie dico;

    void SetUp() override {
        partie = Partie();
        reglesSimples();
        compilerListe(liste, "liste.dat");
        dico.chargerDico("liste.dat");
        ASSERT_EQ(dico.nomDico, "liste.dat");
    }
    void TearDown() override { partie = Partie(); }
};

TEST_F(Plateaux, unPlateauVideAdmetToutesLesLettresSurSesSeulesCases) {
    for (int dimension : {15, 11, 5}) {
        SCOPED_TRACE(dimension);
        reglesSimples(dimension);
        dico.viderPlateaux();
        dico.calculerTousControles();
        for (int i = 0; i < taillePlateau; ++i) {
            for (int j = 0; j < taillePlateau; ++j) {
                const bool dedans = i >= 1 && i <= dimension && j >= 1 && j <= dimension;
                EXPECT_EQ(dico.masquesH[i][j], dedans ? toutesLettres : 0) << i << "," << j;
                EXPECT_EQ(dico.masquesV[i][j], dedans ? toutesLettres : 0) << i << "," << j;
                EXPECT_EQ(dico.scoresCroisesH[i][j], dedans ? sansCroisement : 0);
                EXPECT_EQ(dico.scoresCroisesV[i][j], dedans ? sansCroisement : 0);
            }
        }
    }
}

// A tile or a blank standing for A on H8 (row 8, column 8): the squares above and below it
// are restricted for the horizontal search, those left and right of it for the vertical one.
TEST_F(Plateaux, uneLettreRestreintLesCasesQuiLaCroisent) {
    partie.valeurs[indiceJoker] = 7;
    for (auto [lettre, valeur] : {std::pair{'A', 1}, std::pair{'a', 7}}) {
        SCOPED_TRACE(lettre);
        dico.viderPlateaux();
        poserLettre(dico, 8, 8, lettre);
        dico.calculerTousControles();

        EXPECT_EQ(dico.masquesH[7][8], bit('B') | bit('L')); // G8: xA
        EXPECT_EQ(dico.masquesH[9][8], bit('S') | bit('T')); // I8: Ax
        EXPECT_EQ(dico.scoresCroisesH[7][8], valeur);
        EXPECT_EQ(dico.scoresCroisesH[9][8], valeur);
        EXPECT_EQ(dico.masquesH[8][7], toutesLettres); // H7 and H9 touch A only along the row
        EXPECT_EQ(dico.masquesH[8][9], toutesLettres);
        EXPECT_EQ(dico.scoresCroisesH[8][7], sansCroisement);
        EXPECT_EQ(dico.masquesH[8][8], 0u);

        // The vertical view is indexed [column][row].
        EXPECT_EQ(dico.masquesV[7][8], bit('B') | bit('L')); // H7
        EXPECT_EQ(dico.masquesV[9][8], bit('S') | bit('T')); // H9
        EXPECT_EQ(dico.scoresCroisesV[9][8], valeur);
        EXPECT_EQ(dico.masquesV[8][7], toutesLettres); // G8
        EXPECT_EQ(dico.masquesV[8][8], 0u);
    }
}

TEST_F(Plateaux, uneCaseEntreDeuxMotsNAdmetQueLesLettresQuiLesJoignent) {
    dico.viderPlateaux();
    poserMot(dico, 2, 3, 'V', "B.S");
    poserMot(dico, 2, 6, 'V', "Q.S");
    poserMot(dico, 10, 1, 'V', "ZE");
    dico.calculerTousControles();

    EXPECT_EQ(dico.masquesH[3][3], bit('A') | bit('I'));
    EXPECT_EQ(dico.scoresCroisesH[3][3], 2 + 19);
    // No word begins with Q, whatever follows the square.
    EXPECT_EQ(dico.masquesH[3][6], 0u);
    // Z begins ZOO, but no word begins with ZE.
    EXPECT_EQ(dico.masquesH[12][1], 0u);
}

TEST_F(Plateaux, trielookupSuitLesLettresSansLesTransformer) {
    const std::pair<const char*, bool> cas[] = {
        {"BAS", true}, {"bas", true},  {"Bas", true},  {"ba", true},
        {"b", false},  {"bax", false}, {"b-s", false}, {"", false},
    };
    for (const auto& [texte, mot] : cas)
        EXPECT_EQ(finDeMot(dico.trielookup(dico.racine, texte)), mot) << texte;
    EXPECT_EQ(dico.trielookup(dico.racine, "zoox"), 0u);
    EXPECT_EQ(dico.trielookup(dico.racine, ""), dico.racine);
    EXPECT_EQ(DicoPartie().trielookup(0, "as"), 0u);
}

} // namespace
