// The found-moves window's grid: columns resized from the strip above them, and the status bar
// following the selected cell, chosen by the mouse or the arrow keys.

#include "bordsgrille.h"
#include "dialogs/tchx.h"
#include "engine/goodmove.h"
#include "jeuconnu.h"

#include <QHeaderView>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

class FenetreChx : public AvecJeuConnu {
protected:
    FenetreChx() {
        for (int k = 0; k < 2; ++k) {
            solution s;
            s.sens = k == 0 ? 'H' : 'V';
            s.lmot = "MOT" + std::to_string(k);
            s.valeur = static_cast<int16_t>(30 + k);
            s.nb = static_cast<int16_t>(4 + k);
            solutions.push_back(s);
        }
        d.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&d));
    }
    ~FenetreChx() override { solutions.clear(); }

    TChx d{nullptr};
};

TEST_F(FenetreChx, chaqueColonneSeRedimensionneParSonBord) {
    GrilleTexte& g = d.choix;
    ASSERT_EQ(g.rowCount(), 3);
    for (const int k : {0, 9}) {
        ASSERT_EQ(g.columnWidth(k), 80) << k;
        tirerBord(g, Qt::Horizontal, k, 40);
        EXPECT_EQ(g.columnWidth(k), 120) << k;
        tirerBord(g, Qt::Horizontal, k, -70);
        EXPECT_EQ(g.columnWidth(k), 50) << k;
    }
    EXPECT_EQ(g.columnWidth(1), 80);
    EXPECT_EQ(g.rowHeight(1), 18);
    // The rows keep their height: no strip runs beside them.
    tirerBord(g, Qt::Vertical, 1, 20);
    EXPECT_EQ(g.rowHeight(1), 18);
}

TEST_F(FenetreChx, laBarreDEtatSuitLaCaseChoisieAuClavierCommeALaSouris) {
    GrilleTexte& g = d.choix;
    const QRect cellule = g.visualItemRect(g.item(0, 9));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(d.StatusBar1.currentMessage().toStdString(), "valeur");
    const std::pair<Qt::Key, const char*> touches[] = {
        {Qt::Key_Down, "30"}, {Qt::Key_Right, "4"}, {Qt::Key_Down, "5"},
        {Qt::Key_Left, "31"}, {Qt::Key_Home, "2"},  {Qt::Key_Up, "1"},
    };
    for (const auto& [touche, texte] : touches) {
        QTest::keyClick(&g, touche);
        EXPECT_EQ(d.StatusBar1.currentMessage().toStdString(), texte) << texte;
    }
}

} // namespace
