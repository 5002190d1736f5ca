#include "engine/tour.h"

#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/reglages.h"
#include "plateaudetest.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// The computer's rack, and a bag of the given letters only.
void preparerOrdinateur(const std::string& reglette, const std::string& sac) {
    std::fill(std::begin(partie.sac), std::end(partie.sac), 0);
    partie.totalSac = 0;
    for (char c : reglette)
        ++partie.reglettes[partie.joueurCourant][indiceLettre(c)];
    for (char c : sac) {
        ++partie.sac[indiceLettre(c)];
        ++partie.totalSac;
    }
    actualiserReglettes();
}

TEST_F(Tour, unOrdinateurQuiNePeutRienJouerPasseSansTrace) {
    nommer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    partie.joueurCourant = 1;
    preparerOrdinateur("ZZ", "A");
    coupOrdinateur();
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Ordi ne peut rien jouer"});
    EXPECT_EQ(partie.nbPasses, 1);
    EXPECT_EQ(texteDe(1), "ZZ");
    EXPECT_EQ(partie.joueurs.scores[1], 0);
    EXPECT_EQ(historique.size(), 1u);
    EXPECT_EQ(lignesLST(), std::vector<std::string>{""});
}

// A person sees the computer's move once it is played; with no person playing, the skin's
// queOrdi option announces each move before it is shown, and nothing is shown without it.
TEST_F(Tour, lesBoitesDuCoupDeLOrdinateur) {
    struct Cas {
        int16_t adversaire;
        bool avecQueOrdi;
        std::string message; // "%" stands for the position of the move
    };
    const Cas cas[] = {
        {niveauHumain, false, "Ordi fait 22 pts avec 'BAS' en (%)"},
        {niveauHumain, true, "Ordi fait 22 pts avec 'BAS' en (%)"},
        {niveauBon, true, "Vous pouvez valider ce message pour voir la solution"},
        {niveauBon, false, ""},
    };
    for (const Cas& c : cas) {
        SetUp();
        nommer({{"Ana", c.adversaire}, {"Ordi", niveauExcellent}});
        queOrdi = c.avecQueOrdi;
        partie.joueurCourant = 1;
        partie.nbPasses = 1;
        preparerOrdinateur("BAS", "");
        coupOrdinateur();
        std::string attendu = c.message;
        if (const auto p = attendu.find('%'); p != std::string::npos)
            attendu.replace(p, 1, goodMove.textePosition);
        EXPECT_EQ(fenetre.messages,
                  attendu.empty() ? std::vector<std::string>{} : std::vector<std::string>{attendu});
        EXPECT_EQ(partie.joueurs.scores[1], 22);
        EXPECT_EQ(partie.nbPasses, 0);
        ASSERT_EQ(historique.size(), 2u);
        EXPECT_EQ(historique[0].J, 2);
        EXPECT_STREQ(historique[0].valreglette, "ABS");
        EXPECT_STREQ(historique[0].ValNouvReglette, "");
        // An emptied rack, the bag empty: the rack text is all zeros, the end of the game.
        EXPECT_TRUE(std::all_of(std::begin(partie.joueurs.reglettesTexte[1]),
                                std::end(partie.joueurs.reglettesTexte[1]),
                                [](char l) { return l == 0; }));
        EXPECT_EQ(partie.tablesRecords.coupsOrdinateur[0].score, 22);
        TearDown();
    }
}

// Joker variant: the computer's blank laid as E stays on its rack for an E of the bag, else for
// a blank of the bag; with neither the rack's blank is spent.
TEST_F(Tour, varianteJokerLOrdinateurGardeSonBlanc) {
    struct Cas {
        std::string sac;
        std::string reglette; // after the move and the draw
    };
    const Cas cas[] = {{"E", "?"}, {"?", "?"}, {"A", "A"}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.sac);
        SetUp();
        nommer({{"Ordi", niveauExcellent}, {"Ordi 2", niveauExcellent}});
        partie.joker = true;
        poserMot(dicoPartie, 8, 7, 'H', "CAS");
        preparerOrdinateur("?", c.sac);
        coupOrdinateur();
        EXPECT_EQ(dicoPartie.plateauH[8][10], 'e');
        EXPECT_EQ(texteDe(0), c.reglette);
        EXPECT_EQ(partie.totalSac, 0);
        EXPECT_EQ(std::count(std::begin(partie.sac), std::end(partie.sac), 0), nbIndices);
        TearDown();
    }
}

} // namespace
