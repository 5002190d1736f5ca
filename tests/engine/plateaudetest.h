#pragma once
// Boards for the tests: plain rules on a board of a chosen size, and letters written into both
// views at once.

#include "engine/dicopartie.h"

#include <string>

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
