// The duplicate recap window shows the grid the engine builds, the last turns in view.

#include "bordsgrille.h"
#include "dialogs/trecapduplicate.h"
#include "engine/saisiedp.h"
#include "mainwindow/fenetretest.h"

#include <QFontMetrics>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

namespace {

class RecapDup : public AvecFenetre {
protected:
    // The three turn lists are globals, so turns left in them would show up as extra rows in the
    // next test's window.
    ~RecapDup() override {
        saisiesHumain.clear();
        topsTour.clear();
        coupsRetenus.clear();
    }
    // A cell without an item reads as an empty text, so a check against "" accepts both a missing
    // and a blank cell.
    static std::string texte(const TRecapDuplicate& r, int ligne, int colonne) {
        const QTableWidgetItem* item = r.SG.item(ligne, colonne);
        return item ? item->text().toStdString() : "";
    }
};

// The grid has one heading row, a row per turn and a blank row at the end, hence 2 rows for no
// turn and 12 for ten.
TEST_F(RecapDup, sansSaisieLesTitresEtUneLigneVide) {
    TRecapDuplicate r(fenetre.get());
    r.show();
    EXPECT_EQ(r.windowTitle(), "RecapDuplicate");
    ASSERT_EQ(r.SG.rowCount(), 2);
    EXPECT_EQ(r.SG.columnCount(), 8);
    EXPECT_EQ(texte(r, 0, 1), "Tirage");
    EXPECT_EQ(texte(r, 0, 7), "Valeur");
    EXPECT_EQ(texte(r, 1, 0), "");
}

TEST_F(RecapDup, apresDixToursDouzeLignesEtLesDernieresEnVue) {
    for (int16_t i = 0; i < 10; ++i) {
        saisieDP s;
        s.coup = "MOT" + std::to_string(i);
        s.valeur = static_cast<int16_t>(i + 1);
        saisiesHumain.push_back(s);
        s.tirage = "TIRAGE";
        // Tops are worth twice the entry, so the last turn has 10 against 20 and shows "10 (50
        // %)", while the top's own column shows "20 (100 %)".
        s.valeur = static_cast<int16_t>(2 * (i + 1));
        topsTour.push_back(s);
        coupsRetenus.push_back(s);
    }
    TRecapDuplicate r(fenetre.get());
    r.show();
    ASSERT_EQ(r.SG.rowCount(), 12);
    EXPECT_EQ(texte(r, 1, 0), "0");
    EXPECT_EQ(texte(r, 10, 0), "9");
    EXPECT_EQ(texte(r, 10, 6), "MOT9");
    EXPECT_EQ(texte(r, 10, 7), "10 (50 %)");
    EXPECT_EQ(texte(r, 10, 4), "20 (100 %)");
    EXPECT_EQ(r.SG.currentRow(), 7);
    const QRect vue = r.SG.viewport()->rect();
    // Row 11 is the blank last row and row 10 the last turn; both must lie wholly inside the
    // viewport although the current row is 7.
    EXPECT_TRUE(vue.contains(r.SG.visualItemRect(r.SG.item(11, 1))));
    EXPECT_TRUE(vue.contains(r.SG.visualItemRect(r.SG.item(10, 1))));
    // It changes nothing.
    EXPECT_EQ(saisiesHumain.size(), 10u);

    r.Voir.click();
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(r.result(), QDialog::Accepted);
}

TEST_F(RecapDup, chaqueTexteSeLitEnEntierDansSaColonne) {
    // A refused entry: its whole text in the position column, the verdict in the word column.
    saisieDP s;
    // A refused entry keeps what was typed, joined by '|', as its position, and the reason for the
    // refusal as its word. These long texts set the widths to be tested.
    s.position = "H8|MAISON|84";
    s.coup = "Votre mot ne peut contenir que des lettres et des '?'";
    saisiesHumain.push_back(s);
    s.tirage = "AEEIITW";
    s.position = "H8";
    s.coup = "ETAIE";
    s.valeur = 112;
    topsTour.push_back(s);
    coupsRetenus.push_back(s);
    // Enough turns for the vertical scroll bar.
    for (int i = 0; i < 20; ++i) {
        // Copying an element of a vector onto its own end is allowed even when the vector has to
        // grow. With the first turn this makes 21 turns, thus 23 rows.
        saisiesHumain.push_back(saisiesHumain.front());
        topsTour.push_back(topsTour.front());
        coupsRetenus.push_back(coupsRetenus.front());
    }
    TRecapDuplicate r(fenetre.get());
    r.show();
    // The scroll bar takes width away from the columns, so its presence is checked first: the fit
    // must hold in this narrower case.
    ASSERT_TRUE(r.SG.verticalScrollBar()->isVisible());
    EXPECT_FALSE(r.SG.horizontalScrollBar()->isVisible()); // every column in view
    EXPECT_TRUE(r.rect().contains(r.SG.geometry()));
    EXPECT_TRUE(r.rect().contains(r.Voir.geometry()));
    // The cell draws its text inside margins of a few pixels each side.
    const QFontMetrics mesure(r.SG.font());
    // Headings are measured too, as row 0 is included. The 6 pixels added to a text's width stand
    // for the margins on both sides together.
    for (int c = 0; c < 8; ++c)
        for (int l = 0; l < r.SG.rowCount(); ++l)
            EXPECT_LE(mesure.horizontalAdvance(QString::fromStdString(texte(r, l, c))) + 6,
                      r.SG.columnWidth(c))
                << "« " << texte(r, l, c) << " »";
    EXPECT_EQ(texte(r, 1, 4), "112 (100 %)");
}

// Widened to its texts, each column is then the user's to widen or narrow from the strip above.
TEST_F(RecapDup, chaqueColonneSeRedimensionneParSonBord) {
    saisieDP s;
    s.position = "H8|MAISON|84";
    s.coup = "Votre mot ne peut contenir que des lettres et des '?'";
    saisiesHumain.push_back(s);
    TRecapDuplicate r(fenetre.get());
    r.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&r));
    for (const int k : {1, 6}) {
        const int avant = r.SG.columnWidth(k);
        tirerBord(r.SG, Qt::Horizontal, k, 15);
        EXPECT_EQ(r.SG.columnWidth(k), avant + 15) << k;
        tirerBord(r.SG, Qt::Horizontal, k, -25);
        EXPECT_EQ(r.SG.columnWidth(k), avant - 10) << k;
    }
}

} // namespace
