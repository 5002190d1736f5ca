// The duplicate entry window: what OK appends, a close that appends nothing, where it opens.

#include "dialogs/tsaisieduplicate.h"
#include "engine/pilote.h"
#include "engine/saisiedp.h"
#include "mainwindow/fenetretest.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Empties the global list of entries before and after each test, so that one test's entry is not
// counted by the next. AvecFenetre is built first and destroyed last.
class SaisieDup : public AvecFenetre {
protected:
    SaisieDup() {
        saisiesHumain.clear();
        chronoEnMarche = true; // a turn under way
    }
    ~SaisieDup() override { saisiesHumain.clear(); }
};

// Types as a user would and validates with Return, then reads the entry back from the global list.
// The text " 18pts" must give 18: neither the space before the digits nor the letters after them
// spoil the number.
TEST_F(SaisieDup, okAjouteLaSaisieTelleQueTapee) {
    TSaisieDuplicate f(fenetre.get());
    f.show();
    EXPECT_EQ(f.focusWidget(), &f.fi_coup);
    EXPECT_EQ(f.windowTitle(), "SaisieDuplicate");
    EXPECT_FALSE(f.valide);
    // Each label's access key leads to its field.
    EXPECT_EQ(f.Label2.buddy(), &f.fi_coup);
    EXPECT_EQ(f.Label3.buddy(), &f.fi_coord);
    EXPECT_EQ(f.Label1.buddy(), &f.fi_points);
    QTest::keyClicks(&f.fi_coup, "essai");
    QTest::keyClicks(&f.fi_coord, "h8");
    QTest::keyClicks(&f.fi_points, " 18pts");
    QTest::keyClick(&f.fi_points, Qt::Key_Return); // the default button
    EXPECT_TRUE(f.valide);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(saisiesHumain.size(), 1u);
    EXPECT_EQ(saisiesHumain[0].coup, "essai");
    EXPECT_EQ(saisiesHumain[0].position, "h8");
    EXPECT_EQ(saisiesHumain[0].valeur, 18);
}

// The fields hold usable values, so an empty list shows that closing discards them, not that there
// was nothing to append.
TEST_F(SaisieDup, uneFermetureParLaBarreDeTitreNAjouteRien) {
    TSaisieDuplicate f(fenetre.get());
    f.show();
    f.fi_coup.setText("TAS");
    f.fi_points.setText("5");
    EXPECT_TRUE(f.close());
    EXPECT_TRUE(saisiesHumain.empty());
    EXPECT_NE(f.result(), QDialog::Accepted);
}

TEST_F(SaisieDup, ouvreALaPositionDonneeSinonAuCentreDeLEcran) {
    TSaisieDuplicate place(fenetre.get());
    place.place = true;
    place.posGauche = 40;
    place.posHaut = 30;
    place.show();
    EXPECT_EQ(place.pos(), QPoint(40, 30));

    TSaisieDuplicate centre(fenetre.get());
    centre.show();
    const QPoint milieu = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centres are whole pixels, so an odd width or height can shift each axis by one; the two
    // offsets together may reach 2.
    EXPECT_LE((centre.frameGeometry().center() - milieu).manhattanLength(), 2);
}

} // namespace
