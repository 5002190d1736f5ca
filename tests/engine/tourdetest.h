#pragma once
// Turn-flow tests: fresh globals with plain rules on a board of 15, a small word list, a
// recording window, the best-score file in a folder of the test's own, and a reset game.

#include "engine/partie.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

class AvecTour : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The players of a game in progress, in order: name and kind.
    void jouer(const std::vector<std::pair<std::string, int16_t>>& joueurs);
    // The texts of the message boxes, and the rows of the move log (their column 3).
    std::vector<std::string> lignesLST() const;

    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
};

// Words of the list: the tests lay them.
extern const char* const motsDeTest;

// Moves the letters ('?' a blank) from the bag to the player's rack; the rack texts follow.
void donner(int joueur, const std::string& lettres);
// The player's rack text.
std::string texteDe(int joueur);
