// Duplicate turns: the check of a typed entry and its verdicts, the close of a turn with the
// top, the time-out, and whole duplicate games with scripted entries.

#include "engine/duplicate.h"
#include "engine/pilote.h"
#include "engine/reglages.h"

#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/saisiedp.h"
#include "engine/tour.h"
#include "engine/verifcoup.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <numeric>
#include <random>

namespace {

// One person against the second player's top, on the small list (values: A 1 ... Z 26, no
// bonus squares, start H8); the common draw is given by each test.
class Duplicate : public AvecTour {
protected:
    void SetUp() override {
        AvecTour::SetUp();
        partie.duplicate = true;
        nommer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
        partie.nbJoueurs = 1;
        partie.joueurCourant = 0;
        partie.joueurPrecedent = relancerTour;
        ihm().activerMinuterie(true);
    }

    // A new turn on this draw: the turn driver's start, its search and its top.
    void tour(const std::string& lettres) {
        donner(0, lettres);
        tic();
    }

    static void saisir(const std::string& position, const std::string& mot, int16_t valeur) {
        saisieDP s;
        s.setPosition(position);
        s.setCoup(mot);
        s.setValeur(valeur);
        saisiesHumain.push_back(s);
        verifierSaisieDuplicate();
    }

    static std::string ligne(int r) {
        std::string texte;
        for (int c = 1; c <= partie.dimension; ++c)
            texte += dicoPartie.plateauH[r][c] ? static_cast<char>(dicoPartie.plateauH[r][c]) : '.';
        return texte;
    }

    static void listesAlignees() {
        ASSERT_EQ(topsTour.size(), saisiesHumain.size());
        ASSERT_EQ(coupsRetenus.size(), saisiesHumain.size());
    }
};

const std::string ligneTas = ".......TAS.....";

TEST_F(Duplicate, chaqueRefusDonneSonVerdictEtLeTopEstJoue) {
    struct Cas {
        std::string position, mot;
        int16_t valeur;
        std::string verdict;
    };
    // Draw ABCESTZ: the top is TAS in H8 for 40.
    const Cas cas[] = {
        {"Z9", "TAS", 40, "Position erronée"},
        {"H8", "TA1", 21, "Votre mot ne peut contenir que des lettres et des '?'"},
        {"H8", "TAé", 21, "Votre mot ne peut contenir que des lettres et des '?'"},
        {"H14", "BASE", 27, "Vous dépassez du plateau de jeu"},
        {"H15", std::string(40000, 'A'), 1, "Vous dépassez du plateau de jeu"},
        {"15O", std::string(40000, 'A'), 1, "Vous dépassez du plateau de jeu"},
        {"H8", "ZOO", 56, "Vous ne pouvez jouer la lettre 'O'"},
        {"H8", "T", 20, "Pour le premier coup, il faut jouer au moins 2 lettres"},
        {"A1", "TAS", 40, "Pour le premier coup, il faut passer par le centre"},
        {"H8", "SAC", 23, "Le mot joué (ou un mot de raccord) est erroné"},
        {"H8", "CASE", 30, "Votre valeur indiquée est erronée"},
        {"H8", "TAS", 41, "Votre valeur indiquée est erronée"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.position + " " + c.mot.substr(0, 20));
        SetUp();
        tour("ABCESTZ");
        ASSERT_EQ(topsTour.size(), 1u);
        ASSERT_EQ(topsTour[0].valeur, 40);
        saisir(c.position, c.mot, c.valeur);
        const saisieDP& s = saisiesHumain.back();
        EXPECT_EQ(s.position, c.position + "|" + c.mot + "|" + std::to_string(c.valeur));
        EXPECT_EQ(s.coup, c.verdict);
        EXPECT_EQ(s.valeur, 0);
        // The entry's tiles went back before the top was played from the same draw.
        EXPECT_EQ(ligne(8), ligneTas);
        EXPECT_EQ(ligne(7), std::string(15, '.'));
        EXPECT_EQ(partie.joueurs.scores[0], 0);
        EXPECT_EQ(partie.joueurs.scores[1], 40);
        EXPECT_EQ(coupsRetenus.back().coup, "TAS");
        EXPECT_EQ(partie.joueurPrecedent, relancerTour);
        EXPECT_EQ(partie.nbPasses, 0);
        EXPECT_EQ(historique.size(), 2u);
        ASSERT_NO_FATAL_FAILURE(listesAlignees());
        ASSERT_NO_FATAL_FAILURE(verifierEtat());
    }
}

TEST_F(Duplicate, lesRefusDUnSecondCoup) {
    tour("ABCESTZ");
    saisir("H8", "TAS", 40);
    ASSERT_EQ(ligne(8), ligneTas);
    tour("AABT");
    saisir("A1", "AB", 3);
    EXPECT_EQ(saisiesHumain.back().coup, "Votre mot doit en toucher un existant");
    saisir("H8", "TAS", 40); // every letter on a filled square: no tile
    EXPECT_EQ(saisiesHumain.back().coup, "Votre mot doit en toucher un existant");
    ASSERT_NO_FATAL_FAILURE(listesAlignees());
}

// A gap in the span and an empty start square can only come from tiles laid otherwise than by
// a typed entry: the evaluation still tells them.
TEST_F(Duplicate, uneEtendueTroueeEtUnDepartVide) {
    donner(0, "ABAB");
    goodMove.sens = 'H';
    poserCoup(2, 2, 'H', "AB");
    EXPECT_EQ(evaluerSaisieDuplicate(), departVide);
    reprendreLettres();
    poserCoup(8, 8, 'H', "A");
    poserCoup(10, 8, 'H', "B", 1);
    EXPECT_EQ(evaluerSaisieDuplicate(), motDiscontinu);
}

TEST_F(Duplicate, uneSaisieAuMoinsEgaleAuTopEstJoueeEtComptee) {
    tour("ABCESTZ");
    saisir("H8", "TAS", 40);
    EXPECT_EQ(saisiesHumain.back().coup, "TAS"); // as typed
    EXPECT_EQ(coupsRetenus.back().position, "H8");
    EXPECT_EQ(coupsRetenus.back().tirage, topsTour.back().tirage);
    EXPECT_EQ(partie.joueurs.scores[0], 40);
    EXPECT_EQ(partie.joueurs.scores[1], 40);
    EXPECT_EQ(ligne(8), ligneTas);
    // BCEZ and the next draw.
    EXPECT_EQ(texteDe(0).size(), 7u);
    EXPECT_EQ(historique.size(), 2u);
    EXPECT_EQ(historique[0].ValNouvReglette, texteDe(0));
    EXPECT_EQ(historique[1].valreglette, texteDe(0));
    EXPECT_EQ(historique[0].X[1], 0); // a duplicate entry notes no tile coordinates
    EXPECT_TRUE(std::all_of(std::begin(partie.colonnesPosees), std::end(partie.colonnesPosees),
                            [](int16_t c) { return c == 0; }));
    ASSERT_NO_FATAL_FAILURE(verifierEtat());

    // The next entry starts from empty slots: the second turn's top typed as it stands.
    tour("");
    const saisieDP top = topsTour.back();
    saisir(top.position, top.coup, top.valeur);
    EXPECT_EQ(saisiesHumain.back().coup, top.coup);
    EXPECT_EQ(partie.joueurs.scores[0], 40 + top.valeur);
    EXPECT_EQ(partie.joueurs.scores[1], 40 + top.valeur);
    ASSERT_NO_FATAL_FAILURE(listesAlignees());
    ASSERT_NO_FATAL_FAILURE(verifierEtat());
}

TEST_F(Duplicate, uneSaisieJusteSousLeTopCompteSaValeurEtLeTopEstJoue) {
    tour("ABCESTZ");
    saisir("H8", "CASE", 28);
    const saisieDP& s = saisiesHumain.back();
    EXPECT_EQ(s.position, "H8");
    EXPECT_EQ(s.coup, "CASE");
    EXPECT_EQ(s.valeur, 28);
    EXPECT_EQ(partie.joueurs.scores[0], 28);
    EXPECT_EQ(partie.joueurs.scores[1], 40);
    EXPECT_EQ(coupsRetenus.back().coup, "TAS");
    EXPECT_EQ(ligne(8), ligneTas);
    ASSERT_NO_FATAL_FAILURE(verifierEtat());
}

TEST_F(Duplicate, lesJokers) {
    struct Cas {
        std::string tirage, mot;
        std::vector<std::string> reponses;
        int questions;
        std::string verdict; // empty: accepted
    };
    const Cas cas[] = {
        // A typed '?': asked until the answer starts with a letter.
        {"?BCESTZ", "T?S", {"", "7", "a"}, 3, ""},
        // A letter the draw lacks becomes its blank, without a question.
        {"?BCESTZ", "TAS", {}, 0, ""},
        {"?BCESTZ", "??S", {"a"}, 1, "Vous ne pouvez jouer la lettre '?'"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot);
        SetUp();
        tour(c.tirage);
        ASSERT_EQ(topsTour.back().valeur, 39); // the blank scores 0
        fenetre.saisies.assign(c.reponses.begin(), c.reponses.end());
        fenetre.appels.clear();
        saisir("H8", c.mot, 39);
        EXPECT_EQ(fenetre.compter("saisirTexte"), c.questions);
        EXPECT_EQ(saisiesHumain.back().coup, c.verdict.empty() ? c.mot : c.verdict);
        EXPECT_EQ(partie.joueurs.scores[0], c.verdict.empty() ? 39 : 0);
        EXPECT_EQ(ligne(8), ".......TaS.....");
        ASSERT_NO_FATAL_FAILURE(verifierEtat());
    }
}

TEST_F(Duplicate, leTempsEcouleFermeLeTourSansRienReprendre) {
    tour("ABCESTZ");
    finTourTempsEcoule();
    const saisieDP& s = saisiesHumain.back();
    EXPECT_EQ(s.position, "||0");
    EXPECT_EQ(s.coup, "Temps écoulé");
    EXPECT_EQ(s.valeur, 0);
    EXPECT_FALSE(tempsEcoule);
    EXPECT_EQ(partie.joueurs.scores[0], 0);
    EXPECT_EQ(partie.joueurs.scores[1], 40);
    EXPECT_EQ(ligne(8), ligneTas);
    ASSERT_NO_FATAL_FAILURE(listesAlignees());
    ASSERT_NO_FATAL_FAILURE(verifierEtat());
}

// The clock runs out inside a tick: what is being typed is dropped, the turn closes with its top
// and "Temps écoulé", and only the next tick starts the next turn, from the full limit.
TEST_F(Duplicate, auBoutDuTempsLeTicFermeLeTour) {
    partie.chronoActif = true;
    partie.joueurs.chronos[0] = 2;
    tour("ABCESTZ");
    EXPECT_EQ(partie.secondesRestantes, 3);
    tic();
    tic();
    EXPECT_EQ(partie.secondesRestantes, 1);
    ASSERT_TRUE(saisiesHumain.empty());
    fenetre.appels.clear();
    tic();
    EXPECT_EQ(fenetre.compter("abandonnerSaisie"), 1);
    ASSERT_EQ(saisiesHumain.size(), 1u);
    EXPECT_EQ(saisiesHumain.back().coup, "Temps écoulé");
    EXPECT_EQ(ligne(8), ligneTas);
    EXPECT_EQ(partie.joueurs.scores[1], 40);
    EXPECT_EQ(topsTour.size(), 1u);
    EXPECT_FALSE(chronoEnMarche);
    tic();
    EXPECT_EQ(topsTour.size(), 2u);
    EXPECT_EQ(partie.secondesRestantes, 3);
    EXPECT_TRUE(chronoEnMarche);
}

TEST_F(Duplicate, unTourSansTopNeJoueNiNeCompareRien) {
    tour("ABCESTZ");
    saisir("H8", "TAS", 40);
    // The second turn's search found nothing: no top of its own, and TAS's 40 is not its top.
    donner(0, "A");
    saisir("8G", "AT", 21);
    ASSERT_NO_FATAL_FAILURE(listesAlignees());
    EXPECT_EQ(topsTour[1].valeur, 0);
    EXPECT_EQ(coupsRetenus[1].coup, "AT");
    EXPECT_EQ(partie.joueurs.scores[0], 61);
    EXPECT_EQ(partie.joueurs.scores[1], 40);

    // A draw of which nothing can be played ends the game instead of coming back for ever.
    std::fill(std::begin(partie.reglettes[0]), std::end(partie.reglettes[0]), 0);
    partie.totalSac = 0;
    std::fill(std::begin(partie.sac), std::end(partie.sac), 0);
    partie.reglettes[0][26] = 2; // ZZ: no word
    actualiserReglettes();
    tic();
    ASSERT_TRUE(partie.partieEnCours);
    EXPECT_EQ(topsTour.size(), 2u);
    saisir("8G", "ZZ", 52);
    ASSERT_NO_FATAL_FAILURE(listesAlignees());
    EXPECT_EQ(partie.joueurs.scores[1], 40);
    tic();
    EXPECT_FALSE(partie.partieEnCours);
}

} // namespace
