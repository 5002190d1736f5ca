// A typed word laid on the board: the letters that fall on empty squares, and the typed move
// played through the move check with its tiles noted for the history.

#include "engine/motsaisi.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "plateaudetest.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class MotSaisi : public AvecTour {
protected:
    void SetUp() override {
        AvecTour::SetUp();
        nommer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
        poserMot(dicoPartie, 8, 8, 'H', "AS");
    }
};

TEST_F(MotSaisi, seulesLesLettresSurDesCasesVidesSontNouvelles) {
    struct Cas {
        Case depart;
        bool horizontal;
        std::string mot, nouvelles;
        Case departPose;
    };
    const Cas cas[] = {
        {{7, 8}, true, "BASE", "BE", {7, 8}},
        // The start moves past the word's letters on the board before the first new one.
        {{8, 8}, true, "ASE", "E", {10, 8}},
        {{8, 8}, true, "AS", "", {10, 8}},
        {{8, 7}, false, "TAS", "TS", {8, 7}},
        // Past the board's edge a square counts as empty: the laying refuses it.
        {{14, 8}, true, "ABC", "ABC", {14, 8}},
        // However long the word, the walk ends at the edge.
        {{15, 8}, true, std::string(40000, 'B'), std::string(40000, 'B'), {15, 8}},
        {{8, 15}, false, std::string(40000, 'B'), std::string(40000, 'B'), {8, 15}},
        // A square a character, a character of two bytes too.
        {{7, 8}, true, "BÉSE", "BE", {7, 8}},
        {{8, 8}, true, "ÂSÉ", "É", {10, 8}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot.substr(0, 20));
        Case depart = c.depart;
        const std::string nouvelles = nouvellesLettres(c.mot, depart, c.horizontal);
        EXPECT_TRUE(nouvelles == c.nouvelles) << nouvelles.substr(0, 40);
        EXPECT_EQ(depart, c.departPose);
    }
}

// The tiles go into the open history entry as the undo reads them; a letter the rack lacks is
// laid by its blank without a question.
TEST_F(MotSaisi, unCoupTapeEstJoueEtNoteDansLHistorique) {
    for (const std::string lettres : {"BE", "B?"}) {
        SCOPED_TRACE(lettres);
        SetUp();
        donner(0, lettres);
        fenetre.reponses = {true};
        jouerMotSaisi("BASE", {7, 8}, true);
        EXPECT_EQ(fenetre.compter("saisirTexte"), 0);
        EXPECT_EQ(dicoPartie.plateauH[8][10], lettres == "BE" ? 'E' : 'e');
        EXPECT_EQ(dicoPartie.plateauV[10][8], dicoPartie.plateauH[8][10]);
        EXPECT_EQ(partie.joueurCourant, 1);
        ASSERT_EQ(historique.size(), 2u);
        const c_historique& e = historique[0];
        EXPECT_EQ(e.nbPlaces, 2);
        EXPECT_EQ(e.Horiz, 1);
        EXPECT_EQ(e.X[1], 7);
        EXPECT_EQ(e.Y[1], 8);
        EXPECT_EQ(e.X[2], 10);
        EXPECT_EQ(e.Y[2], 8);
    }
}

// A refusal names the character as it was typed, a whole one, and gives the tiles back.
TEST_F(MotSaisi, uneLettreRefuseeEstNommeeEntiere) {
    struct Cas {
        std::string mot, refus;
    };
    const Cas cas[] = {
        {"TÉTÉ", "Vous ne pouvez jouer la lettre 'É'"},
        {"TEÀ", "Vous ne pouvez jouer la lettre 'À'"},
        {"TEb", "Vous ne pouvez jouer la lettre 'B'"},
        {"TE€", "Vous ne pouvez jouer la lettre '€'"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        SetUp();
        donner(0, "EETT");
        jouerMotSaisi(c.mot, {1, 3}, true);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.refus});
        EXPECT_EQ(texteDe(0), "EETT");
        for (int colonne = 1; colonne <= 5; ++colonne)
            EXPECT_EQ(dicoPartie.plateauH[3][colonne], 0) << colonne;
        EXPECT_EQ(partie.joueurCourant, 0);
    }
}

} // namespace
