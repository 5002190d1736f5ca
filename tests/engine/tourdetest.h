#pragma once
// Turn-flow tests: fresh globals with plain rules on a board of 15, a small word list, a
// recording window, the best-score file in a folder of the test's own, and a reset game.

#include "engine/partie.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <utility>
#include <vector>

class AvecTour : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The texts of the message boxes, and the rows of the move log (their column 3).
    std::vector<std::string> lignesLST() const;

    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
};

// Games on the default skin's rules (its joker variant with joker) and the default word list.
class AvecReglesParDefaut : public AvecTour {
protected:
    void TearDown() override;
    void chargerRegles(bool joker);
    // The clock fixed at graine and the generator seeded from it: the same draws every time.
    void semer(std::time_t graine);
};

// A new game of these players on a reset game, as the new-game command starts it once the
// players dialog is confirmed: the engine's deal (in duplicate mode the first player plays alone).
void commencerAvec(const std::vector<std::pair<std::string, int16_t>>& joueurs);

// What holds after every step of a game: bag, racks and board hold the distribution (less the
// letters that blanks came back for, in the joker variant), the two views are transposed, every
// line of two letters or more is a word, each rack text is that of its letter counts, and while
// the game goes on the scores are those of the history; and verifierControles.
void verifierEtat();

// The cross tables kept between moves, brought up to date, are those that a computation of the
// whole board gives; controlesGardesVerifies counts the checks that found them kept (not to be
// computed anew).
void verifierControles();
extern int controlesGardesVerifies;

// The players of a game in progress, in order: name and kind.
void nommer(const std::vector<std::pair<std::string, int16_t>>& joueurs);

// Words of the list: the tests lay them.
extern const char* const motsDeTest;

// Moves the letters ('?' a blank) from the bag to the player's rack; the rack texts follow.
void donner(int joueur, const std::string& lettres);
// Lays the letters as the board handler does for the current player, from (colonne, ligne)
// along sens ('H' or 'V'), each on the next empty square: the cross tables are computed first,
// each letter leaves the rack (a lower-case letter is a blank standing for it) for both views,
// the slots, goodMove and the open history entry. With depuis, the letters go on from that slot,
// after the ones laid before.
void poserCoup(int colonne, int ligne, char sens, const std::string& lettres, int depuis = 0);

// The current person lays the tiles of the best move of the turn's search (solutions' first
// entry) and answers the confirmation; the move check's code, checked against the answer, and
// its score against the search's.
int16_t poserSolutionEtVerifier(IhmFactice& fenetre, bool confirmer);
// The current person plays that move: laid, confirmed, played, and the turn passes.
void jouerSolutionCommeUnePersonne(IhmFactice& fenetre);

// The player's rack text.
std::string texteDe(int joueur);
