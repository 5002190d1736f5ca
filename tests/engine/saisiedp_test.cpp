/*
 * Checks the typed entries of a duplicate game, from the text of a position to the recap grid.
 * lirePosition reads a position against partie.dimension and answers through its three outputs.
 * ajouterSaisieHumain stores an entry in saisiesHumain while chronoEnMarche is true, and stops
 * that clock. grilleRecapDuplicate then joins saisiesHumain, topsTour and coupsRetenus by turn
 * index, so the three global lists must be filled in the same order and emptied between uses.
 */
#include "engine/globales.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/saisiedp.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

TEST(LirePosition, lettrePuisNombreEnTraversNombrePuisLettreEnBas) {
    initGlobales();
    // The letter is the row and the number the column, whichever comes first: "h15" is row 8,
    // column 15, and "15a" is column 15, row 1. Reading stops after the number, so "H1X" gives
    // column 1. On a board of 15, P would be row 16 and is refused; on a board of 10, so are K and
    // column 11.
    const struct {
        int16_t dimension;
        const char* texte;
        bool valide;
        char sens;
        int16_t colonne, ligne;
    } cas[] = {
        {15, "H8", true, 'H', 8, 8},   {15, "8H", true, 'V', 8, 8},
        {15, "h15", true, 'H', 15, 8}, {15, "15a", true, 'V', 15, 1},
        {15, "H1X", true, 'H', 1, 8},  {15, "H 8", true, 'H', 8, 8},
        {15, "H8é", true, 'H', 8, 8}, // three characters
        {15, "A0", false, 0, 0, 0},    {15, "P1", false, 0, 0, 0},
        {15, "88", false, 0, 0, 0},    {15, "-1A", false, 0, 0, 0},
        {15, "8é", false, 0, 0, 0},    {10, "K1", false, 0, 0, 0},
        {10, "A11", false, 0, 0, 0},   {10, "J10", true, 'H', 10, 10},
    };
    for (const auto& k : cas) {
        partie.dimension = k.dimension;
        // Values that no reading gives: a refused text of two or three characters must still
        // overwrite them with zeros.
        char sens = '*';
        int16_t colonne = -7, ligne = -7;
        EXPECT_EQ(lirePosition(k.texte, sens, colonne, ligne), k.valide) << k.texte;
        EXPECT_EQ(sens, k.sens) << k.texte;
        EXPECT_EQ(colonne, k.colonne) << k.texte;
        EXPECT_EQ(ligne, k.ligne) << k.texte;
    }
}

TEST(LirePosition, unTexteDeMauvaiseLongueurLaisseLesSortiesIntactes) {
    initGlobales();
    partie.dimension = 15;
    // Too short or too long: two or three characters are wanted, and "é" is one character though
    // it takes two bytes in UTF-8.
    for (const char* texte : {"", "H", "H10X", "é"}) {
        char sens = '*';
        int16_t colonne = -7, ligne = -7;
        EXPECT_FALSE(lirePosition(texte, sens, colonne, ligne)) << texte;
        EXPECT_EQ(sens, '*');
        EXPECT_EQ(colonne + ligne, -14);
    }
}

TEST(AjouterSaisieHumain, leMotEtLaPositionTelsQueTapesLaValeurLueEnDecimalSur16Bits) {
    initGlobales();
    // Leading spaces and a sign are accepted, the first other character ends the number, and no
    // digits give 0. Past 32767 the value wraps: 40000 - 65536 = -25536.
    const struct {
        const char* valeur;
        int16_t lue;
    } cas[] = {{"", 0},    {"18", 18},       {"18pts", 18},     {"  -7", -7},     {"+3", 3},
               {"pts", 0}, {"32767", 32767}, {"32768", -32768}, {"40000", -25536}};
    for (const auto& k : cas) {
        saisiesHumain.clear();
        // An accepted entry stops the clock, so each case has to start it again.
        chronoEnMarche = true;
        EXPECT_TRUE(ajouterSaisieHumain("essai", "", k.valeur));
        EXPECT_FALSE(chronoEnMarche);
        ASSERT_EQ(saisiesHumain.size(), 1u);
        EXPECT_EQ(saisiesHumain[0].valeur, k.lue) << k.valeur;
        EXPECT_EQ(saisiesHumain[0].coup, "essai");
        EXPECT_EQ(saisiesHumain[0].position, "");
        EXPECT_EQ(saisiesHumain[0].tirage, "");
    }
    // Once the clock has stopped (a time-out in the same instant, or an entry given), the
    // turn takes no other entry.
    EXPECT_FALSE(ajouterSaisieHumain("TAS", "H8", "5"));
    EXPECT_EQ(saisiesHumain.size(), 1u);
    saisiesHumain.clear();
}

namespace {
// The rack is given for the tops alone, since the grid takes its rack column from topsTour.
saisieDP entree(const char* position, const char* coup, int16_t valeur, const char* tirage = "") {
    saisieDP s;
    s.position = position;
    s.coup = coup;
    s.valeur = valeur;
    s.tirage = tirage;
    return s;
}
} // namespace

TEST(GrilleRecapDuplicate, chaqueTourSonTopEtLaSaisieAvecLeurPartDuCoupRetenu) {
    initGlobales();
    EXPECT_EQ(grilleRecapDuplicate(),
              (std::vector<LigneRecap>{
                  {"", "Tirage", "Position", "Coup", "Valeur", "Position", "Coup", "Valeur"}, {}}));

    // Accepted, correct below the top, refused, timed out, a turn without a move (its kept
    // move a placeholder of value 0), and the turn under way: its top only, no kept move yet.
    saisiesHumain = {entree("H8", "TAS", 20),
                     entree("8H", "RAT", 9),
                     entree("H8|XX|5", "Mot inexistant", 0),
                     entree("", "Temps écoulé", 0),
                     entree("A1", "ZUT", 12),
                     entree("B2", "OUI", 4)};
    topsTour = {entree("H8", "TAS", 20, "ASTRE"),
                entree("H4", "RATES", 30, "RATESZ"),
                entree("C3", "EUX", 7, "EUXA"),
                entree("D4", "AH", 6, "AH"),
                {},
                entree("E5", "NON", 3, "NON")};
    // One move fewer than there are entries: turn 5 is still under way.
    coupsRetenus = {entree("H8", "TAS", 20),
                    entree("H4", "RATES", 30),
                    entree("C3", "EUX", 7),
                    entree("D4", "AH", 6),
                    {}};
    const std::vector<LigneRecap> grille = grilleRecapDuplicate();
    // Headings, six entries and the empty last row.
    ASSERT_EQ(grille.size(), 8u);
    EXPECT_EQ(grille[1],
              (LigneRecap{"0", "ASTRE", "H8", "TAS", "20 (100 %)", "H8", "TAS", "20 (100 %)"}));
    // Both shares are taken of the kept move's value: 30 of 30 for the top, 9 of 30 for the entry.
    EXPECT_EQ(grille[2],
              (LigneRecap{"1", "RATESZ", "H4", "RATES", "30 (100 %)", "8H", "RAT", "9 (30 %)"}));
    EXPECT_EQ(grille[3], (LigneRecap{"2", "EUXA", "C3", "EUX", "7 (100 %)", "H8|XX|5",
                                     "Mot inexistant", "0 (0 %)"}));
    EXPECT_EQ(grille[4][7], "0 (0 %)");
    // A kept move worth 0 allows no percentage, so a dash stands in its place.
    EXPECT_EQ(grille[5], (LigneRecap{"4", "", "", "", "0 (\u2014)", "A1", "ZUT", "12 (\u2014)"}));
    // Turn 5 has no kept move yet, which gives the same dash as a kept move of value 0.
    EXPECT_EQ(grille[6][4], "3 (\u2014)");
    EXPECT_EQ(grille[6][7], "4 (\u2014)");
    EXPECT_EQ(grille[7], LigneRecap{});

    // More entries than tops: the top's columns stay empty.
    topsTour.resize(1);
    // Row 2 is turn 1, whose top has just been cut off.
    EXPECT_EQ(grilleRecapDuplicate()[2][1], "");
    EXPECT_EQ(grilleRecapDuplicate()[2][4], "");
    saisiesHumain.clear();
    topsTour.clear();
    coupsRetenus.clear();
}

TEST(GrilleRecapDuplicate, laLigneCouranteGardeLesDernieresEnVue) {
    // Rows: headings, n entries, the empty one; from 4 entries on the row n - 3 is current.
    const std::pair<std::size_t, int> cas[] = {{2, 1}, {5, 1}, {6, 1}, {7, 2}, {12, 7}};
    // Two rows are not entries, so 7 rows mean n = 5 and row 2, and 12 rows mean n = 10 and row 7.
    // With 5 rows n - 3 would be 0, the headings, and row 1 is taken instead.
    for (const auto& [lignes, courante] : cas)
        EXPECT_EQ(ligneCouranteRecap(lignes), courante) << lignes;
}
