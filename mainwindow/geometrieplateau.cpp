/*
 * Turns board squares into pixels and pixels back into squares by one pitch, a square plus its
 * gap, taken from the skin's settings.
 */
#include "mainwindow/geometrieplateau.h"

#include "mainwindow/reglagespeau.h"

QPoint origineCase(int ligne, int colonne) {
    const ReglagesPeau& r = reglagesPeau;
    return {r.x0 + (r.largeurCase + r.ecartX) * (colonne - 1) + 1,
            r.y0 + (r.hauteurCase + r.ecartY) * (ligne - 1) + 1};
}

bool estSurPlateau(Case c) {
    return c.colonne >= 1 && c.colonne <= partie.dimension && c.ligne >= 1 &&
           c.ligne <= partie.dimension;
}

Case caseSousPoint(QPoint point) {
    const ReglagesPeau& r = reglagesPeau;
    const int pasX = r.largeurCase + r.ecartX, pasY = r.hauteurCase + r.ecartY;
    // With x0 10 and a pitch of 30, x 45 gives 35 / 30 + 1 = 2. Without the test, x 5 would
    // truncate to column 1 instead of 0.
    const int c = point.x() > r.x0 ? (point.x() - r.x0) / pasX + 1 : 0;
    const int l = point.y() > r.y0 ? (point.y() - r.y0) / pasY + 1 : 0;
    const Case sous{static_cast<int16_t>(c), static_cast<int16_t>(l)};
    return estSurPlateau(sous) ? sous : Case{-1, -1};
}
