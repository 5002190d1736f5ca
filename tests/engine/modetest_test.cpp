/*
 * Plays whole games in test mode and compares the scores, records, grid rows and window calls with
 * the history they leave. modeTest returns only once its game is over, so the checks read the
 * final state; what happens during play is seen through a hook on the display of the board. The
 * last test starts from an ordinary game in progress, where the queued answer decides whether
 * modeTest may replace it.
 */
#include "engine/modetest.h"

#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "platform/horloge.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <numeric>

namespace {

class ModeTest : public AvecReglesParDefaut {
protected:
    // The seed is set after the base setup, so the draws of each test start from the same point
    // whatever that setup does.
    void SetUp() override {
        AvecReglesParDefaut::SetUp();
        semer(41);
    }

    // The last history entry is left out because it holds no move. Writing k + 1 < size() rather
    // than k < size() - 1 keeps an empty history from wrapping round to a huge unsigned bound.
    int16_t sommeDesCoups() const {
        int16_t somme = 0;
        for (std::size_t k = 0; k + 1 < historique.size(); ++k)
            somme = static_cast<int16_t>(somme + historique[k].Pts);
        return somme;
    }
};

TEST_F(ModeTest, unePartieEntiereJusquAuxRecords) {
    chargerRegles(false);
    modeTest();

    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_EQ(partie.nbJoueurs, 1);
    EXPECT_STREQ(partie.joueurs.resultats[0].nom, "Mode Test");
    EXPECT_TRUE(partie.sansHumain);
    EXPECT_TRUE(partie.affLetOrdi);
    EXPECT_GT(historique.size(), 10u);
    EXPECT_EQ(partie.nbHistorique, static_cast<int16_t>(historique.size()));
    // Every turn is a move of player 1; the final score is their sum less the letters left.
    int16_t reste = 0;
    // The low five bits give the same index for both cases: 'A' is 65 and 'a' is 97, and both
    // become 1. Blanks cost nothing, so they are skipped.
    for (const char* c = partie.joueurs.reglettesTexte[0]; *c; ++c)
        if (*c != '?')
            reste = static_cast<int16_t>(reste + partie.valeurs[*c & 31]);
    for (std::size_t k = 0; k + 1 < historique.size(); ++k) {
        EXPECT_EQ(historique[k].J, 1);
        EXPECT_EQ(historique[k].Type, typeCoup);
    }
    EXPECT_EQ(partie.joueurs.scores[0], sommeDesCoups() - reste);
    EXPECT_EQ(partie.joueurs.resultats[0].score, partie.joueurs.scores[0]);
    // The racks before and after each move follow one another.
    for (std::size_t k = 1; k + 1 < historique.size(); ++k)
        EXPECT_EQ(texteChamp(historique[k].valreglette),
                  texteChamp(historique[k - 1].ValNouvReglette));

    int16_t meilleur = 0;
    for (const c_historique& e : historique)
        meilleur = std::max(meilleur, e.Pts);
    EXPECT_EQ(partie.tablesRecords.coupsOrdinateur[0].score, meilleur);
    EXPECT_STREQ(partie.tablesRecords.coupsOrdinateur[0].joueur, "Mode Test");
    EXPECT_EQ(partie.tablesRecords.scoresOrdinateur[0][0].score, partie.joueurs.scores[0]);
    EXPECT_FALSE(lireOctets(dossier.chemin("pb.bst")).empty());

    // Without the timer, the turn commands or a question; the window reset first.
    EXPECT_EQ(fenetre.compter("confirmer"), 0);
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(fenetre.compter("activerMinuterie:1"), 0);
    EXPECT_EQ(fenetre.compter("reinitialiserPartie"), 1);
    EXPECT_EQ(fenetre.compter("modeRecherche:0"), 1);
    EXPECT_EQ(fenetre.compter("activerSauverRecap:1"), 1);
    const std::vector<std::string> lignes = lignesLST();
    // With 12 moves, for example, the history has 13 entries and the grid 14 rows without its
    // headings.
    ASSERT_EQ(lignes.size(), historique.size() + 1); // a row a move, and the adjustment's two
    EXPECT_EQ(lignes[lignes.size() - 2], "Réajustement des scores");
    verifierEtat();
}

// After each move shown, the cross tables kept are those of the whole board.
TEST_F(ModeTest, lesControlesGardesApresChaqueCoupSontCeuxDuPlateau) {
    chargerRegles(false);
    // The counter is global and may still hold the checks of an earlier test.
    controlesGardesVerifies = 0;
    int coups = 0;
    // The hook runs in the middle of modeTest, each time the board is shown, when the tables kept
    // from one move to the next can be compared with a full computation.
    fenetre.pendantAfficherPlateau = [&] {
        ++coups;
        verifierControles();
    };
    modeTest();
    // The hook refers to the local coups, so it must be gone before this function returns.
    fenetre.pendantAfficherPlateau = nullptr;
    EXPECT_GT(coups, 10);
    // A check counts here only if it found kept tables to compare. More than half must do so, or
    // the test would pass while proving little.
    EXPECT_GT(controlesGardesVerifies, coups / 2);
}

TEST_F(ModeTest, varianteJokerUnBlancDuSacDesLeDepart) {
    chargerRegles(true);
    modeTest();
    EXPECT_NE(texteChamp(historique[0].valreglette).find('?'), std::string_view::npos);
    EXPECT_GT(historique.size(), 10u);
    verifierEtat();
}

// Test mode starts something else: a game in progress ends first, when the user agrees.
TEST_F(ModeTest, unePartieEnCoursSeTermineDAbord) {
    chargerRegles(false);
    commencerAvec({{"Ana", niveauHumain}, {"Bob", niveauHumain}});
    partie.joueurs.scores[0] = 300;
    // Worked out before the game ends, while Ana's rack can still be read: 300 less the value of
    // her remaining letters. The refused call below changes neither, so the figure still holds for
    // the second one.
    int16_t final = 300;
    for (char c : texteDe(0))
        final = static_cast<int16_t>(final - (c == '?' ? 0 : partie.valeurs[c & 31]));
    // No answer is queued, so the window says no and the game of two goes on untouched.
    fenetre.appels.clear();
    modeTest();
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_EQ(partie.nbJoueurs, 2);
    EXPECT_EQ(fenetre.compter("reinitialiserPartie"), 0);

    fenetre.appels.clear();
    fenetre.reponses = {true};
    modeTest();
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_EQ(partie.nbJoueurs, 1);
    EXPECT_EQ(partie.tablesRecords.scoresHumains[1][0].score, final); // Ana's game ended
    EXPECT_EQ(fenetre.compter("confirmer"), 1);
    EXPECT_EQ(fenetre.compter("reinitialiserPartie"), 1);
}

} // namespace
