#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/goodmove.h"
#include "listesdetest.h"
#include "plateaudetest.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Generateur = PlateauDeTest;

// Two tiles side by side: C (3 points) on a special square under A and B, A (1) on a plain
// square that nothing crosses.
TEST_F(Generateur, leScoreCompteLesMotsCroisesEtLesMultiplicateurs) {
    charger("abc\nca\n");
    struct Cas {
        int16_t multLettre, multMot, score;
    };
    for (const Cas& c : {Cas{3, 1, 22}, Cas{1, 2, 20}}) {
        SCOPED_TRACE(c.score);
        dicoPartie.viderPlateaux();
        poserMot(dicoPartie, 6, 8, 'V', "AB");
        partie.multLettre[8][8] = c.multLettre;
        partie.multMot[8][8] = c.multMot;
        chercherCoups("CA");
        EXPECT_THAT(coupsTrouves(), ElementsAre("H8 CA " + std::to_string(c.score)));
        EXPECT_EQ(goodMove.score, c.score);
        EXPECT_EQ(goodMove.meilleurScore, c.score);
        EXPECT_STREQ(goodMove.mot, "CA");
        EXPECT_EQ(goodMove.lettresPosees, "AC");
        EXPECT_EQ(goodMove.nbPoses, 2);
        EXPECT_EQ(goodMove.sens, 'H');
        EXPECT_STREQ(goodMove.textePosition, "H8");
        EXPECT_EQ(goodMove.ligneMot, 8);
        EXPECT_EQ(goodMove.apres, 10);
        EXPECT_EQ(goodMove.vue, dicoPartie.plateauH);
        EXPECT_THAT(std::vector<int16_t>(goodMove.posTuiles, goodMove.posTuiles + 3),
                    ElementsAre(7, 8, 9));
        EXPECT_THAT(std::vector<int16_t>(goodMove.ligneTuiles, goodMove.ligneTuiles + 3), Each(8));
    }
}

// Values and multipliers from a file may make a total far beyond 16 bits: it is summed without
// overflow and kept, like every score, as its low 16 bits.
TEST_F(Generateur, unTotalDemesureGardeSesSeizeBitsBas) {
    charger("ab\n");
    partie.valeurs[1] = partie.valeurs[2] = 30000;
    for (int c = 1; c <= 15; ++c)
        partie.multMot[8][c] = 300;
    chercherCoups("AB");
    const int64_t exact = int64_t{60000} * 300 * 300;
    const auto attendu = static_cast<int16_t>(static_cast<uint16_t>(exact & 0xFFFF));
    ASSERT_EQ(solutions.size(), 2u);
    EXPECT_EQ(solutions[0].score, attendu);
    EXPECT_EQ(goodMove.score, attendu);
}

TEST_F(Generateur, leBonusVaAuCoupQuiPoseToutLeChevalet) {
    charger("abcdefg\n");
    for (auto [nbLettres, score] : {std::pair{7, 28 + 50}, std::pair{8, 28}}) {
        partie.nbLettres = static_cast<int16_t>(nbLettres);
        chercherCoups("GFEDCBA");
        ASSERT_FALSE(solutions.empty());
        EXPECT_EQ(goodMove.score, score) << nbLettres;
    }
}

// The blank counts the skin's value for '?', times the square's letter multiplier; it is laid
// only where the rack lacks the letter, in word order.
TEST_F(Generateur, leBlancValantLaValeurDuJokerVientApresLesVraiesLettres) {
    charger("ae\neee\n");
    partie.valeurs[indiceJoker] = 4;
    for (int c = 1; c <= 15; ++c)
        partie.multLettre[8][c] = 2;
    chercherCoups("A?");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 Ae 10", "H7 Ae 10"));

    chercherCoups("EE?");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 EEe 28", "H7 EEe 28", "H6 EEe 28"));
    EXPECT_EQ(goodMove.lettresPosees, "eEE");
    EXPECT_EQ(solutions[1].mot, "eEE");
}

// On an empty board only across the start row, through the start square, with at most six
// tiles before it and none off the board.
TEST_F(Generateur, lePremierCoupPasseParLaCaseDeDepart) {
    charger("abcdefgh\n");
    partie.nbLettres = 8;
    struct Cas {
        int colonne;
        std::vector<std::string> positions;
    };
    const Cas cas[] = {
        {8, {"H8", "H7", "H6", "H5", "H4", "H3", "H2"}},
        {3, {"H3", "H2", "H1"}},
        {12, {"H8", "H7", "H6"}},
        {15, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.colonne);
        partie.caseDepart = {static_cast<int16_t>(c.colonne), 8};
        chercherCoups("ABCDEFGH");
        std::vector<std::string> positions;
        for (const solution& s : solutions) {
            positions.push_back(s.lsens);
            EXPECT_EQ(s.sens, 'H');
            EXPECT_EQ(s.lmot, "ABCDEFGH");
        }
        EXPECT_THAT(positions, ElementsAreArray(c.positions));
    }
}

// In solving mode the board may hold letters while the start square is empty: the letters
// before it neither cover nor touch them, and a word that reaches them uses them.
TEST_F(Generateur, lePremierCoupRespecteLesLettresDejaPosees) {
    charger("aa\naaa\naaaa\nza\n");
    poserLettre(dicoPartie, 8, 5, 'Z');
    chercherCoups("AAAAAAA");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 AAAA 4", "H7 AAAA 4"));

    dicoPartie.viderPlateaux();
    poserLettre(dicoPartie, 8, 7, 'Z');
    chercherCoups("AAAAAAA");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H7 ZA 27"));
}

// ABCD on the board; the rack can make it 5, 6, 7 or 8 letters long.
TEST_F(Generateur, lesNiveauxBornentLaLongueurDuMotLettresDuPlateauComprises) {
    charger("abcde\nabcdef\nabcdefg\nabcdefgh\n");
    poserMot(dicoPartie, 8, 8, 'H', "ABCD");
    const std::pair<int16_t, const char*> cas[] = {
        {niveauHumain, "H8 ABCDE 15"},
        {niveauMauvais, "H8 ABCDE 15"},
        {niveauBon, "H8 ABCDEFG 28"},
        {niveauExcellent, "H8 ABCDEFGH 36"},
    };
    for (const auto& [niveau, coup] : cas) {
        partie.joueurs.niveaux[0] = niveau;
        chercherCoups("EFGH");
        EXPECT_THAT(coupsTrouves(), ElementsAre(coup)) << niveau;
    }
}

// Two A's set diagonally: B on either free corner of their square forms two words, and each
// such move is found once in each view. The ties keep the order of discovery: horizontal view
// first, rows from the top, then the vertical view, columns from the left.
TEST_F(Generateur, lesEgalitesSuiventLOrdreDeDecouverte) {
    charger("ab\nba\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    poserLettre(dicoPartie, 7, 9, 'A');
    chercherCoups("B");
    EXPECT_THAT(coupsTrouves(), ElementsAre("G8 BA 6", "H8 AB 6", "8G BA 6", "9G AB 6"));
    EXPECT_EQ(partie.nbEgalites, 3);
    EXPECT_STREQ(goodMove.textePosition, "G8");
    EXPECT_EQ(lignesListBox1,
              (std::vector<std::string>{"6 pts avec 'BA' en (G8)", "6 pts avec 'AB' en (H8)",
                                        "6 pts avec 'BA' en (8G)", "6 pts avec 'AB' en (9G)"}));
    EXPECT_EQ(fenetre.compter("actualiserListeCoups"), 1);
    const solution& v = solutions[3];
    EXPECT_EQ(v.sens, 'V');
    EXPECT_EQ(v.r, 9);
    EXPECT_EQ(v.c, 9);
    EXPECT_EQ(v.debx, 6);
    EXPECT_EQ(v.nb, 1);
    EXPECT_EQ(v.mot, "B");
    EXPECT_THAT(std::vector<int16_t>(v.lx, v.lx + 3), ElementsAre(6, 8, 0));
    EXPECT_THAT(std::vector<int16_t>(v.ly, v.ly + 3), ElementsAre(9, 9, 0));
}

// A list with words of one letter: laying B next to A makes AB; B alone is never a move.
TEST_F(Generateur, unMotDUneLettreNEstPasUnCoup) {
    charger("a\nab\nb\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    chercherCoups("B");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 AB 3", "8H AB 3"));
}

// The search's edge index is made from the list that is loaded, even when the one it replaces
// has as many edges.
TEST_F(Generateur, uneListeDeMemeTailleChargeeApresUneRechercheEstCelleQuiCherche) {
    charger("ab\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    chercherCoups("B");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 AB 3", "8H AB 3"));
    const size_t arcs = dicoPartie.arcs.size();
    compilerListe("ac\n", "ac.dat");
    dicoPartie.chargerDico("ac.dat");
    ASSERT_EQ(dicoPartie.arcs.size(), arcs);
    chercherCoups("BC");
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 AC 4", "8H AC 4"));
}

TEST_F(Generateur, rienNeTouchantLePlateauLaRechercheNeTrouveRien) {
    charger("ab\nzz\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    chercherCoups("B");
    ASSERT_FALSE(solutions.empty());
    ASSERT_FALSE(lignesListBox1.empty());
    fenetre.appels.clear();
    chercherCoups("ZZ");
    EXPECT_EQ(goodMove.meilleurScore, scoreAucun);
    EXPECT_TRUE(solutions.empty());
    // The list shows what this search found; the lines before were another rack's.
    EXPECT_TRUE(lignesListBox1.empty());
    EXPECT_EQ(fenetre.compter("actualiserListeCoups"), 1);
    EXPECT_STREQ(goodMove.mot, "AB");
    EXPECT_EQ(partie.regletteRecherche['Z' & 31], 2);
}

} // namespace
