// The figures of the statistics window.

#include "engine/globales.h"
#include "engine/historique.h"
#include "engine/statistiques.h"
#include "plateaudetest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What one history entry gives the statistics. The number of tiles laid is separate from the
// word's length, because a word may run through letters already on the board.
struct Tour {
    int16_t type;
    int16_t points;
    int16_t tuiles;
    std::string mot;
};

// Runs each test on freshly reset globals, and resets them again afterwards so that a history, a
// bonus layout or a board size does not reach the next test. The history is written directly,
// without playing moves.
class Chiffres : public ::testing::Test {
protected:
    void SetUp() override {
        initGlobales();
        partie.nbLettres = 7;
        partie.dimension = 15;
    }
    void TearDown() override { initGlobales(); }

    // The history of these turns, then the open entry.
    static void jouer(const std::vector<Tour>& tours) {
        historique.clear();
        for (const Tour& t : tours) {
            c_historique e;
            e.Type = t.type;
            e.Pts = t.points;
            e.nbPlaces = t.tuiles;
            copierChamp(e.MotVlx, t.mot, largeurMotVlx);
            historique.push_back(e);
        }
        // As in a game, the history ends with an entry not yet filled in; with no turns it is the
        // sole entry, and it must not count as a move.
        ajouterHistorique();
    }

    IhmFactice fenetre;
};

TEST_F(Chiffres, seulsLesMotsPosesQuiRapportentComptent) {
    // Expected figures; coups is the number of counted moves and toutes the number that laid the
    // whole rack. The pairs list the non-zero counts by number of tiles and by word length.
    struct Cas {
        const char* nom;
        std::vector<Tour> tours;
        int16_t meilleur, pire;
        float moyenne;
        int16_t coups, toutes;
        std::vector<std::pair<int, int16_t>> tuiles, mots; // index, count
    };
    // With no counted move the best stays at 0 and the worst at 3000, the values they start from.
    // In the last case the fifteen-letter word laid 3 tiles, so it counts under 3 for tiles and
    // under 15 for words; the average is 123 / 3 = 41.
    const Cas cas[] = {
        {"nothing played", {}, 0, 3000, 0.0f, 0, 0, {}, {}},
        {"10, 20 and 25 points",
         {{typeCoup, 10, 2, "LE"}, {typeCoup, 20, 3, "RUE"}, {typeCoup, 25, 4, "MERE"}},
         25,
         10,
         55.0f / 3.0f,
         3,
         0,
         {{2, 1}, {3, 1}, {4, 1}},
         {{2, 1}, {3, 1}, {4, 1}}},
        {"a pass, an exchange, a refused move and a move of 0 points",
         {{typePasse, 0, 0, "passe"},
          {typeEchange, 5, 0, "échange"},
          {typeErrone, 12, 2, "XZ"},
          {typeCoup, 0, 2, "AA"}},
         0,
         3000,
         0.0f,
         0,
         0,
         {},
         {}},
        {"a whole rack, fifteen letters, one letter",
         {{typeCoup, 80, 7, "MAISONS"},
          {typeCoup, 40, 3, "ANTICONSTITUTIO"},
          {typeCoup, 3, 1, "A"}},
         80,
         3,
         41.0f,
         3,
         1,
         {{7, 1}, {3, 1}, {1, 1}},
         {{7, 1}, {15, 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        jouer(c.tours);
        const Statistiques s = calculerStatistiques();
        EXPECT_EQ(s.meilleur, c.meilleur);
        EXPECT_EQ(s.pire, c.pire);
        EXPECT_EQ(s.moyenne, c.moyenne);
        EXPECT_EQ(s.tuiles[0], c.coups);
        EXPECT_EQ(s.toutesSesLettres(), c.toutes);
        // Zero except where the case says otherwise, so a count under a wrong index fails too.
        int16_t tuiles[maxLettres + 1] = {}, mots[maxLettres + 1] = {};
        tuiles[0] = c.coups;
        for (auto [k, n] : c.tuiles)
            tuiles[k] = n;
        for (auto [k, n] : c.mots) {
            mots[k] = n;
            // Index 0 is the sum of the listed lengths, not the number of moves: a one-letter word
            // is left out, so the last case has 2 words for 3 moves.
            mots[0] = static_cast<int16_t>(mots[0] + n);
        }
        for (int k = 0; k <= maxLettres; ++k) {
            EXPECT_EQ(s.tuiles[k], tuiles[k]) << "tiles " << k;
            EXPECT_EQ(s.mots[k], mots[k]) << "words " << k;
        }
    }
}

TEST_F(Chiffres, lesClassesDeCasesCouvrentLePlateauSansSaBordure) {
    // Plain squares, with one square of each bonus; one square letter x2 and word x2 at once
    // counts as a letter x2 (the letter multiplier is tested first).
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c)
            partie.multLettre[r][c] = partie.multMot[r][c] = 1;
    partie.multMot[1][1] = 3;
    partie.multMot[2][2] = 2;
    partie.multLettre[3][3] = 3;
    partie.multLettre[4][4] = 2;
    partie.multLettre[5][5] = 2;
    partie.multMot[5][5] = 2;
    // One tile on the triple word, two on double letters and two on plain squares; the double word
    // at (2, 2) stays empty.
    for (auto [r, c] : {std::pair{1, 1}, {4, 4}, {5, 5}, {8, 8}, {8, 9}})
        poserLettre(dicoPartie, r, c, 'A');
    const Statistiques s = calculerStatistiques();
    const auto classe = [&](ClasseCase k) { return s.classes[static_cast<int>(k)]; };
    EXPECT_EQ(classe(ClasseCase::motTriple).total, 1);
    EXPECT_EQ(classe(ClasseCase::motTriple).occupees, 1);
    EXPECT_EQ(classe(ClasseCase::motDouble).total, 1);
    EXPECT_EQ(classe(ClasseCase::motDouble).occupees, 0);
    EXPECT_EQ(classe(ClasseCase::lettreTriple).total, 1);
    EXPECT_EQ(classe(ClasseCase::lettreDouble).total, 2);
    EXPECT_EQ(classe(ClasseCase::lettreDouble).occupees, 2);
    EXPECT_EQ(classe(ClasseCase::normale).occupees, 2);
    int total = 0;
    for (const CasesClasse& k : s.classes)
        total += k.total;
    // 15 x 15: each square falls into one class, and the border into none.
    EXPECT_EQ(total, 225);
    // A smaller board: only its squares count.
    partie.dimension = 5;
    // The tiles and bonuses outside the 5 x 5 corner are still in place, and must be ignored.
    const Statistiques petit = calculerStatistiques();
    total = 0;
    for (const CasesClasse& k : petit.classes)
        total += k.total;
    EXPECT_EQ(total, 25);
}

} // namespace
