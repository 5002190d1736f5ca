// What the distribution window shows of each letter.

#include "engine/distribution.h"
#include "engine/globales.h"
#include "engine/partie.h"

#include <gtest/gtest.h>

namespace {

// The column index k counts from 0 while the arrays of partie count from 1: k 0 reads index 1 (A)
// and k 25 reads index 26 (Z). The column after Z, k 26, is the blank, read at indiceJoker and
// shown as '*'.
TEST(Distribution, lettresNombresValeursEtRestants) {
    initGlobales();
    partie.distribution[1] = 9;
    partie.valeurs[1] = 1;
    partie.sac[1] = 0;
    partie.distribution[indiceJoker] = 2;
    partie.valeurs[indiceJoker] = 0;
    partie.sac[indiceJoker] = 1;
    partie.distribution[26] = 1;
    partie.valeurs[26] = 10;
    partie.sac[26] = 1;
    struct Cas {
        int k;
        bool restants;
        ColonneDistribution attendu;
    };
    const Cas cas[] = {
        {0, false, {"A", "9", "1", ""}},   {0, true, {"A", "9", "1", "0"}},
        {25, true, {"Z", "1", "10", "1"}}, {26, false, {"*", "2", "0", ""}},
        {26, true, {"*", "2", "0", "1"}},
    };
    for (const Cas& c : cas) {
        // With the flag off the last field is empty; with it on, a used-up letter shows "0".
        partie.affNbLetRest = c.restants;
        const ColonneDistribution d = colonneDistribution(c.k);
        EXPECT_EQ(d.lettre, c.attendu.lettre) << c.k;
        EXPECT_EQ(d.nombre, c.attendu.nombre) << c.k;
        EXPECT_EQ(d.valeur, c.attendu.valeur) << c.k;
        EXPECT_EQ(d.restant, c.attendu.restant) << c.k << " " << c.restants;
    }
    // partie is global, so the values set here must not outlive the test.
    initGlobales();
}

} // namespace
