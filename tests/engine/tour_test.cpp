#include "engine/tour.h"

#include "tourdetest.h"

#include <gtest/gtest.h>

namespace {

using Tour = AvecTour;

TEST_F(Tour, leTourPasseAuJoueurSuivantEtCompteLesPasses) {
    nommer({{"Ana", niveauHumain}, {"Bob", niveauBon}});
    partie.joueurPrecedent = 0;
    const std::pair<int16_t, int16_t> attendus[] = {{1, 1}, {0, 2}, {1, 3}};
    for (auto [joueur, passes] : attendus) {
        joueurSuivant(true);
        EXPECT_EQ(partie.joueurCourant, joueur);
        EXPECT_EQ(partie.nbPasses, passes);
    }
    joueurSuivant(false);
    EXPECT_EQ(partie.nbPasses, 3);
    EXPECT_EQ(partie.joueurPrecedent, 0);
}

// The turn driver starts a turn when the player changes: a player alone, person or computer,
// has his turn marked to start again.
TEST_F(Tour, unJoueurSeulRejoue) {
    for (int16_t niveau : {niveauHumain, niveauExcellent}) {
        nommer({{"Ana", niveau}});
        partie.joueurPrecedent = 0;
        joueurSuivant(false);
        EXPECT_EQ(partie.joueurCourant, 0);
        EXPECT_EQ(partie.joueurPrecedent, relancerTour);
    }
}

} // namespace
