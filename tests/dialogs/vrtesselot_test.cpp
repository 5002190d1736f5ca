// The best-score viewer's tabs, grid and players box on the known game's tables.

#include "bordsgrille.h"
#include "dialogs/vrtesselot.h"
#include "jeuconnu.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FenetreRecords = AvecJeuConnu;

TEST_F(FenetreRecords, chaqueOngletMontreSaTable) {
    TFVRTesselot d(nullptr);
    d.show();
    ASSERT_EQ(d.TabControl1.count(), 8);
    EXPECT_EQ(d.TabControl1.currentIndex(), 0);
    EXPECT_EQ(d.TabControl1.tabText(2), "Meilleures Parties");
    EXPECT_EQ(d.TabControl1.tabText(7), "test");
    EXPECT_EQ(d.StringGrid1.rowCount(), 21);
    struct Cas {
        int onglet;
        std::vector<std::string> entetes, premiere, derniere;
    };
    const std::string date = "01/01/2026";
    const Cas cas[] = {
        {0,
         {"", "Points", "Nom du joueur", "Date", "Mots joués"},
         {"1", "120", "Anne", date, "MAISON,ON"},
         {"20", "1", "Initialisation", date, "----"}},
        {1,
         {"", "Points", "Nom du joueur", "Date", "Mots joués"},
         {"1", "20", "Ordi1", date, "----"},
         {"20", "1", "Ordi0", date, "----"}},
        {2,
         {"", "Points", "Joueurs (cliquer sur la case)", "Date", ""},
         {"1", "20", "----", date, ""},
         {"20", "1", "----", date, ""}},
        {3, {"", "Points", "Joueur", "Date", ""}, {"1", "20", "Initialisation", date, ""}, {}},
        {4, {"", "Points", "Joueur", "Date", ""}, {"1", "20", "Luc", date, ""}, {}},
        {7, {"", "Points", "Joueur", "Date", ""}, {"1", "20", "Ordi2", date, ""}, {}},
        // Back to the first tab: nothing of the one before stays.
        {0,
         {"", "Points", "Nom du joueur", "Date", "Mots joués"},
         {"1", "120", "Anne", date, "MAISON,ON"},
         {}},
    };
    for (const Cas& c : cas) {
        d.TabControl1.setCurrentIndex(c.onglet);
        EXPECT_EQ(rangee(d.StringGrid1, 0), c.entetes) << c.onglet;
        EXPECT_EQ(rangee(d.StringGrid1, 1), c.premiere) << c.onglet;
        if (!c.derniere.empty()) {
            EXPECT_EQ(rangee(d.StringGrid1, 20), c.derniere) << c.onglet;
        }
    }
}

TEST_F(FenetreRecords, lesJoueursDUneMeilleurePartieSurUnClicDansLeurColonne) {
    TFVRTesselot d(nullptr);
    d.show();
    // A cell of the players column selected in another tab is remembered.
    d.StringGrid1SelectCell(2, 5);
    d.TabControl1.setCurrentIndex(2);
    d.StringGrid1Click();
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Les joueurs sont:\nAL"});
    // A date cell of that tab, or the players column of another tab: nothing.
    fenetre.messages.clear();
    d.StringGrid1SelectCell(3, 5);
    d.StringGrid1Click();
    d.TabControl1.setCurrentIndex(0);
    d.StringGrid1SelectCell(2, 1);
    d.StringGrid1Click();
    EXPECT_TRUE(fenetre.messages.empty());
    // A click of the mouse selects the cell and opens the box.
    d.TabControl1.setCurrentIndex(2);
    const QRect cellule = d.StringGrid1.visualItemRect(d.StringGrid1.item(3, 2));
    QTest::mouseClick(d.StringGrid1.viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(d.colSel, 2);
    EXPECT_EQ(d.ligneSel, 3);
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Les joueurs sont:\n----"});
}

// The user widens and narrows the columns from the strip above them, and makes the rows higher
// or lower from the strip on their left.
TEST_F(FenetreRecords, lignesEtColonnesSeRedimensionnentParLeursBords) {
    TFVRTesselot d(nullptr);
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    GrilleTexte& g = d.StringGrid1;
    const int autre = g.columnWidth(2); // a column no drag touches
    struct Cas {
        Qt::Orientation sens;
        int k, dessin; // the design's size; wider where the texts need it
    };
    const Cas cas[] = {{Qt::Horizontal, 1, 37},
                       {Qt::Horizontal, 3, 97},
                       {Qt::Vertical, 0, 16},
                       {Qt::Vertical, 10, 16}};
    for (const Cas& c : cas) {
        const auto taille = [&] {
            return c.sens == Qt::Horizontal ? g.columnWidth(c.k) : g.rowHeight(c.k);
        };
        const int avant = taille();
        ASSERT_GE(avant, c.dessin) << c.sens << " " << c.k;
        tirerBord(g, c.sens, c.k, 12);
        EXPECT_EQ(taille(), avant + 12) << c.sens << " " << c.k;
        tirerBord(g, c.sens, c.k, -20);
        EXPECT_EQ(taille(), avant - 8) << c.sens << " " << c.k;
    }
    EXPECT_EQ(g.columnWidth(2), autre);
    EXPECT_EQ(g.rowHeight(1), 16);
}

} // namespace
