#pragma once
// The information windows' tests: fresh globals, a recording window, and a small game whose
// figures are known.
//
// Turns: Anne lays LE across (2 tiles, 10 points), Luc passes, Anne lays RUE down (3 tiles, 20
// points), Luc lays ENTRAINES across (9 tiles, 25 points); the open entry follows. The board is
// 15 x 15 with a border of no class: row 1 begins word x3, word x2, letter x3, letter x2, the
// square 8,8 is a word x2, every other square plain; letters lie on 1,1, 8,8 and 8,9. Every letter
// has 3 tiles worth its index (A 1 ... Z 26), the blank 2 tiles worth 0; the bag holds no A
// any more. The best scores are the placeholders, with a row of each table named apart.

#include "dialogs/grilletexte.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The texts of a row of a grid, from column 0.
std::vector<std::string> rangee(const GrilleTexte& grille, int ligne);

class AvecJeuConnu : public ::testing::Test {
protected:
    AvecJeuConnu();
    ~AvecJeuConnu() override;

    IhmFactice fenetre;
};
