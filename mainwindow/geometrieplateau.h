#pragma once
// Where the board's squares stand in the window's picture, by the skin's board settings: a
// square's top-left pixel, and back from a pixel to the square under it.

#include "engine/partie.h"

#include <QPoint>

// The top-left pixel of the board square of row `ligne` and column `colonne` (from 1).
QPoint origineCase(int ligne, int colonne);

// Whether the square lies on the board, 1 to its size in both coordinates.
bool estSurPlateau(Case c);

// The square of the board under a pixel: the square whose origin is the first pixel after the
// gap before it, up to the next one; {-1, -1} off the board.
Case caseSousPoint(QPoint point);
