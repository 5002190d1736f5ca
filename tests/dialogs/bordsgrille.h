#pragma once
// A grid's columns and rows resized as the user does it: a drag with the left button on the
// edge between two sections of the grid's header strip, delivered through the window to the
// widget under the pointer, as the platform delivers it.

#include <QTableView>

// The edge after column (Qt::Horizontal) or row (Qt::Vertical) k, dragged by so many pixels
// (right or down when positive), a few pixels outside the cells: on the strip, where there is
// one.
void tirerBord(QTableView& grille, Qt::Orientation sens, int k, int pixels);
