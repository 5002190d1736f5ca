/*
 * Exercises the history of turns, a global list whose last entry stays open while a turn is
 * played. The closing calls fill that entry and append a blank one, so a first ajouterHistorique
 * must come before them. motsFormes reads the words of a move from a view of the board into the
 * open entry and into goodMove.mot. Other tests cover the width of the fields, the letter counts
 * of the two racks and the copying of an entry.
 */
#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {
// A history with its open entry, as a game reset leaves it.
void nouvelleHistoire() {
    initGlobales();
    ajouterHistorique();
}

// The open entry after a person laid two tiles and took them back.
void tentativeAbandonnee() {
    c_historique& e = entreeOuverte();
    copierChamp(e.valreglette, "ABCDEFG", largeurReglette);
    copierChamp(e.Best, "H8 CAGE 24", largeurBest);
    copierChamp(e.Duree, "00:00:12", largeurDuree);
    // Squares are filled from index 1 but letters from index 0. All of these values are nonzero,
    // so anything left behind after closing shows up.
    e.nbPlaces = 2;
    e.Horiz = 1;
    e.X[1] = 8;
    e.X[2] = 9;
    e.Y[1] = e.Y[2] = 8;
    e.lettre[0] = 'B';
    e.lettre[1] = 'A';
}

// Shared by both parts of the motsFormes test, so it is cleared before each board is laid out.
uint8_t vue[taillePlateau][taillePlateau];

// Puts a word into the view along its first index (across on the board), from [a][b].
void poser(int a, int b, const char* mot, bool premierIndice = true) {
    // With premierIndice false the second index moves instead, which lays the word down a column.
    for (int k = 0; mot[k]; ++k)
        (premierIndice ? vue[a + k][b] : vue[a][b + k]) = static_cast<uint8_t>(mot[k]);
}
} // namespace

TEST(Historique, ajouterOuvreUneEntreeVierge) {
    initGlobales();
    ajouterHistorique();
    ASSERT_EQ(historique.size(), 1u);
    EXPECT_EQ(partie.nbHistorique, 1);
    EXPECT_EQ(historique[0].J, 0);
    EXPECT_STREQ(historique[0].valreglette, "-------");
    EXPECT_STREQ(historique[0].MotVlx, "");
}

// Whatever way the turn closes, the tiles of the attempt must be wiped while the rack, the best
// move and the time survive. Closing must also open the next entry, hence the size of 2.
TEST(Historique, unTourSansPoseNeGardeRienDUneTentativeAbandonnee) {
    const struct {
        const char* nom;
        int16_t type;
        std::function<void()> fermer;
    } cas[] = {
        {"passe", typePasse, [] { historiquePasse("passe", typePasse, 2); }},
        {"échange", typeEchange, [] { historiqueEchange("échange 'AB'", typeEchange, 2, "AB"); }},
        {"coup erroné", typeErrone, [] { historiqueSansPose("coup erroné", typeErrone, 2); }},
    };
    for (const auto& k : cas) {
        SCOPED_TRACE(k.nom);
        nouvelleHistoire();
        tentativeAbandonnee();
        k.fermer();
        ASSERT_EQ(historique.size(), 2u);
        EXPECT_EQ(partie.nbHistorique, 2);
        const c_historique& e = historique[0];
        EXPECT_EQ(e.Type, k.type);
        EXPECT_EQ(e.J, 2);
        EXPECT_EQ(e.Pts, 0);
        EXPECT_EQ(e.nbPlaces, 0);
        EXPECT_EQ(e.Horiz, 0);
        // Looks at all 16 places, since resetting nbPlaces alone would leave the old squares and
        // letters in the entry.
        for (int s = 0; s < 16; ++s)
            EXPECT_EQ(e.X[s] + e.Y[s] + e.lettre[s], 0) << "place " << s;
        EXPECT_STREQ(e.valreglette, "ABCDEFG");
        EXPECT_STREQ(e.Best, "H8 CAGE 24");
        EXPECT_STREQ(e.Duree, "00:00:12");
        EXPECT_EQ(historique[1].J, 0);
        EXPECT_STREQ(historique[1].valreglette, "-------");
    }
    // The list still holds the last case of the loop, the refused move.
    EXPECT_STREQ(historique[0].ValNouvReglette, "ABCDEFG"); // refused: the rack is unchanged
    EXPECT_STREQ(historique[0].MotVlx, "coup erroné");
}

TEST(Historique, lesChampsSontCoupesASaLargeurEnCaracteres) {
    nouvelleHistoire();
    historiqueEchange("échange 'ABCDEFGHIJ'", typeEchange, 1, "ABCDEFGHIJKLMNOPQ");
    // Fifteen characters are kept: "échange '" is 9 and ABCDEF 6. The é counts as one although it
    // takes two bytes in UTF-8.
    EXPECT_STREQ(historique[0].MotVlx, "échange 'ABCDEF");
    EXPECT_STREQ(historique[0].LettresRejetees, "ABCDEFGHIJKLMNO");
}

TEST(Historique, motsFormesLitLeMotPrincipalPuisLesMotsCroises) {
    nouvelleHistoire();
    std::memset(vue, 0, sizeof vue);
    // In the down view [column][row]: MoTS across row 8 from column 8 (o a blank, S already
    // there), A above the o, U below the T.
    poser(8, 8, "MoTS");
    vue[9][7] = 'A';
    vue[10][9] = 'U';
    c_historique& e = entreeOuverte();
    e.nbPlaces = 3;
    // The new tiles are on columns 8, 9 and 10. The S on column 11 belongs to the main word
    // without being listed, and M gives no second word because nothing lies above or below it.
    for (int k = 1; k <= 3; ++k) {
        e.X[k] = static_cast<int16_t>(7 + k);
        e.Y[k] = 8;
    }
    motsFormes(vue);
    EXPECT_STREQ(e.valcoup, "MoTS,Ao,TU");
    EXPECT_STREQ(e.MotVlx, "MoTS");
    EXPECT_STREQ(goodMove.mot, "MoTS");

    // A whole row with seven new tiles, each crossing a word of five letters.
    std::memset(vue, 0, sizeof vue);
    // Reuses the same open entry, so the new words must replace the earlier ones and not follow
    // them.
    poser(1, 8, "ABCDEFGHIJKLMNO");
    e.nbPlaces = 7;
    for (int k = 1; k <= 7; ++k) {
        e.X[k] = static_cast<int16_t>(k);
        e.Y[k] = 8;
        poser(k, 6, "VW", false);
        poser(k, 9, "YZ", false);
    }
    motsFormes(vue);
    EXPECT_STREQ(e.MotVlx, "ABCDEFGHIJKLMNO");
    // The list stops at 44 characters: 15 for the main word, 4 times 6 for a comma and a crossing
    // word, then the 5 of ",VWEY". All eight words would need 57.
    EXPECT_STREQ(e.valcoup, "ABCDEFGHIJKLMNO,VWAYZ,VWBYZ,VWCYZ,VWDYZ,VWEY");
    EXPECT_STREQ(goodMove.mot, "ABCDEFGHIJKLMNO");
}

TEST(Historique, comptesReglettesCompteLesDeuxReglettesParIndice) {
    nouvelleHistoire();
    c_historique& e = entreeOuverte();
    copierChamp(e.ValNouvReglette, "EAE?", largeurReglette);
    copierChamp(e.valreglette, "ABC", largeurReglette);
    int16_t apres[nbIndices], avant[nbIndices];
    // Starting from 9 shows that every count is written, including the zeros for letters found in
    // neither rack.
    std::fill(std::begin(apres), std::end(apres), 9);
    std::fill(std::begin(avant), std::end(avant), 9);
    comptesReglettes(apres, avant);
    for (int i = 0; i < nbIndices; ++i) {
        // "EAE?" gives 2 at index 5 for E, and 1 each at index 1 for A and at indiceJoker for the
        // blank.
        const int attenduApres = i == 5 ? 2 : (i == 1 || i == indiceJoker) ? 1 : 0;
        EXPECT_EQ(apres[i], attenduApres) << "indice " << i;
        EXPECT_EQ(avant[i], i >= 1 && i <= 3 ? 1 : 0) << "indice " << i;
    }
}

TEST(Historique, uneCopieRameneHorizA1OuA0) {
    c_historique e;
    e.Horiz = 1;
    e.Pts = 33;
    copierChamp(e.valcoup, "MOT,OS", largeurValcoup);
    c_historique copie(e);
    EXPECT_EQ(copie.Horiz, 1);
    EXPECT_EQ(copie.Pts, 33);
    EXPECT_STREQ(copie.valcoup, "MOT,OS");
    // Any value other than 1 counts as 0, so 5 must not become 1. Assignment is checked here and
    // the copy constructor above; copie held 1 before, so the 0 really comes from the assignment.
    e.Horiz = 5;
    copie = e;
    EXPECT_EQ(copie.Horiz, 0);
}
