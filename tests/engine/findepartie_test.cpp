#include "engine/findepartie.h"

#include "engine/lst.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

namespace {

struct Joueur {
    std::string nom;
    int16_t score;
    std::string reglette; // '?' a blank; a letter is worth its rank ('A' 1 ... 'Z' 26)
};

class FinDePartie : public AvecTour {
protected:
    void preparer(const std::vector<Joueur>& joueurs, int16_t niveau = niveauHumain) {
        std::vector<std::pair<std::string, int16_t>> noms;
        for (const Joueur& j : joueurs)
            noms.emplace_back(j.nom, niveau);
        nommer(noms);
        partie.partieEnCours = false; // the turn driver's end: no question
        for (std::size_t i = 0; i < joueurs.size(); ++i) {
            partie.joueurs.scores[i] = joueurs[i].score;
            donner(static_cast<int>(i), joueurs[i].reglette);
        }
        fenetre.appels.clear();
    }

    std::vector<int16_t> scores() const {
        return {partie.joueurs.scores, partie.joueurs.scores + partie.nbJoueurs};
    }
};

TEST_F(FinDePartie, lesLettresRestantesPassentAuPremierQuiAVideSaReglette) {
    struct Cas {
        std::vector<Joueur> joueurs;
        std::vector<int16_t> finals;
        std::vector<std::string> lignes;
    };
    const Cas cas[] = {
        // The first empties his rack; a blank costs nothing.
        {{{"Ana", 30, ""}, {"Bob", 20, "CD?"}},
         {37, 13},
         {"Réajustement des scores", "j1  +7 ->  37 pts", "j2  -7 ->  13 pts"}},
        // Ended by turns without a move: everyone loses, nobody gains.
        {{{"Ana", 30, "A"}, {"Bob", 20, "B"}},
         {29, 18},
         {"Réajustement des scores", "j1  -1 ->  29 pts", "j2  -2 ->  18 pts"}},
        // Only the first empty rack gains; a second one keeps its score.
        {{{"Ana", 5, "Z"}, {"Bob", 4, ""}, {"Cid", 3, ""}},
         {-21, 30, 3},
         {"Réajustement des scores", "j1 -26 -> -21 pts", "j2 +26 ->  30 pts",
          "j3  +0 ->   3 pts"}},
        // Alone, an empty rack gains nothing.
        {{{"Ana", 12, "BB"}}, {8}, {"Réajustement des scores", "j1  -4 ->   8 pts"}},
    };
    for (const Cas& c : cas) {
        SetUp();
        preparer(c.joueurs);
        finDePartie();
        EXPECT_EQ(scores(), c.finals);
        EXPECT_EQ(lignesLST(), c.lignes);
        for (int i = 0; i < maxJoueurs; ++i)
            EXPECT_EQ(partie.joueurs.resultats[i].score, partie.joueurs.scores[i]);
        EXPECT_EQ(fenetre.compter("activerMinuterie:0"), 1);
        EXPECT_EQ(fenetre.compter("activerMenusTour:0"), 1);
        EXPECT_FALSE(partie.partieEnCours);
        TearDown();
    }
}

TEST_F(FinDePartie, leVainqueurOuLesJoueursALEgalite) {
    struct Cas {
        std::vector<Joueur> joueurs;
        std::string texte;
    };
    const Cas cas[] = {
        {{{"Ana", 30, "A"}, {"Bob", 20, "B"}}, "Le vainqueur est: Ana"},
        {{{"Ana", 5, "?"}, {"Bob", 5, "?"}}, "Match nul entre: Ana et Bob"},
        // Ana and Bob led together before: the three who tie share the game.
        {{{"Ana", 10, "A"}, {"Bob", 10, "A"}, {"Cid", 9, "?"}}, "Match nul entre: Ana, Bob et Cid"},
        // Tied after, but Ana alone led before.
        {{{"Ana", 20, "C"}, {"Bob", 14, ""}}, "Le vainqueur est: Ana"},
        // Cid alone led before and falls behind the two who tie.
        {{{"Ana", 10, ""}, {"Bob", 36, "?"}, {"Cid", 40, "Z"}}, "Match nul entre: Ana et Bob"},
        // Every score below -100: the leader still wins.
        {{{"Ana", 0, "ZZZZYYY"}, {"Bob", 0, "XXXXWWW"}}, "Le vainqueur est: Bob"},
    };
    for (const Cas& c : cas) {
        SetUp();
        preparer(c.joueurs);
        finDePartie();
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.texte});
        TearDown();
    }
}

TEST_F(FinDePartie, unJoueurSeulVoitSonScoreEtLOrdinateurSeulRien) {
    preparer({{"Ana", 40, "JE"}});
    finDePartie();
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"après réajustement de votre score, vous avez  25 pts"});

    SetUp();
    preparer({{"Mode Test", 40, "JE"}}, niveauExcellent);
    finDePartie();
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(partie.joueurs.scores[0], 25);
    EXPECT_EQ(fenetre.compter("afficherTexte1:essai.peau"), 1);
}

TEST_F(FinDePartie, lesScoresFinalsEntrentDansLesRecords) {
    preparer({{"Ana", 300, ""}, {"Bob", 250, "Q"}}); // Q is worth 17
    finDePartie();
    EXPECT_EQ(partie.tablesRecords.scoresHumains[1][0].score, 317);
    EXPECT_EQ(partie.tablesRecords.meilleuresParties[0].total, 550);
    EXPECT_FALSE(lireOctets(dossier.chemin("pb.bst")).empty());
}

TEST_F(FinDePartie, enDuplicateNiScoreNiLigne) {
    preparer({{"Ana", 30, "AB"}});
    partie.duplicate = true;
    finDePartie();
    EXPECT_EQ(partie.joueurs.scores[0], 30);
    EXPECT_EQ(lignesLST(), std::vector<std::string>{""});
    EXPECT_EQ(fenetre.compter("activerMinuterie:0"), 1);
    // The message area no longer tells whose turn it is.
    EXPECT_EQ(fenetre.compter("afficherTexte1:essai.peau"), 1);
}

TEST_F(FinDePartie, unePartieEnCoursNeSInterromptQueSurOui) {
    preparer({{"Ana", 30, "A"}, {"Bob", 20, "B"}});
    partie.partieEnCours = true;
    finDePartie();
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_EQ(scores(), (std::vector<int16_t>{30, 20}));
    EXPECT_EQ(fenetre.compter("activerMinuterie"), 0);
    EXPECT_EQ(fenetre.compter("confirmer:Une partie est en cours,\nVoulez-vous vraiment "
                              "l'interrompre ? "),
              1);

    fenetre.reponses = {true};
    finDePartie();
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_EQ(scores(), (std::vector<int16_t>{29, 18}));
}

// The turn driver's tick ends the game while the question is open: the game ends once.
TEST_F(FinDePartie, uneFinPendantLaQuestionNeSeRefaitPas) {
    preparer({{"Ana", 30, "A"}, {"Bob", 20, "B"}});
    partie.partieEnCours = true;
    fenetre.reponses = {true};
    fenetre.pendantModal = [this] {
        fenetre.pendantModal = nullptr;
        partie.partieEnCours = false;
        finDePartie();
    };
    finDePartie();
    EXPECT_EQ(scores(), (std::vector<int16_t>{29, 18}));
    EXPECT_EQ(lignesLST().size(), 3u);
    EXPECT_EQ(partie.tablesRecords.scoresHumains[1][0].score, 29);
    EXPECT_NE(partie.tablesRecords.scoresHumains[1][1].score, 29);
}

} // namespace
