/*
 * Checks the engine's shared state outside a game: the values initGlobales sets, the fields of a
 * solution and the window that ihm() returns. The globals outlive each test, so the one that adds
 * to solutions calls initGlobales again at its end.
 */
#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/partie.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Partie, etatDeDepart) {
    initGlobales();
    for (const ResultatJoueur& r : partie.joueurs.resultats) {
        EXPECT_EQ(r.score, 12);
        EXPECT_STREQ(r.nom, "");
    }
    EXPECT_FALSE(partie.joker);
    EXPECT_FALSE(partie.duplicate);
    EXPECT_EQ(partie.posSaisieDuplicate.gauche, 0);
    EXPECT_TRUE(solutions.empty());
}

TEST(Partie, setModeResolutionLitToutNonZeroCommeVrai) {
    partie.setModeResolution(-3);
    EXPECT_TRUE(partie.modeResolution);
    partie.setModeResolution(0);
    EXPECT_FALSE(partie.modeResolution);
}

TEST(Solution, copieTousLesChamps) {
    solution s;
    EXPECT_TRUE(s.lmot.empty() && s.lsens.empty() && s.mot.empty());
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(s.lx[k] + s.ly[k], 0);
    s.setLmot("MOT");
    s.setLx(3, 9);
    s.setSens('V');
    solutions.push_back(s);
    EXPECT_EQ(solutions.back().lmot, "MOT");
    EXPECT_EQ(solutions.back().lx[3], 9);
    EXPECT_EQ(solutions.back().sens, 'V');
    initGlobales();
}

TEST(Ihm, sansFenetreLeMoteurParleAuNeutre) {
    EXPECT_FALSE(ihm().confirmer("x"));
    {
        // This window answers for ihm() only while the object lives. Once the block ends, the
        // neutral one is back and refuses each question.
        IhmFactice fenetre;
        fenetre.reponses = {true};
        EXPECT_TRUE(ihm().confirmer("Une question"));
        EXPECT_EQ(fenetre.compter("confirmer:"), 1);
    }
    EXPECT_FALSE(ihm().confirmer("x"));
}
