/*
 * Checks what becomes of tiles already laid when the move is submitted: refused for their
 * placement, priced and declined, played, or lost for a word not in the list. A test sets the
 * board with preparer, lays tiles, queues a yes in fenetre.reponses if it wants one, then calls
 * verifierCoup and compares its code, the message boxes and the global state. preparer takes the
 * copies that later comparisons use, so it must run before a tile is laid. Expected scores rest on
 * letter values that follow the alphabet: A 1, B 2, E 5, S 19, T 20.
 */
#include "engine/verifcoup.h"

#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/pilote.h"
#include "engine/reglages.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "plateaudetest.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// A word already on the board, from its first square.
struct Mot {
    // Row comes before column here, as poserMot takes them; Pose has the column first, as
    // poserCoup does.
    int ligne;
    int colonne;
    char sens;
    std::string lettres;
};

struct Multiplicateur {
    int ligne;
    int colonne;
    // Both factors of the square are overwritten together, so one that should have no effect is
    // given as 1.
    int16_t mot;
    int16_t lettre;
};

// The move laid: from (colonne, ligne) along sens, the new letters ('a'..'z' a blank).
struct Pose {
    int colonne;
    int ligne;
    char sens;
    std::string lettres;
};

class VerificationCoup : public AvecTour {
protected:
    void SetUp() override {
        AvecTour::SetUp();
        partie.valeurs[indiceJoker] = 7; // a blank of the board counts 7 in a cross word
        nommer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
        donner(0, "ABCEST?");
        donner(1, "ABCEST?");
        // The open history entry must hold the rack as it stood before the move; unCoupJoue
        // expects this text there once the move is played.
        copierChamp(entreeOuverte().valreglette, texteDe(0), largeurReglette);
    }

    void preparer(const std::vector<Mot>& plateau, const std::vector<Multiplicateur>& mults = {}) {
        for (const Mot& m : plateau)
            poserMot(dicoPartie, m.ligne, m.colonne, m.sens, m.lettres);
        for (const Multiplicateur& m : mults) {
            partie.multMot[m.ligne][m.colonne] = m.mot;
            partie.multLettre[m.ligne][m.colonne] = m.lettre;
        }
        // Copied last, so that the board copy holds the words just placed and none of the move's
        // tiles.
        std::memcpy(avant, dicoPartie.plateauH, sizeof avant);
        std::memcpy(regletteAvant, partie.reglettes[0], sizeof regletteAvant);
    }

    void poser(const Pose& p) { poserCoup(p.colonne, p.ligne, p.sens, p.lettres); }

    // The tiles given back: the rack and the board as before the move.
    void verifierRendu() {
        reprendreLettres();
        EXPECT_EQ(std::memcmp(regletteAvant, partie.reglettes[0], sizeof regletteAvant), 0);
        EXPECT_EQ(std::memcmp(avant, dicoPartie.plateauH, sizeof avant), 0);
        // plateauH is indexed by row then column and plateauV by column then row; a tile taken
        // back from one view only would show here.
        for (int r = 0; r < taillePlateau; ++r)
            for (int c = 0; c < taillePlateau; ++c)
                ASSERT_EQ(dicoPartie.plateauH[r][c], dicoPartie.plateauV[c][r]);
        EXPECT_EQ(partie.colonnesPosees[0], 0);
        EXPECT_TRUE(chronoEnMarche);
    }

    Vue avant = {};
    uint8_t regletteAvant[nbIndices] = {};
};

// Without factors BAS is 2 + 1 + 19 = 22. With S tripled and the word doubled it is (2 + 1 + 57) *
// 2 = 120. A blank A on a square with both factors at 3 gives (2 + 0 + 19) * 3 = 63.
TEST_F(VerificationCoup, leScoreDUnCoupPose) {
    struct Cas {
        const char* nom;
        std::vector<Mot> plateau;
        std::vector<Multiplicateur> mults;
        Pose pose;
        int16_t score;
        const char* position;
        // The bonus of 50 needs as many tiles laid as nbLettres: three tiles score 72 when it is
        // 3, and stay at 22 when it is 4.
        int16_t nbLettres = 7;
    };
    const Mot bat{8, 7, 'H', "BAT"};
    // An A laid at row 9, column 9 stands under the T of BAT, so AS also makes TA: 20 + 21 = 41.
    // The factors of that square count in both words: doubled, 40 + 42 = 82; with the A tripled,
    // 22 + 23 = 45. If the T is a blank, TA counts 7 + 1, for a total of 28.
    const Cas cas[] = {
        {"premier coup", {}, {}, {7, 8, 'H', "BAS"}, 22, "H7"},
        {"lettre triple et mot double",
         {},
         {{8, 9, 1, 3}, {8, 7, 2, 1}},
         {7, 8, 'H', "BAS"},
         120,
         "H7"},
        {"un blanc sur lettre triple vaut 0, son mot triple compte",
         {},
         {{8, 8, 3, 3}},
         {7, 8, 'H', "BaS"},
         63,
         "H7"},
        {"vertical: les multiplicateurs de la case [ligne][colonne]",
         {},
         {{9, 8, 1, 2}},
         {8, 7, 'V', "BAS"},
         41,
         "8G"},
        {"mot croisé", {bat}, {}, {9, 9, 'H', "AS"}, 41, "I9"},
        {"mot croisé sous un mot double", {bat}, {{9, 9, 2, 1}}, {9, 9, 'H', "AS"}, 82, "I9"},
        {"mot croisé sous une lettre triple", {bat}, {{9, 9, 1, 3}}, {9, 9, 'H', "AS"}, 45, "I9"},
        {"un blanc du plateau vaut le joker dans le mot croisé",
         {{8, 7, 'H', "BAt"}},
         {},
         {9, 9, 'H', "AS"},
         28,
         "I9"},
        {"un blanc du plateau vaut 0 dans le mot principal",
         {{8, 7, 'H', "Ba"}},
         {},
         {9, 8, 'H', "S"},
         21,
         "H7"},
        {"une tuile de chaque côté d'un mot", {{8, 8, 'H', "AS"}}, {}, {7, 8, 'H', "BE"}, 27, "H7"},
        {"toutes les lettres de la réglette: le bonus", {}, {}, {7, 8, 'H', "BAS"}, 72, "H7", 3},
        {"une réglette plus courte: pas de bonus", {}, {}, {7, 8, 'H', "BAS"}, 22, "H7", 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The framework has already called SetUp and will call TearDown once more after the loop,
        // so both must bear two calls in a row. The rule changes below come after it because it
        // resets the globals.
        SetUp();
        partie.nbLettres = c.nbLettres;
        preparer(c.plateau, c.mults);
        poser(c.pose);
        // No answer is queued, so the confirmation counts as a no.
        EXPECT_EQ(verifierCoup(), coupDecline);
        EXPECT_EQ(goodMove.score, c.score);
        EXPECT_EQ(goodMove.meilleurScore, c.score);
        EXPECT_STREQ(goodMove.textePosition, c.position);
        EXPECT_EQ(fenetre.compter("confirmer:Ce coup rapporte " + std::to_string(c.score) +
                                  " points\nvoulez-vous le valider"),
                  1);
        // Declined: nothing is played, the same player goes on.
        EXPECT_EQ(historique.size(), 1u);
        EXPECT_EQ(partie.joueurs.scores[0], 0);
        EXPECT_EQ(partie.joueurCourant, 0);
        verifierRendu();
        TearDown();
    }
}

// Placement is judged before the player is asked anything, and a refused move leaves its tiles on
// the board for reprendreLettres to take back.
TEST_F(VerificationCoup, lesPlacementsRefuses) {
    struct Cas {
        const char* nom;
        std::vector<Mot> plateau;
        std::vector<Pose> poses; // each one from the next slot
        const char* message;
    };
    const Mot bat{8, 7, 'H', "BAT"};
    // In the gap and off-line cases neither tile touches BAT, two rows above, so their message
    // also shows that continuity is tested before contact.
    const Cas cas[] = {
        {"hors du centre", {}, {{1, 1, 'H', "BAS"}}, "Le 1er coup doit passer par le centre"},
        {"un trou",
         {bat},
         {{7, 10, 'H', "A"}, {9, 10, 'H', "S"}},
         "Votre mot doit être continu (pas de blanc)"},
        {"hors de la ligne",
         {bat},
         {{7, 10, 'H', "A"}, {8, 11, 'H', "S"}},
         "Votre mot doit être continu (pas de blanc)"},
        {"sans contact", {bat}, {{1, 12, 'H', "AS"}}, "Votre mot doit en toucher un existant"},
        {"aucune tuile", {bat}, {}, "Votre mot doit en toucher un existant"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        SetUp();
        preparer(c.plateau);
        // Slots must follow on from one pose to the next, or the second would overwrite the slot
        // of the first.
        int depuis = 0;
        for (const Pose& p : c.poses) {
            poserCoup(p.colonne, p.ligne, p.sens, p.lettres, depuis);
            depuis += static_cast<int>(p.lettres.size());
        }
        EXPECT_EQ(verifierCoup(), coupRefuse);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(fenetre.compter("confirmer"), 0);
        verifierRendu();
        TearDown();
    }
}

// A slot that lies off the board is refused before any square is read, and given back.
TEST_F(VerificationCoup, uneTuileHorsDuPlateauEstRefuseeEtRendue) {
    preparer({{8, 7, 'H', "BAT"}});
    poserCoup(10, 8, 'H', "S");
    // Once the slot names another column, taking back the tile can no longer reach this square, so
    // the S is removed by hand to keep the board equal to its copy.
    poserLettre(dicoPartie, 8, 10, 0);
    // Columns count from 1, so 16 is the first one past the right edge.
    partie.colonnesPosees[0] = 16;
    EXPECT_EQ(verifierCoup(), coupRefuse);
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Vous dépassez du plateau de jeu"});
    verifierRendu();
}

TEST_F(VerificationCoup, unCoupJoue) {
    // Starts at one pass so that the return to 0 after a played move can be seen.
    partie.nbPasses = 1;
    poser({7, 8, 'H', "BAS"});
    fenetre.reponses = {true};
    ASSERT_EQ(verifierCoup(), coupJoue);

    EXPECT_EQ(partie.joueurs.scores[0], 22);
    EXPECT_EQ(partie.nbPasses, 0);
    EXPECT_EQ(partie.joueurCourant, 0); // the board handler passes the turn
    EXPECT_EQ(dicoPartie.plateauH[8][7], 'B');
    EXPECT_EQ(dicoPartie.plateauV[9][8], 'S');
    EXPECT_EQ(texteDe(0).size(), 7u);
    // 106 tiles, less two racks of seven, less the three drawn to refill the rack.
    EXPECT_EQ(partie.totalSac, 106 - 14 - 3);
    // Playing completes entry 0 and opens the next one, hence two entries after a single move.
    ASSERT_EQ(historique.size(), 2u);
    const c_historique& e = historique[0];
    EXPECT_EQ(e.J, 1);
    EXPECT_EQ(e.Pts, 22);
    EXPECT_EQ(e.Type, typeCoup);
    EXPECT_EQ(e.nbPlaces, 3);
    // The tiles are recorded from the last laid to the first, whereas valcoup keeps the word in
    // reading order.
    EXPECT_STREQ(e.lettre, "SAB");
    EXPECT_STREQ(e.ValSens, "H7");
    EXPECT_STREQ(e.valcoup, "BAS");
    EXPECT_STREQ(e.valreglette, "ABCEST?");
    EXPECT_EQ(texteChamp(e.ValNouvReglette), texteDe(0));
    EXPECT_EQ(partie.nbHistorique, 2);
    EXPECT_EQ(grilleLST.lignes[1][2], "22");
    EXPECT_EQ(partie.tablesRecords.coupsHumains[0].score, 22);
    EXPECT_EQ(fenetre.compter("afficherNombre:22,3"), 1);
}

// The player confirms first and only then learns that the word is missing. In the second case the
// S also makes BS under the B, yet the single box names the main word.
TEST_F(VerificationCoup, unMotAbsentCouteLeTour) {
    struct Cas {
        Pose pose;
        const char* message;
    };
    const Cas cas[] = {
        {{9, 9, 'H', "SA"}, "'TS' est inexistant"}, // the cross word
        {{7, 9, 'H', "S"}, "'S' est inexistant"},   // a main word of one letter
    };
    for (const Cas& c : cas) {
        SetUp();
        preparer({{8, 7, 'H', "BAT"}});
        partie.nbPasses = 1;
        poser(c.pose);
        fenetre.reponses = {true};
        EXPECT_EQ(verifierCoup(), motInexistant);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.message});
        // verifierCoup only reports the missing word; this call takes back the tiles, writes the
        // history entry and passes the turn.
        coupErrone();
        EXPECT_EQ(texteDe(0), "ABCEST?");
        EXPECT_EQ(std::memcmp(avant, dicoPartie.plateauH, sizeof avant), 0);
        EXPECT_EQ(partie.joueurCourant, 1);
        EXPECT_EQ(partie.nbPasses, 0);
        EXPECT_EQ(partie.joueurs.scores[0], 0);
        ASSERT_EQ(historique.size(), 2u);
        EXPECT_EQ(historique[0].Type, typeErrone);
        EXPECT_EQ(historique[0].J, 1);
        EXPECT_EQ(historique[0].nbPlaces, 0);
        EXPECT_STREQ(historique[0].MotVlx, "coup erroné");
        EXPECT_STREQ(historique[0].ValNouvReglette, "ABCEST?");
        EXPECT_EQ(lignesLST(), std::vector<std::string>{"coup erroné"});
        TearDown();
    }
}

// The missing word is still announced, but the move is played and scored with it.
TEST_F(VerificationCoup, sansVerificationUnMotAbsentEstJoue) {
    sansVerification = true;
    preparer({{8, 7, 'H', "BAT"}});
    poser({9, 9, 'H', "SA"});
    fenetre.reponses = {true};
    EXPECT_EQ(verifierCoup(), coupJoue);
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"'TS' est inexistant"});
    EXPECT_EQ(dicoPartie.plateauH[9][9], 'S');
    EXPECT_STREQ(historique[0].valcoup, "SA,TS");
    // SA is 19 + 1 and the cross word TS is 20 + 19, so 59 in all; the A has no tile above it and
    // makes no cross word.
    EXPECT_EQ(partie.joueurs.scores[0], 19 + 1 + 20 + 19);
}

// Joker variant: a blank laid as E comes back for an E of the bag, else for a blank of the
// bag; with neither it is spent.
TEST_F(VerificationCoup, varianteJokerLeBlancRevient) {
    struct Cas {
        std::string sac;
        std::string reglette; // after the move and the draw
    };
    const Cas cas[] = {{"E", "?"}, {"?", "?"}, {"A", "A"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sac);
        SetUp();
        partie.joker = true;
        preparer({{8, 7, 'H', "CAS"}});
        // Rack and bag are emptied down to one blank and one known tile, so the exchange and the
        // draw have a single possible outcome.
        std::fill(std::begin(partie.reglettes[0]), std::end(partie.reglettes[0]), 0);
        std::fill(std::begin(partie.sac), std::end(partie.sac), 0);
        partie.reglettes[0][indiceJoker] = 1;
        partie.sac[indiceLettre(c.sac[0])] = 1;
        partie.totalSac = 1;
        poser({10, 8, 'H', "e"});
        fenetre.reponses = {true};
        ASSERT_EQ(verifierCoup(), coupJoue);
        EXPECT_EQ(texteDe(0), c.reglette);
        EXPECT_EQ(partie.totalSac, 0);
        // The only tile has left the bag in each case, taken in exchange for the blank or drawn as
        // the A is.
        EXPECT_EQ(std::count(std::begin(partie.sac), std::end(partie.sac), 0), nbIndices);
        // The square keeps the lower-case letter of a blank, even when an E from the bag brought
        // the blank back.
        EXPECT_EQ(dicoPartie.plateauH[8][10], 'e');
        EXPECT_STREQ(historique[0].lettre, "e");
        TearDown();
    }
}

} // namespace
