#include "engine/echange.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/tour.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

class Echange : public AvecTour {
protected:
    void SetUp() override {
        AvecTour::SetUp();
        nommer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
        donner(0, "ABCDEF?");
        donner(1, "AGHIJKL");
        // The bag: only the letters given here.
        std::fill(std::begin(partie.sac), std::end(partie.sac), 0);
        partie.totalSac = 0;
        copierChamp(entreeOuverte().valreglette, texteDe(0), largeurReglette);
        fenetre.appels.clear();
    }

    void remplirSac(const std::string& lettres) {
        for (char c : lettres) {
            ++partie.sac[indiceLettre(c)];
            ++partie.totalSac;
        }
    }
};

TEST_F(Echange, toutesLesLettresContreLeSacEntier) {
    remplirSac("EEEEEEE");
    partie.nbPasses = 1;
    fenetre.saisies = {"abcdef?"};
    echangerLettres();

    EXPECT_EQ(texteDe(0), "EEEEEEE");
    std::string sac;
    for (int i = 1; i < nbIndices; ++i)
        sac.append(partie.sac[i], i == indiceJoker ? '?' : static_cast<char>('A' + i - 1));
    EXPECT_EQ(sac, "ABCDEF?");
    EXPECT_EQ(partie.totalSac, 7);
    EXPECT_EQ(partie.nbPasses, 0);
    EXPECT_EQ(partie.joueurCourant, 1);
    EXPECT_EQ(lignesLST(), std::vector<std::string>{"échange ABCDEF?"});
    EXPECT_EQ(grilleLST.lignes[1][6], "ABCDEF?");

    ASSERT_EQ(historique.size(), 2u);
    const c_historique& e = historique[0];
    EXPECT_EQ(e.Type, typeEchange);
    EXPECT_EQ(e.J, 1);
    EXPECT_STREQ(e.LettresRejetees, "ABCDEF?");
    EXPECT_STREQ(e.MotVlx, "échange 'ABCDEF");
    EXPECT_STREQ(e.valreglette, "ABCDEF?");
    EXPECT_STREQ(e.ValNouvReglette, "EEEEEEE");
    EXPECT_EQ(partie.nbHistorique, 2);
}

TEST_F(Echange, lesLettresRenduesNeRevenentPasAuMemeTirage) {
    remplirSac("XXXXXXX");
    fenetre.saisies = {"Ab"};
    echangerLettres();
    EXPECT_EQ(texteDe(0), "CDEFXX?");
    EXPECT_EQ(partie.sac[1], 1);
    EXPECT_EQ(partie.sac[2], 1);
    EXPECT_EQ(partie.totalSac, 7);
}

TEST_F(Echange, lesRefusNeChangentRien) {
    struct Cas {
        std::string sac;
        std::vector<std::string> saisies; // none: the box is cancelled
        std::string message;
    };
    const Cas cas[] = {
        {"EEEEEE", {"A"}, "Il reste moins de 7 lettres à tirer,\nl'échange est donc impossible"},
        {"EEEEEEE", {}, "Il faut saisir au moins une lettre"},
        {"EEEEEEE", {""}, "Il faut saisir au moins une lettre"},
        {"EEEEEEE", {"BAA"}, "'A' est erronée\nCe choix est abandonné !"},
        {"EEEEEEE", {"a?z"}, "'Z' est erronée\nCe choix est abandonné !"},
    };
    for (const Cas& c : cas) {
        SetUp();
        remplirSac(c.sac);
        fenetre.saisies = {c.saisies.begin(), c.saisies.end()};
        echangerLettres();
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(texteDe(0), "ABCDEF?");
        EXPECT_EQ(partie.totalSac, static_cast<int16_t>(c.sac.size()));
        EXPECT_EQ(partie.joueurCourant, 0);
        EXPECT_EQ(historique.size(), 1u);
        EXPECT_EQ(lignesLST(), std::vector<std::string>{""});
        TearDown();
    }
}

// The clock runs out while the box is open: the turn passes, and the answer typed for it
// exchanges nothing, on no one's rack.
TEST_F(Echange, uneFinDeTourPendantLaQuestionAbandonneLEchange) {
    remplirSac("EEEEEEE");
    fenetre.saisies = {"A"};
    fenetre.pendantModal = [] {
        historiquePasse("passe", typePasse, partie.joueurCourant + 1);
        joueurSuivant(true);
    };
    echangerLettres();
    fenetre.pendantModal = nullptr;
    EXPECT_EQ(texteDe(0), "ABCDEF?");
    EXPECT_EQ(texteDe(1), "AGHIJKL");
    EXPECT_EQ(partie.totalSac, 7);
    EXPECT_EQ(partie.joueurCourant, 1);
    EXPECT_TRUE(fenetre.messages.empty());
}

// What an undo restores.
struct Etat {
    Vue h, v;
    uint8_t sac[nbIndices];
    int16_t totalSac;
    uint8_t reglettes[maxJoueurs][nbIndices];
    int16_t scores[maxJoueurs];
    std::size_t entrees;
    std::size_t lignes;
};

Etat photographier() {
    Etat e;
    std::memcpy(e.h, dicoPartie.plateauH, sizeof e.h);
    std::memcpy(e.v, dicoPartie.plateauV, sizeof e.v);
    std::memcpy(e.sac, partie.sac, sizeof e.sac);
    e.totalSac = partie.totalSac;
    std::memcpy(e.reglettes, partie.reglettes, sizeof e.reglettes);
    std::memcpy(e.scores, partie.joueurs.scores, sizeof e.scores);
    e.entrees = historique.size();
    e.lignes = grilleLST.lignes.size();
    return e;
}

void comparer(const Etat& a, const Etat& b) {
    EXPECT_EQ(std::memcmp(a.h, b.h, sizeof a.h), 0);
    EXPECT_EQ(std::memcmp(a.v, b.v, sizeof a.v), 0);
    EXPECT_EQ(std::memcmp(a.sac, b.sac, sizeof a.sac), 0);
    EXPECT_EQ(a.totalSac, b.totalSac);
    EXPECT_EQ(std::memcmp(a.reglettes, b.reglettes, sizeof a.reglettes), 0);
    EXPECT_EQ(std::memcmp(a.scores, b.scores, sizeof a.scores), 0);
    EXPECT_EQ(a.entrees, b.entrees);
    EXPECT_EQ(a.lignes, b.lignes);
}

class Annulation : public AvecReglesParDefaut {
protected:
    void SetUp() override {
        AvecReglesParDefaut::SetUp();
        chargerRegles(false);
        semer(51);
    }

    void commencer(const std::vector<std::pair<std::string, int16_t>>& joueurs) {
        commencerPartie(joueurs);
        partie.joueurCourant = 0;
        tic(fenetre);
    }
    // The person whose turn runs plays the best move; the next turn starts.
    void jouer() {
        jouerSolutionCommeUnePersonne(fenetre);
        tic(fenetre);
    }
    // After the undo: that player's turn starts again, the history ends with an open entry.
    void annuler(int16_t joueur) {
        revenirEnArriere();
        EXPECT_EQ(partie.joueurCourant, joueur);
        EXPECT_EQ(partie.joueurPrecedent, relancerTour);
        EXPECT_FALSE(partie.retourEnCours);
        EXPECT_EQ(partie.nbHistorique, static_cast<int16_t>(historique.size()));
        EXPECT_EQ(historique.back().J, 0);
        verifierEtat();
    }
};

// Two persons: the undo takes back the other person's last turn only.
TEST_F(Annulation, entreDeuxPersonnesLeDernierTour) {
    commencer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
    jouer();
    jouer();
    const Etat avant = photographier();
    jouer();
    annuler(0);
    comparer(avant, photographier());
    tic(fenetre); // Ana's turn again: her rack of before, in the history
    EXPECT_EQ(texteChamp(entreeOuverte().valreglette), texteDe(0));
}

// Against the computer: its move and the person's turn before it.
TEST_F(Annulation, contreLOrdinateurSonCoupEtLeTourDAvant) {
    commencer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    jouer(); // the computer replies within the tick
    tic(fenetre);
    const Etat avant = photographier();
    jouer();
    tic(fenetre);
    ASSERT_EQ(historique.size(), 5u);
    annuler(0);
    comparer(avant, photographier());
}

// The first turn stays: only the computer's reply goes, and its turn starts again.
TEST_F(Annulation, lePremierTourResteEtLOrdinateurRejoue) {
    commencer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    jouerSolutionCommeUnePersonne(fenetre);
    const Etat avant = photographier();
    tic(fenetre); // the computer's move
    tic(fenetre); // Ana's turn
    annuler(1);
    comparer(avant, photographier());
    tic(fenetre);
    EXPECT_EQ(historique.size(), 3u);
    EXPECT_EQ(historique[1].J, 2);
}

TEST_F(Annulation, unEchangeRendSesLettres) {
    commencer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    jouer();
    tic(fenetre);
    const Etat avant = photographier();
    fenetre.saisies = {texteDe(0).substr(0, 3)};
    echangerLettres();
    ASSERT_EQ(historique[historique.size() - 2].Type, typeEchange);
    tic(fenetre);
    tic(fenetre);
    annuler(0);
    comparer(avant, photographier());
}

// A pass taken back no longer counts among the turns without a move.
TEST_F(Annulation, unePasseRepriseNeComptePlus) {
    commencer({{"Ana", niveauHumain}, {"Bob", niveauHumain}, {"Cid", niveauHumain}});
    jouer();
    passer();
    tic(fenetre);
    passer();
    tic(fenetre);
    ASSERT_EQ(partie.nbPasses, 2);
    annuler(2);
    EXPECT_EQ(partie.nbPasses, 1);
    annuler(1);
    EXPECT_EQ(partie.nbPasses, 0);
}

TEST_F(Annulation, rienSansPersonneNiAvantLeDeuxiemeTour) {
    commencer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
    jouer();
    const Etat unTour = photographier();
    revenirEnArriere();
    comparer(unTour, photographier());
    EXPECT_EQ(partie.joueurCourant, 1);

    jouer();
    partie.sansHumain = true;
    const Etat deuxTours = photographier();
    revenirEnArriere();
    comparer(deuxTours, photographier());
}

} // namespace
