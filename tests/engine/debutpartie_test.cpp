// The deal of a new game: the players duplicate mode admits, who starts, the blanks of the joker
// variant, the racks, the timer and the first search.

#include "engine/debutpartie.h"

#include "engine/etatpartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/saisiedp.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using DebutPartie = AvecTour;
using Joueurs = std::vector<std::pair<std::string, int16_t>>;

TEST_F(DebutPartie, leModeDuplicateVeutUnePersonnePuisLOrdinateur) {
    const std::string refus = "Pour le moment, en mode duplicate, il faut:\n - 1er joueur: "
                              "humain\n - 2nd joueur: géré par l'ordinateur";
    struct Cas {
        bool duplicate;
        Joueurs joueurs;
        bool admis;
    };
    const Cas cas[] = {
        {true, {{"Ana", niveauHumain}, {"Ordi", niveauBon}}, true},
        {true, {{"Ordi", niveauBon}, {"Ana", niveauHumain}}, false},
        {true, {{"Ana", niveauHumain}, {"Bob", niveauHumain}}, false},
        {true, {{"Ana", niveauHumain}}, false},
        {false, {{"Ordi", niveauBon}}, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.joueurs.front().first + std::to_string(c.joueurs.size()));
        partie.duplicate = c.duplicate;
        nommer(c.joueurs);
        fenetre.messages.clear();
        EXPECT_EQ(joueursAdmis(), c.admis);
        EXPECT_EQ(partie.partieEnCours, c.admis);
        EXPECT_EQ(fenetre.messages,
                  c.admis ? std::vector<std::string>{} : std::vector<std::string>{refus});
    }
}

TEST_F(DebutPartie, quiCommenceEstDitEtLaPersonneAUneRechercheDesLaDonne) {
    const char* const textes[] = {"Le premier joueur commence", "Le deuxième joueur commence",
                                  "Le troisième joueur commence"};
    commencerAvec({{"Ana", niveauHumain}, {"Bob", niveauHumain}, {"Cid", niveauHumain}});
    ASSERT_EQ(fenetre.messages.size(), 1u);
    EXPECT_EQ(fenetre.messages[0], textes[partie.joueurCourant]);
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(texteDe(j).size(), 7u) << j;
    EXPECT_EQ(texteChamp(entreeOuverte().valreglette), texteDe(partie.joueurCourant));
    EXPECT_FALSE(std::string(texteChamp(entreeOuverte().Best)).empty()); // the search ran
    EXPECT_TRUE(fenetre.minuterieActive);
    EXPECT_EQ(fenetre.compter("activerMenusTour:1"), 1);
    EXPECT_EQ(fenetre.compter("activerSauverRecap:1"), 1);
    EXPECT_FALSE(partie.affLetOrdi);
    ASSERT_NO_FATAL_FAILURE(verifierEtat());
}

// Every player's blank leaves the bag before any rack is drawn: no rack draws another's.
TEST_F(DebutPartie, enVarianteJokerLesBlancsSortentAvantLesTirages) {
    std::fill(std::begin(partie.distribution), std::end(partie.distribution), 0);
    partie.distribution[1] = 5;
    partie.distribution[indiceJoker] = 2;
    partie.joker = true;
    reinitialiserEtatPartie();
    commencerAvec({{"Ordi 1", niveauBon}, {"Ordi 2", niveauBon}});
    EXPECT_EQ(texteDe(0), "AAAAA?");
    EXPECT_EQ(texteDe(1), "?");
    EXPECT_EQ(partie.totalSac, 0);
    EXPECT_EQ(partie.sac[indiceJoker], 0);
    EXPECT_TRUE(partie.affLetOrdi); // nobody to hide the computers' letters from
}

TEST_F(DebutPartie, enDuplicateLaPersonneJoueSeuleSurLeTirageCommun) {
    partie.duplicate = true;
    topsTour.push_back(saisieDP{});
    saisiesHumain.push_back(saisieDP{});
    coupsRetenus.push_back(saisieDP{});
    commencerAvec({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    EXPECT_EQ(partie.nbJoueurs, 1);
    EXPECT_EQ(partie.nbJoueursSaisis, 1);
    EXPECT_EQ(partie.joueurCourant, 0);
    EXPECT_TRUE(fenetre.messages.empty()); // nobody is told who starts
    EXPECT_EQ(fenetre.compter("afficherNomJoueur:"), 1);
    EXPECT_EQ(fenetre.compter("activerSauverRecap:0"), 1);
    EXPECT_EQ(texteDe(0).size(), 7u);
    EXPECT_EQ(texteDe(1), "");
    // The lists start empty; the turn's search (and its top) waits for the first tick.
    EXPECT_TRUE(topsTour.empty());
    EXPECT_TRUE(saisiesHumain.empty());
    EXPECT_TRUE(coupsRetenus.empty());
}

} // namespace
