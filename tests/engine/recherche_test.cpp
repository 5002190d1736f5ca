#include "engine/recherche.h"

#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/saisiedp.h"
#include "listesdetest.h"
#include "plateaudetest.h"
#include "platform/horloge.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

namespace {

using ::testing::ElementsAre;

const char* const rien = "je n'ai rien à vous suggérer!";

// A person's turn (player 0 at full strength for the search) with an open history entry.
class Recherche : public PlateauDeTest {
protected:
    void charger(const std::string& liste) {
        PlateauDeTest::charger(liste);
        partie.nbJoueurs = 1;
        ajouterHistorique();
        copierChamp(entreeOuverte().valreglette, "BB?", largeurReglette);
        fenetre.appels.clear();
    }
    void donnerReglette(const char* texte) { std::strcpy(partie.joueurs.reglettesTexte[0], texte); }
    void TearDown() override {
        PlateauDeTest::TearDown();
        fixerHorloge({});
    }
};

// Two A's set diagonally: B on either free corner of their square makes two words; each such
// move is found in both views, so four moves tie at 6 points.
void poserDiagonale() {
    poserLettre(dicoPartie, 8, 8, 'A');
    poserLettre(dicoPartie, 7, 9, 'A');
}

TEST_F(Recherche, leTourDUnePersonneGardeLeMeilleurCoupEtSesEgalites) {
    charger("ab\nba\n");
    poserDiagonale();
    donnerReglette("BB?");
    std::strcpy(partie.texteReglette, "XYZ"); // the caller's last rack text, kept as it is
    rechercherCoups(dicoPartie, false);

    EXPECT_EQ(solutions.size(), 4u);
    EXPECT_EQ(partie.nbEgalites, 3);
    EXPECT_EQ(lignesListBox1.size(), 4u);
    EXPECT_STREQ(goodMove.textePosition, "G8");
    EXPECT_STREQ(entreeOuverte().Best, "6 pts avec 'BA' en (G8)");
    ASSERT_EQ(topsTour.size(), 1u);
    EXPECT_EQ(topsTour[0].tirage, "XYZ");
    EXPECT_EQ(topsTour[0].position, "G8");
    EXPECT_EQ(topsTour[0].coup, "BA");
    EXPECT_EQ(topsTour[0].valeur, 6);
    ASSERT_EQ(coupsRetenus.size(), 1u);
    EXPECT_EQ(coupsRetenus[0].coup, "BA");
    EXPECT_FALSE(estLettre(dicoPartie.plateauH[7][8])); // nothing is laid
    EXPECT_EQ(fenetre.compter("actualiserListeCoups"), 1);
}

// What the search leaves for solving mode: the rack less the best move's letters, a blank
// counting against the blanks; the search rack itself comes back as it was.
TEST_F(Recherche, laRegletteDeResolutionPerdLesLettresDuMeilleurCoup) {
    charger("ab\nba\n");
    poserDiagonale();
    const std::pair<const char*, const char*> cas[] = {{"BB?", "B?"}, {"?X", "X"}};
    for (const auto& [reglette, reste] : cas) {
        SCOPED_TRACE(reglette);
        remplirReglette(partie.regletteResolution, reglette);
        remplirReglette(partie.regletteRecherche, "QQ");
        rechercherCoups(dicoPartie, true);
        uint8_t attendu[nbIndices];
        remplirReglette(attendu, reste);
        EXPECT_TRUE(std::equal(attendu, attendu + nbIndices, partie.regletteResolution));
        remplirReglette(attendu, "QQ");
        EXPECT_TRUE(std::equal(attendu, attendu + nbIndices, partie.regletteRecherche));
    }
}

TEST_F(Recherche, rienATrouverPourUnePersonneLEcritDansLaListe) {
    charger("ab\nba\n");
    poserDiagonale();
    donnerReglette("ZZ");
    rechercherCoups(dicoPartie, false);
    EXPECT_EQ(lignesListBox1, std::vector<std::string>{rien});
    EXPECT_STREQ(entreeOuverte().Best, rien);
    EXPECT_TRUE(topsTour.empty());
    EXPECT_TRUE(coupsRetenus.empty());
    uint8_t attendu[nbIndices];
    remplirReglette(attendu, "ZZ");
    EXPECT_TRUE(std::equal(attendu, attendu + nbIndices, partie.regletteResolution));
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(Recherche, rienATrouverEnResolutionLeDitDansUneBoite) {
    charger("ab\nba\n");
    poserDiagonale();
    lignesListBox1 = {"avant"};
    std::time_t heure = 1000;
    fixerHorloge([&] { return heure++; });
    remplirReglette(partie.regletteResolution, "ZZ");
    rechercherCoups(dicoPartie, true);
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{rien});
    EXPECT_TRUE(lignesListBox1.empty()); // no line of an earlier search stays
    EXPECT_STREQ(entreeOuverte().Best, "");
    EXPECT_EQ(partie.heureDebutTour, 1000);
    EXPECT_EQ(partie.heureFinRecherche, 1001);
}

// The start square decides between the first-move search (across only) and the full search,
// whatever else the board holds.
TEST_F(Recherche, laCaseDeDepartChoisitLaRecherche) {
    charger("ab\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    remplirReglette(partie.regletteResolution, "B");
    rechercherCoups(dicoPartie, true);
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 AB 3", "8H AB 3"));

    partie.caseDepart = {9, 8};
    remplirReglette(partie.regletteResolution, "B");
    rechercherCoups(dicoPartie, true);
    EXPECT_THAT(coupsTrouves(), ElementsAre("H8 AB 3"));
}

// A and C laid earlier, the A a blank: B joins them.
TEST_F(Recherche, jouerMeilleurCoupPoseSurLesCasesVidesEtRemplitLHistorique) {
    charger("abc\n");
    poserLettre(dicoPartie, 8, 7, 'a');
    poserLettre(dicoPartie, 8, 9, 'C');
    partie.joueurs.niveaux[0] = niveauBon; // a computer
    goodMove.posTuiles[5] = 42;            // left by an earlier move
    remplirReglette(partie.regletteResolution, "B");
    rechercherCoups(dicoPartie, true);
    ASSERT_STREQ(goodMove.mot, "aBC");
    ASSERT_TRUE(jouerMeilleurCoup(dicoPartie));

    EXPECT_EQ(dicoPartie.plateauH[8][8], 'B');
    EXPECT_EQ(dicoPartie.plateauV[8][8], 'B');
    EXPECT_EQ(dicoPartie.plateauH[8][7], 'a');
    EXPECT_EQ(dicoPartie.plateauV[9][8], 'C');
    const c_historique& e = entreeOuverte();
    EXPECT_THAT(std::vector<int16_t>(e.X, e.X + 9), ElementsAre(6, 8, 0, 0, 0, 42, 0, 0, 0));
    EXPECT_THAT(std::vector<int16_t>(e.Y, e.Y + 3), ElementsAre(8, 8, 0));
    EXPECT_STREQ(e.lettre, "B");
    EXPECT_STREQ(e.ValSens, "H7");
    EXPECT_EQ(e.Horiz, 1);
    EXPECT_EQ(e.J, 1);
    EXPECT_EQ(e.Pts, 5);
    EXPECT_EQ(e.nbPlaces, 1);
    EXPECT_EQ(e.Type, typeCoup);
    EXPECT_STREQ(e.MotVlx, "aBC");
    EXPECT_STREQ(e.valcoup, "aBC");
    ASSERT_EQ(grilleLST.nbLignes(), 2);
    const LigneLST& ligne = grilleLST.lignes[1];
    EXPECT_EQ(ligne[1], "1");
    EXPECT_EQ(ligne[2], "5");
    EXPECT_EQ(ligne[3], "aBC");
    EXPECT_EQ(ligne[4], "1");
    EXPECT_EQ(ligne[5], "H7");
    EXPECT_EQ(ligne[6], "BB?");
    EXPECT_EQ(ligne[8], "aBC");
}

// For a person's move the board input has written the coordinates already.
TEST_F(Recherche, lesCoordonneesDUnePersonneRestentCellesDeLaSaisie) {
    charger("ab\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    remplirReglette(partie.regletteResolution, "B");
    rechercherCoups(dicoPartie, true);
    partie.joueurs.niveaux[0] = niveauHumain;
    entreeOuverte().X[1] = 77;
    entreeOuverte().Y[1] = 8;
    ASSERT_TRUE(jouerMeilleurCoup(dicoPartie));
    EXPECT_EQ(entreeOuverte().X[1], 77);
    EXPECT_EQ(entreeOuverte().X[0], 0);
}

// Entry 1 is the vertical AB: the blank stands for B.
TEST_F(Recherche, jouerSolutionPoseLEntreeChoisieEtVideLaListeHorsDuplicate) {
    charger("ab\n");
    for (bool duplicate : {false, true}) {
        SCOPED_TRACE(duplicate);
        dicoPartie.viderPlateaux();
        poserLettre(dicoPartie, 8, 8, 'A');
        partie.duplicate = duplicate;
        remplirReglette(partie.regletteResolution, "?");
        rechercherCoups(dicoPartie, true);
        ASSERT_THAT(coupsTrouves(), ElementsAre("H8 Ab 1", "8H Ab 1"));
        ASSERT_TRUE(jouerSolution(dicoPartie, 1));
        EXPECT_EQ(dicoPartie.plateauH[9][8], 'b');
        EXPECT_EQ(dicoPartie.plateauV[8][9], 'b');
        EXPECT_FALSE(estLettre(dicoPartie.plateauH[8][9]));
        const c_historique& e = entreeOuverte();
        EXPECT_STREQ(e.lettre, "b");
        EXPECT_STREQ(e.ValSens, "8H");
        EXPECT_EQ(e.Horiz, 0);
        EXPECT_STREQ(e.MotVlx, "Ab");
        EXPECT_EQ(solutions.size(), duplicate ? 2u : 0u);
    }
    EXPECT_FALSE(jouerSolution(dicoPartie, 2));
    EXPECT_FALSE(jouerSolution(dicoPartie, -1));
}

// A found move that the board no longer fits is refused and lays nothing.
TEST_F(Recherche, unCoupQuiNeTientPlusSurLePlateauEstRefuse) {
    charger("ab\nabb\n");
    poserLettre(dicoPartie, 8, 8, 'A');
    remplirReglette(partie.regletteResolution, "BB");
    rechercherCoups(dicoPartie, true);
    ASSERT_THAT(coupsTrouves(), ElementsAre("H8 ABB 5", "8H ABB 5"));
    poserLettre(dicoPartie, 8, 9, 'Z'); // edited in solving mode after the search
    Vue avant;
    std::memcpy(avant, dicoPartie.plateauH, sizeof avant);
    EXPECT_FALSE(jouerSolution(dicoPartie, 0));

    goodMove.ligneMot = 1;
    goodMove.apres = 2; // two tiles would need squares 1 and 0
    EXPECT_FALSE(jouerMeilleurCoup(dicoPartie));
    goodMove.vue = nullptr;
    EXPECT_FALSE(jouerMeilleurCoup(dicoPartie));

    EXPECT_EQ(std::memcmp(avant, dicoPartie.plateauH, sizeof avant), 0);
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>(3, "Ce coup ne tient plus sur le plateau"));
    EXPECT_EQ(grilleLST.lignes[1][2], ""); // no row logged
    EXPECT_EQ(solutions.size(), 2u);
}

} // namespace
