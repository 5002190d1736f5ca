/*
 * Plays exchanges of letters and undone turns on the real game globals, with the window replaced
 * by a scripted one whose queued answers feed the question box. The exchange tests fix both racks
 * and the bag by hand, so that the letters drawn are known in advance. The undo tests play turns
 * through tic, take a snapshot of the state, play on, go back, and compare with the snapshot. Both
 * lean on one rule of the history: its last entry is the open one of the turn under way, so a
 * finished turn stands just before it.
 */
#include "engine/echange.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/pilote.h"
#include "engine/tour.h"
#include "support/etatdujeu.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Two persons with known racks and an empty bag that each test fills. A full rack is 7 letters,
// and Ana, player 0, is the one who exchanges.
class Echange : public AvecTour {
protected:
    void SetUp() override {
        AvecTour::SetUp();
        nommer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
        donner(0, "ABCDEF?");
        donner(1, "AGHIJKL");
        // The bag: only the letters given here.
        std::fill(std::begin(partie.sac), std::end(partie.sac), 0);
        // totalSac must stay the sum of the counts in sac, so both are cleared here and remplirSac
        // raises both together.
        partie.totalSac = 0;
        // The open entry is given the rack just dealt, since the exchange test expects to find it
        // there as the rack before the exchange.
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

// The bag holds exactly the 7 letters needed, so the new rack can only be EEEEEEE and the bag ends
// with the old rack: 7 - 7 + 7 = 7. The answer is typed in lower case and still matches the rack's
// capitals.
TEST_F(Echange, toutesLesLettresContreLeSacEntier) {
    remplirSac("EEEEEEE");
    partie.nbPasses = 1;
    fenetre.saisies = {"abcdef?"};
    echangerLettres();

    EXPECT_EQ(texteDe(0), "EEEEEEE");
    std::string sac;
    // Writes each letter as often as the bag holds it, in index order, so one string checks every
    // count and shows the blank after the letters.
    for (int i = 1; i < nbIndices; ++i)
        sac.append(partie.sac[i], lettreDIndice(i));
    EXPECT_EQ(sac, "ABCDEF?");
    EXPECT_EQ(partie.totalSac, 7);
    // An exchange sets the count of passes, put at 1 above, back to 0.
    EXPECT_EQ(partie.nbPasses, 0);
    EXPECT_EQ(partie.joueurCourant, 1);
    EXPECT_EQ(lignesLST(), std::vector<std::string>{"échange ABCDEF?"});
    EXPECT_EQ(grilleLST.lignes[1][6], "ABCDEF?");

    // The exchange closed entry 0 and an open entry follows it for Bob. J counts players from 1,
    // so Ana is 1.
    ASSERT_EQ(historique.size(), 2u);
    const c_historique& e = historique[0];
    EXPECT_EQ(e.Type, typeEchange);
    EXPECT_EQ(e.J, 1);
    EXPECT_STREQ(e.LettresRejetees, "ABCDEF?");
    // MotVlx holds a cut text, without the '?' and the closing quote; the full list of letters is
    // in LettresRejetees.
    EXPECT_STREQ(e.MotVlx, "échange 'ABCDEF");
    EXPECT_STREQ(e.valreglette, "ABCDEF?");
    EXPECT_STREQ(e.ValNouvReglette, "EEEEEEE");
    EXPECT_EQ(partie.nbHistorique, 2);
}

// With only X in the bag, A and B could come back only if they were returned before the draw. Two
// X are drawn and two letters returned, so the total goes 7 - 2 + 2 = 7.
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
    // Six letters in the bag refuse the exchange even for a single letter. "BAA" fails on its
    // second A, because the rack has one and each typed letter uses up a tile. A cancelled box and
    // an empty answer get the same message.
    const Cas cas[] = {
        {"EEEEEE", {"A"}, "Il reste moins de 7 lettres à tirer,\nl'échange est donc impossible"},
        {"EEEEEEE", {}, "Il faut saisir au moins une lettre"},
        {"EEEEEEE", {""}, "Il faut saisir au moins une lettre"},
        {"EEEEEEE", {"BAA"}, "'A' est erronée\nCe choix est abandonné !"},
        {"EEEEEEE", {"a?z"}, "'Z' est erronée\nCe choix est abandonné !"},
    };
    for (const Cas& c : cas) {
        // Runs again for each case, on top of the call made by the test framework, because each
        // case expects the starting rack and exactly one message.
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
    // Stands for the turn ending while the box is open: a pass is noted for the current player,
    // numbered from 1, and the turn moves on before the answer "A" comes back.
    fenetre.pendantModal = [] {
        historiquePasse("passe", typePasse, partie.joueurCourant + 1);
        joueurSuivant(true);
    };
    echangerLettres();
    // Cleared so that no later question passes a turn again.
    fenetre.pendantModal = nullptr;
    EXPECT_EQ(texteDe(0), "ABCDEF?");
    EXPECT_EQ(texteDe(1), "AGHIJKL");
    EXPECT_EQ(partie.totalSac, 7);
    EXPECT_EQ(partie.joueurCourant, 1);
    EXPECT_TRUE(fenetre.messages.empty());
}

// What an undo restores.
void comparer(const EtatDuJeu& a, const EtatDuJeu& b) {
    EXPECT_TRUE(a.plateaux == b.plateaux);
    EXPECT_EQ(std::memcmp(a.partie.sac, b.partie.sac, sizeof a.partie.sac), 0);
    EXPECT_EQ(a.partie.totalSac, b.partie.totalSac);
    EXPECT_EQ(std::memcmp(a.partie.reglettes, b.partie.reglettes, sizeof a.partie.reglettes), 0);
    EXPECT_EQ(std::memcmp(a.partie.joueurs.scores, b.partie.joueurs.scores,
                          sizeof a.partie.joueurs.scores),
              0);
    // Only the lengths of the history and of the move list are compared; the board, bag, racks and
    // scores above are compared by content.
    EXPECT_EQ(a.historique.size(), b.historique.size());
    EXPECT_EQ(a.lignesLST.size(), b.lignesLST.size());
}

// Games played with the loaded rules, where each undo is checked for the player it returns to and
// for the state it leaves.
class Annulation : public AvecReglesParDefaut {
protected:
    void SetUp() override {
        AvecReglesParDefaut::SetUp();
        chargerRegles(false);
        semer(51);
    }

    void commencer(const std::vector<std::pair<std::string, int16_t>>& joueurs) {
        commencerAvec(joueurs);
        // The first player named always begins, so the tests can name the expected player by
        // number.
        partie.joueurCourant = 0;
        tic();
    }
    // The person whose turn runs plays the best move; the next turn starts.
    void jouer() {
        jouerSolutionCommeUnePersonne(fenetre);
        tic();
    }
    // After the undo: that player's turn starts again, the history ends with an open entry.
    void annuler(int16_t joueur) {
        revenirEnArriere();
        EXPECT_EQ(partie.joueurCourant, joueur);
        EXPECT_EQ(partie.joueurPrecedent, relancerTour);
        EXPECT_FALSE(partie.retourEnCours);
        EXPECT_EQ(partie.nbHistorique, static_cast<int16_t>(historique.size()));
        // J is 0 in an entry whose turn is not finished, so this shows that the undone turn was
        // reopened rather than left closed.
        EXPECT_EQ(historique.back().J, 0);
        verifierEtat();
    }
};

// Two persons: the undo takes back the other person's last turn only.
TEST_F(Annulation, entreDeuxPersonnesLeDernierTour) {
    commencer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
    jouer();
    jouer();
    // Taken with Ana's second turn already started, so the history has its open entry here as it
    // does after the undo.
    const EtatDuJeu avant = etatDuJeu("");
    jouer();
    annuler(0);
    comparer(avant, etatDuJeu(""));
    tic(); // Ana's turn again: her rack of before, in the history
    EXPECT_EQ(texteChamp(entreeOuverte().valreglette), texteDe(0));
}

// Against the computer: its move and the person's turn before it.
TEST_F(Annulation, contreLOrdinateurSonCoupEtLeTourDAvant) {
    commencer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    jouer(); // the computer replies within the tick
    tic();
    const EtatDuJeu avant = etatDuJeu("");
    jouer();
    tic();
    // Four finished turns, two each, and the open entry of Ana's third. The undo removes two
    // turns, which brings back the 3 entries of the snapshot.
    ASSERT_EQ(historique.size(), 5u);
    annuler(0);
    comparer(avant, etatDuJeu(""));
}

// The first turn stays: only the computer's reply goes, and its turn starts again.
TEST_F(Annulation, lePremierTourResteEtLOrdinateurRejoue) {
    commencer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    jouerSolutionCommeUnePersonne(fenetre);
    // Taken before the tick that plays the computer's move, so the history holds Ana's turn and
    // the open entry of the computer's.
    const EtatDuJeu avant = etatDuJeu("");
    tic(); // the computer's move
    tic(); // Ana's turn
    annuler(1);
    comparer(avant, etatDuJeu(""));
    tic();
    // The computer has played again: Ana's turn, its own with J 2, and a new open entry.
    EXPECT_EQ(historique.size(), 3u);
    EXPECT_EQ(historique[1].J, 2);
}

TEST_F(Annulation, unEchangeRendSesLettres) {
    commencer({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
    jouer();
    tic();
    const EtatDuJeu avant = etatDuJeu("");
    fenetre.saisies = {texteDe(0).substr(0, 3)};
    echangerLettres();
    // The last entry is already the next turn's open one, so the exchange is the one before it.
    ASSERT_EQ(historique[historique.size() - 2].Type, typeEchange);
    // The first tick plays the computer's reply and the second starts Ana's turn, from which the
    // undo goes back over both the reply and the exchange.
    tic();
    tic();
    annuler(0);
    comparer(avant, etatDuJeu(""));
}

// A pass taken back no longer counts among the turns without a move.
TEST_F(Annulation, unePasseRepriseNeComptePlus) {
    commencer({{"Ana", niveauHumain}, {"Bob", niveauHumain}, {"Cid", niveauHumain}});
    jouer();
    passer();
    tic();
    passer();
    tic();
    // Bob and Cid passed in a row. Each undo goes back one turn among three persons: first to Cid,
    // player 2, with one pass left, then to Bob, player 1, with none.
    ASSERT_EQ(partie.nbPasses, 2);
    annuler(2);
    EXPECT_EQ(partie.nbPasses, 1);
    annuler(1);
    EXPECT_EQ(partie.nbPasses, 0);
}

TEST_F(Annulation, rienSansPersonneNiAvantLeDeuxiemeTour) {
    commencer({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
    jouer();
    const EtatDuJeu unTour = etatDuJeu("");
    // With a single finished turn the undo does nothing, and it stays Bob's turn.
    revenirEnArriere();
    comparer(unTour, etatDuJeu(""));
    EXPECT_EQ(partie.joueurCourant, 1);

    jouer();
    // Two finished turns would be enough for an undo, so the flag alone is what blocks it here.
    partie.sansHumain = true;
    const EtatDuJeu deuxTours = etatDuJeu("");
    revenirEnArriere();
    comparer(deuxTours, etatDuJeu(""));
}

} // namespace
