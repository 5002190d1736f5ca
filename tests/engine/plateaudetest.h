#pragma once
// Boards for the tests: plain rules on a board of a chosen size, and letters written into both
// views at once.

#include "engine/dicopartie.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

// Rules without bonus squares: every square of the board plain (border squares 0), letter
// index i worth i points ('A' 1, 'B' 2, ...), the blank 0, racks of 7, bonus 50, start square
// H8.
void reglesSimples(int dimension = 15);

// Writes the letter on row ligne, column colonne of both views ('A'..'Z' a tile, 'a'..'z' a
// blank, 0 empties the square).
void poserLettre(DicoPartie& dico, int ligne, int colonne, char lettre);
// Writes the word from its first square on, across ('H') or down ('V'); a '.' leaves its
// square as it is.
void poserMot(DicoPartie& dico, int ligne, int colonne, char sens, const std::string& mot);

// Letter counts of a rack text ('?' a blank).
void remplirReglette(uint8_t (&reglette)[nbIndices], const std::string& texte);
// Runs the generator as its callers do, on the current board, for the rack text at the
// current player's kind: the first-move search when the start square is empty.
void chercherCoups(const std::string& reglette);
// The entries of solutions as "position word score", in order.
std::vector<std::string> coupsTrouves();

// The globals with a word list of the test's own (compiled in a folder of the test's, which is
// the current directory meanwhile), plain rules, an empty board, and player 0 at full strength.
class PlateauDeTest : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;

    void charger(const std::string& liste);
    void TearDown() override;
};
