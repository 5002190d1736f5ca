/*
 * Turns each square of a 15 by 15 board into its origin pixel and back, then checks points around
 * the board, with the layout held in the globals reglagesPeau and partie, which the test puts back
 * to their defaults at the end.
 */
#include "mainwindow/geometrieplateau.h"

#include "mainwindow/reglagespeau.h"

#include <gtest/gtest.h>

TEST(GeometriePlateau, chaquePixelDUneCaseRameneASaCase) {
    reglagesPeau = ReglagesPeau();
    reglagesPeau.x0 = 20;
    reglagesPeau.y0 = 30;
    reglagesPeau.largeurCase = 9;
    reglagesPeau.hauteurCase = 7;
    reglagesPeau.ecartX = 2;
    reglagesPeau.ecartY = 1;
    partie.dimension = 15;
    for (int l = 1; l <= 15; ++l)
        for (int c = 1; c <= 15; ++c) {
            const QPoint o = origineCase(l, c);
            const Case attendue{static_cast<int16_t>(c), static_cast<int16_t>(l)};
            EXPECT_EQ(caseSousPoint(o), attendue) << l << " " << c;
            // Its last pixel too (its gaps are the pixels before its origin).
            EXPECT_EQ(caseSousPoint(o + QPoint(8, 6)), attendue) << l << " " << c;
        }
    EXPECT_EQ(origineCase(1, 1), QPoint(21, 31));
    const Case dehors{-1, -1};
    // The pitch is 9 + 2 = 11 pixels across and 7 + 1 = 8 down, so the far points are 186 and 151.
    for (const QPoint p :
         {QPoint(20, 31), QPoint(21, 30), QPoint(21 + 15 * 11, 31), QPoint(21, 31 + 15 * 8)})
        EXPECT_EQ(caseSousPoint(p), dehors) << p.x() << "," << p.y();
    partie.dimension = 11; // a smaller board stops at its own edge
    EXPECT_EQ(caseSousPoint(origineCase(12, 1)), dehors);
    reglagesPeau = ReglagesPeau();
    partie = Partie();
}
