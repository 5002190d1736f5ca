#pragma once
// The board as the move search and the move check read it: two views of 17 x 17 squares (the
// board and an empty border), and beside each view a table of cross-check masks and one of
// cross scores. A view is indexed [line][position along the line]: rows and columns in the
// horizontal view, columns and rows in the vertical one.

#include "engine/partie.h"

#include <algorithm>
#include <cstdint>

using Vue = uint8_t[taillePlateau][taillePlateau];
using Masques = uint32_t[taillePlateau][taillePlateau];
using ScoresCroises = int32_t[taillePlateau][taillePlateau];

// Mask bit n (1 to 26) lets the letter of index n go on the square.
constexpr uint32_t toutesLettres = 0x7FFFFFE;
// Cross score of a square that no word crosses.
constexpr int32_t sansCroisement = -1;

// 0 for an empty square, else 'A'..'Z' (a tile) or 'a'..'z' (a blank).
inline bool estLettre(uint8_t carre) {
    return carre != 0;
}

// What a letter on the board is worth: its own value for a tile, the blank's for a blank.
inline int32_t valeurSurPlateau(uint8_t lettre) {
    return lettre >= 'a' ? partie.valeurs[indiceJoker] : partie.valeurs[lettre & 31];
}

// The squares in use run from 1 to this; the rest of each line is border. A board size outside
// 0..15 (it comes from files) never lets a walk leave the views.
inline int dimensionPlateau() {
    return std::clamp<int>(partie.dimension, 0, taillePlateau - 2);
}
