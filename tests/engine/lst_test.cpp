/*
 * Checks the rows that ajouterLigneLST writes into the shared grid grilleLST, and the row selected
 * after them. Each test starts with the headings in row 0, a blank row 1 and an open history
 * entry, from which a row takes its MotVlx and Best columns and, in some cases, its duration. The
 * window double fenetre counts the refreshes of the display.
 */
#include "engine/historique.h"
#include "engine/lst.h"
#include "platform/horloge.h"
#include "support/catalogue.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <string>

namespace {
class Grille : public AvecCatalogue {
protected:
    void SetUp() override {
        AvecCatalogue::SetUp();
        viderLST();
        ajouterHistorique();
        // Calls recorded during the setup are dropped, so the counts in the tests start from zero.
        fenetre.appels.clear();
    }
    void TearDown() override {
        fixerHorloge({});
        AvecCatalogue::TearDown();
    }

    // A pass of the current player.
    void passe() { ajouterLigneLST(0, "passe son tour", 0, "", "ABCDEFG"); }
    const LigneLST& ligne(int r) { return grilleLST.lignes.at(r); }

    IhmFactice fenetre;
};
} // namespace

TEST_F(Grille, enTetesTraduitsDansLesColonnesUnASept) {
    // The literal is split before the last e because a hex escape takes in every hex digit that
    // follows: \xE9e would be read as one number. The seven headings go to columns 1 to 7, and
    // column 0 stays empty.
    ouvrirCatalogue("[J|Pts|Coup jou\xE9|P|Sens|R\xE9glette|Dur\xE9"
                    "e]\r\nfr=Jr|Points|Coup|N|Pos|Lettres|Temps\r\n");
    traduireEntetesLST();
    EXPECT_EQ(ligne(0), (LigneLST{"", "Jr", "Points", "Coup", "N", "Pos", "Lettres", "Temps"}));
    EXPECT_EQ(fenetre.compter("actualiserLST"), 1);
}

TEST_F(Grille, laPremiereLigneReprendLaLigneVideEtLesSuivantesSAjoutent) {
    // The blank row 1 is filled in place, so the grid still has two rows; only the next call makes
    // it longer.
    ajouterLigneLST(12, "CAGE", 4, "H8", "ACEGKLM");
    ASSERT_EQ(grilleLST.nbLignes(), 2);
    EXPECT_EQ(ligne(1)[0], "1");
    passe();
    ASSERT_EQ(grilleLST.nbLignes(), 3);
    EXPECT_EQ(ligne(2)[0], "2");
    EXPECT_EQ(fenetre.compter("actualiserLST"), 2);

    // A first row whose points read "0" is a row all the same.
    viderLST();
    passe();
    passe();
    EXPECT_EQ(grilleLST.nbLignes(), 3);
    EXPECT_EQ(ligne(1)[2], "0");
}

TEST_F(Grille, laSelectionSuitLesDernieresLignesSansSortirDeLaGrille) {
    // The selected row is the first of the last rows that fit: added - visible + 1, kept between 1
    // and the last row. Ten rows with two visible give 10 - 2 + 1 = 9; five rows with none visible
    // would give 6 and are held at 5.
    struct Cas {
        int visibles;
        int lignesAjoutees;
        int ligneAttendue;
    } cas[] = {
        {2, 2, 1},  // rows 1 and 2 fit
        {2, 3, 2},  // rows 2 and 3 fill the view
        {2, 10, 9}, // rows 9 and 10
        {1, 5, 5},  // the last row exactly
        {0, 5, 5},  // a grid that shows no row: the last row, not past it
        {0, 1, 1},
    };
    for (const Cas& c : cas) {
        viderLST();
        grilleLST.lignesVisibles = c.visibles;
        for (int i = 0; i < c.lignesAjoutees; ++i)
            passe();
        EXPECT_EQ(grilleLST.ligneCourante, c.ligneAttendue)
            << c.visibles << " visibles, " << c.lignesAjoutees << " lignes";
    }
    // A row past the end is brought back to the last one, and the heading row 0 can't be selected.
    grilleLST.choisirLigne(99);
    EXPECT_EQ(grilleLST.ligneCourante, grilleLST.nbLignes() - 1);
    grilleLST.choisirLigne(0);
    EXPECT_EQ(grilleLST.ligneCourante, 1);
}

TEST_F(Grille, uneLigneDeTourPrendJoueurDureeMotEtMeilleurCoup) {
    c_historique& e = entreeOuverte();
    copierChamp(e.MotVlx, "CAGE", largeurMotVlx);
    copierChamp(e.Best, "H8 CAGES 30", largeurBest);
    // Players count from 0 in the engine and from 1 in the grid, so this one shows as "2".
    partie.joueurCourant = 1;
    partie.heureDebutTour = 1000;
    partie.heureFinRecherche = 1010;
    // The turn began at 1000, so a person's row shows 1065 - 1000 = 65 seconds, and the search end
    // at 1010 plays no part. For the computer below it is 1010 - 1000 = 10 seconds.
    fixerHorloge([] { return std::time_t{1065}; });

    ajouterLigneLST(12, "CAGE,AGE", 4, "H8", "ACEGKLM");
    EXPECT_EQ(ligne(1), (LigneLST{"1", "2", "12", "CAGE,AGE", "4", "H8", "ACEGKLM", "00:01:05",
                                  "CAGE", "H8 CAGES 30"}));
    EXPECT_STREQ(e.Duree, "00:01:05");

    // A computer: the time up to the end of its search, and no best move shown.
    partie.joueurs.niveaux[1] = niveauBon;
    ajouterLigneLST(9, "GAGE", 1, "8H", "AEGKLMS");
    EXPECT_EQ(ligne(2)[7], "00:00:10");
    EXPECT_EQ(ligne(2)[8], "CAGE");
    EXPECT_EQ(ligne(2)[9], "");
    EXPECT_STREQ(e.Duree, "00:00:10");
}

TEST_F(Grille, apresLaLectureDUnRecapLaDureeEstCelleDeLEntree) {
    copierChamp(entreeOuverte().Duree, "00:02:30", largeurDuree);
    // With a start time of zero there is no turn to measure: the row copies the duration the entry
    // already has, and the entry keeps it.
    partie.heureDebutTour = 0;
    passe();
    EXPECT_EQ(ligne(1)[7], "00:02:30");
    EXPECT_STREQ(entreeOuverte().Duree, "00:02:30");
}

TEST_F(Grille, uneLigneDeFinDePartieNeMontreQueSonNumeroEtSonTexte) {
    copierChamp(entreeOuverte().MotVlx, "CAGE", largeurMotVlx);
    passe();
    // poseesMarque, given in place of the number of tiles, marks a row of text. Its unused columns
    // hold a single space rather than nothing, while the last two stay empty although the entry
    // has a MotVlx.
    ajouterLigneLST(0, "Réajustement des scores", poseesMarque, "", "");
    EXPECT_EQ(ligne(2),
              (LigneLST{"2", " ", " ", "Réajustement des scores", " ", " ", " ", " ", "", ""}));
    // A marker row in the first place is not taken again.
    viderLST();
    ajouterLigneLST(0, "fin", poseesMarque, "", "");
    passe();
    EXPECT_EQ(grilleLST.nbLignes(), 3);
}

TEST_F(Grille, rienNEstNoteEnDuplicate) {
    // The grid keeps its blank row 1, and the window isn't even asked to refresh.
    partie.duplicate = true;
    passe();
    EXPECT_EQ(grilleLST.nbLignes(), 2);
    EXPECT_TRUE(ligne(1)[2].empty());
    EXPECT_EQ(fenetre.compter("actualiserLST"), 0);
}

TEST_F(Grille, viderNeGardeQueLesEnTetesEtUneLigneVide) {
    passe();
    passe();
    // Row 2 is about to disappear, so the selection has to fall back to row 1.
    grilleLST.choisirLigne(2);
    viderLST();
    ASSERT_EQ(grilleLST.nbLignes(), 2);
    EXPECT_EQ(ligne(0)[3], "Coup joué");
    EXPECT_EQ(ligne(1), LigneLST());
    EXPECT_EQ(grilleLST.ligneCourante, 1);
}
