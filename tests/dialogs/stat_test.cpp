// The statistics window's texts and grids on the known game.

#include "dialogs/stat.h"
#include "engine/historique.h"
#include "jeuconnu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FenetreStat = AvecJeuConnu;

std::vector<std::string> zeros(int n) {
    return std::vector<std::string>(n, "0");
}

// The expected figures come from the fixture's three moves and its board. The pass counts nowhere:
// the average is (10 + 20 + 25) / 3, printed as 18.333334. Five of the 225 squares carry a bonus,
// which leaves 220 plain ones, and of the three letters on the board one lies on the word x3, one
// on a word x2 and one on a plain square.
TEST_F(FenetreStat, chiffresDuJeuConnuEtDUnJeuSansCoup) {
    struct Cas {
        const char* nom;
        bool sansCoup;
        std::vector<std::string> textes; // Edit1, 2, 3, 9, then 4 to 8
        std::vector<std::string> coups, mots;
    };
    // Column 0 holds the total of 3 moves. In coups, column k counts the moves of k tiles; mots
    // has no column for one letter, so there column k counts the words of k + 1 letters.
    std::vector<std::string> coups = zeros(16), mots = zeros(15);
    coups[0] = "3";
    coups[2] = coups[3] = coups[9] = "1";
    mots[0] = "3";
    mots[1] = mots[2] = mots[8] = "1"; // words of 2, 3 and 9 letters
    const Cas cas[] = {
        {"known game",
         false,
         {"Max: 25", "Min: 10", "Moy: 18.333334", "Jouer toutes ses lettres: 0 fois",
          "1 sur 1 mot compte triple", "1 sur 2 mot compte double", "0 sur 1 lettre compte triple",
          "0 sur 1 lettre compte double", "1 sur 220 cases normales"},
         coups,
         mots},
        // The average of no move is a plain figure.
        {"no move",
         true,
         {"Max: 0", "Min: 3000", "Moy: 0.000000", "Jouer toutes ses lettres: 0 fois",
          "1 sur 1 mot compte triple", "1 sur 2 mot compte double", "0 sur 1 lettre compte triple",
          "0 sur 1 lettre compte double", "1 sur 220 cases normales"},
         zeros(16),
         zeros(15)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Only the history is emptied, leaving one open entry. The board keeps its letters, so the
        // square counts stay the same in both cases, while the minimum reads 3000 for want of a
        // move.
        if (c.sansCoup) {
            historique.clear();
            ajouterHistorique();
        }
        // Built inside the loop, after the history is set, so that each case gets a window of its
        // own.
        TFStat d(nullptr);
        d.show();
        const std::vector<std::string> textes = {
            d.Edit1.text().toStdString(), d.Edit2.text().toStdString(),
            d.Edit3.text().toStdString(), d.Edit9.text().toStdString(),
            d.Edit4.text().toStdString(), d.Edit5.text().toStdString(),
            d.Edit6.text().toStdString(), d.Edit7.text().toStdString(),
            d.Edit8.text().toStdString()};
        EXPECT_EQ(textes, c.textes);
        EXPECT_EQ(rangee(d.SGCoups, 1), c.coups);
        EXPECT_EQ(rangee(d.SGMots, 1), c.mots);
    }
}

TEST_F(FenetreStat, entetesEtLegendes) {
    TFStat d(nullptr);
    d.show();
    // Both heading rows start with a blank cell above the total. Tiles then run from 1 to 15 and
    // word lengths from 2 to 15, giving 16 and 15 columns.
    std::vector<std::string> coups = {""}, mots = {""};
    for (int k = 1; k <= 15; ++k)
        coups.push_back(std::to_string(k));
    for (int k = 2; k <= 15; ++k)
        mots.push_back(std::to_string(k));
    EXPECT_EQ(rangee(d.SGCoups, 0), coups);
    EXPECT_EQ(rangee(d.SGMots, 0), mots);
    EXPECT_EQ(d.windowTitle(), "Statistiques");
    EXPECT_EQ(d.GroupBox1.title(), " Cases occupées ");
    EXPECT_EQ(d.GroupBox3.title(), " Nombre de lettres placées ");
    EXPECT_EQ(d.GroupBox4.title(), " Nombre de mots joués ");
    EXPECT_TRUE(d.Button1.isDefault());
}

} // namespace
