// The distribution window's four rows of panels on the known game.

#include "dialogs/affdistrib.h"
#include "engine/partie.h"
#include "jeuconnu.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using FenetreDistribution = AvecJeuConnu;

// Checks texts, positions and states for each case in a fresh window. With the option off, the
// fourth row's panel must have no text yet still be visible.
TEST_F(FenetreDistribution, lettresNombresValeursEtRestantsSelonLOption) {
    struct Cas {
        bool restants;
        int k;
        const char* textes[TFAffDistrib::nbRangees];
    };
    // k is the panel's column: 0 for A, 25 for Z and 26 for the joker. The four texts run from the
    // top row down: letter, number, value and number left.
    const Cas cas[] = {
        {false, 0, {"A", "3", "1", ""}},   {true, 0, {"A", "3", "1", "0"}},
        {true, 25, {"Z", "3", "26", "3"}}, {false, 26, {"*", "2", "0", ""}},
        {true, 26, {"*", "2", "0", "2"}},
    };
    for (const Cas& c : cas) {
        // The option is set before the window is built, so the window shows the case's setting.
        partie.affNbLetRest = c.restants;
        TFAffDistrib d(nullptr);
        d.show();
        for (int r = 0; r < TFAffDistrib::nbRangees; ++r) {
            const QLabel* p = d.panneaux[r][c.k];
            EXPECT_EQ(p->text().toStdString(), c.textes[r]) << c.k << " row " << r;
            // Rows of 18-pixel panels 20 pixels apart, from past the captions.
            const int gauche = d.panneaux[r][0]->x();
            EXPECT_GE(gauche, 60);
            EXPECT_GT(gauche, d.Label4.geometry().right());
            // For the joker in the last row, k = 26 and r = 3 put the panel 520 pixels right of
            // the first one, at y = 69.
            EXPECT_EQ(p->geometry(), QRect(gauche + 20 * c.k, 9 + 20 * r, 18, 18));
            EXPECT_TRUE(p->isVisible());
            EXPECT_FALSE(p->isEnabled());
        }
        EXPECT_EQ(d.windowTitle(), "Distribution des lettres & légende");
        EXPECT_EQ(d.Label4.text(), "Nb restant");
    }
}

} // namespace
