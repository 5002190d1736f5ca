/*
 * Checks the number generator and the drawing of tiles with a fixed seed and a bag of twelve
 * tiles, so that draws can be compared letter by letter. A test fills the distribution and the bag
 * first, then seeds, then draws: tirage moves tiles out of partie.sac and lowers partie.totalSac.
 * Racks are arrays of counts by letter index, and they are compared as text, which passes through
 * the shared field partie.texteReglette.
 */
#include "engine/globales.h"
#include "engine/hasard.h"
#include "engine/sac.h"
#include "platform/horloge.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>

namespace {
void semer(std::time_t graine) {
    // The seed comes from the clock, so a clock frozen during initHasard fixes the sequence; the
    // frozen clock is removed right after.
    fixerHorloge([graine] { return graine; });
    initHasard();
    fixerHorloge({});
}

// Slot 0 stands for no letter and is left out of the sum, so tests that care about it look at r[0]
// themselves.
int nbLettres(const Reglette& r) {
    return std::accumulate(r + 1, r + nbIndices, 0);
}

std::string texte(const Reglette& r) {
    regletteEnTexte(r);
    return partie.texteReglette;
}

// A bag of 12 tiles: 3 A, 2 B, 4 E, 1 S and 2 blanks; racks of 7.
void petitSac() {
    initGlobales();
    partie.nbLettres = 7;
    partie.distribution[1] = 3;
    partie.distribution[2] = 2;
    partie.distribution[5] = 4;
    partie.distribution[19] = 1;
    partie.distribution[indiceJoker] = 2;
    initSac();
}
} // namespace

TEST(Hasard, uneGraineDonneToujoursLaMemeSuite) {
    semer(1);
    EXPECT_EQ(hasard(), 346);
    semer(0);
    EXPECT_EQ(hasard(), 0);
    EXPECT_EQ(hasard(), 346);
    EXPECT_EQ(hasard(), 130);
}

TEST(Sac, unTirageSemeSeRejoueALIdentiqueJusquAuSacVide) {
    petitSac();
    EXPECT_EQ(partie.totalSac, 12);
    semer(20260305);
    Reglette premier = {}, second = {};
    tirage(premier);
    // Two A, three E and both blanks leave one A, two B, one E and one S: the five letters of the
    // second rack.
    EXPECT_EQ(texte(premier), "AAEEE??");
    EXPECT_EQ(partie.totalSac, 5);
    tirage(premier); // already full: draws nothing
    EXPECT_EQ(partie.totalSac, 5);
    tirage(second); // 7 places, 5 letters left
    EXPECT_EQ(texte(second), "ABBES");
    EXPECT_EQ(partie.totalSac, 0);
    for (int i = 0; i < nbIndices; ++i)
        EXPECT_EQ(partie.sac[i], 0) << "indice " << i;
    Reglette vide = {};
    tirage(vide); // an empty bag draws nothing
    EXPECT_EQ(nbLettres(vide), 0);
}

TEST(Sac, unSacIncoherentNeDebordeNiNeDescendSousZero) {
    petitSac();
    EXPECT_EQ(partie.sac[0], 0);
    partie.distribution[0] = 3; // index 0 is no letter and never enters the bag
    // Leftovers planted in two racks, which initSac must clear.
    partie.regletteRecherche[4] = 2;
    partie.regletteResolution[4] = 2;
    initSac();
    EXPECT_EQ(partie.sac[0], 0);
    EXPECT_EQ(partie.totalSac, 12);
    EXPECT_EQ(partie.regletteRecherche[4] + partie.regletteResolution[4], 0);

    // The bag says 30 letters but holds one S.
    std::fill(std::begin(partie.sac), std::end(partie.sac), 0);
    partie.sac[19] = 1;
    partie.totalSac = 30;
    semer(7);
    Reglette r = {};
    tirage(r);
    EXPECT_LE(nbLettres(r), 1);
    EXPECT_EQ(r[0], 0);
    for (int i = 0; i < nbIndices; ++i)
        EXPECT_LE(partie.sac[i], 1) << "indice " << i;

    Reglette autre = {};
    lettreVersReglette(0, autre);
    lettreVersReglette(5, autre); // no E left
    EXPECT_EQ(nbLettres(autre) + autre[0], 0);
    EXPECT_EQ(partie.sac[5], 0);
}

TEST(Sac, leTexteDUneRegletteRangeLesLettresEtFinitParLesJokers) {
    Reglette r = {};
    EXPECT_EQ(texte(r), "");
    r[5] = 2;
    r[19] = 1;
    r[indiceJoker] = 1;
    EXPECT_EQ(texte(r), "EES?");
    // Twenty A fill the fifteen places, so the E, S and blank behind them drop out.
    r[1] = 20; // the text never holds more than 15 letters
    EXPECT_EQ(texte(r), std::string(15, 'A'));
}

TEST(Sac, indiceLettre) {
    IhmFactice fenetre;
    const struct {
        char c;
        int16_t indice;
    } cas[] = {{'A', 1}, {'Z', 26}, {'?', 27}, {'e', 27}, {'a', 27}, {'z', 27}, {'@', 0}};
    for (const auto& k : cas)
        EXPECT_EQ(indiceLettre(k.c), k.indice) << k.c;
    EXPECT_EQ(indiceLettre('1'), 0);
    // The table left one message, and '1' adds the second.
    ASSERT_EQ(fenetre.messages.size(), 2u);
    EXPECT_EQ(fenetre.messages[1], "pb avec indiceLettre: !1!");
}
