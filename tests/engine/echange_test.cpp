#include "engine/echange.h"

#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/tour.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class Echange : public AvecTour {
protected:
    void SetUp() override {
        AvecTour::SetUp();
        jouer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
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

} // namespace
