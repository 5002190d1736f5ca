// Solving mode's engine half: the square editor, the typed rack, the search and playing a found
// move, on hand-set positions.

#include "engine/resolution.h"

#include "bench/positions.h"
#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/reglespeau.h"
#include "engine/sac.h"
#include "listesdetest.h"
#include "plateaudetest.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const std::string regles = std::string(MOZALIK_SOURCE_DIR) + "/tests/data/regles.peau";

class Resolution : public PlateauDeTest {
protected:
    void charger(const std::string& liste) {
        PlateauDeTest::charger(liste);
        initSac();
        historique.clear();
        ajouterHistorique();
        commencerResolution();
        fenetre.appels.clear();
        fenetre.messages.clear();
    }
    void editer(int colonne, int ligne, const std::vector<std::string>& reponses) {
        fenetre.saisies.assign(reponses.begin(), reponses.end());
        editerCase({static_cast<int16_t>(colonne), static_cast<int16_t>(ligne)});
    }
    // The cross-checks are those of the board as it stands.
    static bool controlesAJour() {
        Masques h, v;
        std::memcpy(h, dicoPartie.masquesH, sizeof h);
        std::memcpy(v, dicoPartie.masquesV, sizeof v);
        dicoPartie.calculerTousControles();
        return std::memcmp(h, dicoPartie.masquesH, sizeof h) == 0 &&
               std::memcmp(v, dicoPartie.masquesV, sizeof v) == 0;
    }
};

TEST(ReponseCase, lePremierCaractereDecide) {
    const std::pair<std::string, int> cas[] = {{"A", 'A'},
                                               {"Zut", 'Z'},
                                               {"e", 'e'},
                                               {".", 0},
                                               {".A", 0},
                                               {"", reponseLaisser},
                                               {"5", reponseRedemander},
                                               {" A", reponseRedemander},
                                               {"?", reponseRedemander},
                                               {"\xc3\xa9", reponseRedemander},
                                               {"[", reponseRedemander}};
    for (const auto& [reponse, attendu] : cas)
        EXPECT_EQ(reponseCase(reponse), attendu) << reponse;
}

// Each answer lands in both views with the cross-checks brought up to date; a refused answer
// asks again; Cancel and an empty answer leave the square; a square off the board asks nothing.
TEST_F(Resolution, lEditeurEcritLaCaseDansLesDeuxVuesAvecLesControles) {
    charger("ab\nba\n");
    editer(8, 8, {"5", "A"});
    EXPECT_EQ(dicoPartie.plateauH[8][8], 'A');
    EXPECT_EQ(dicoPartie.plateauV[8][8], 'A');
    EXPECT_EQ(fenetre.compter("saisirTexte:Quelle lettre placez-vous ? |"), 2);
    EXPECT_EQ(fenetre.compter("afficherPlateau"), 1);
    EXPECT_TRUE(controlesAJour());

    editer(9, 8, {"e"});
    EXPECT_EQ(dicoPartie.plateauH[8][9], 'e');
    EXPECT_EQ(dicoPartie.plateauV[9][8], 'e');
    EXPECT_TRUE(controlesAJour());

    for (const std::vector<std::string>& laisse :
         {std::vector<std::string>{}, std::vector<std::string>{""}}) {
        fenetre.appels.clear();
        editer(9, 8, laisse);
        EXPECT_EQ(dicoPartie.plateauH[8][9], 'e');
        EXPECT_EQ(fenetre.compter("afficherPlateau"), 0);
    }

    editer(9, 8, {"."});
    EXPECT_EQ(dicoPartie.plateauH[8][9], 0);
    EXPECT_EQ(dicoPartie.plateauV[9][8], 0);
    EXPECT_TRUE(controlesAJour());

    fenetre.appels.clear();
    for (const auto& [c, l] : {std::pair{0, 8}, {8, 16}, {-1, -1}})
        editer(c, l, {"B"});
    EXPECT_EQ(fenetre.compter("saisirTexte"), 0);
    EXPECT_TRUE(historique.size() == 1 && partie.joueurs.scores[0] == 0);
}

TEST_F(Resolution, laRegletteTapeeNeGardeQueLettresEtBlancs) {
    charger("ab\n");
    partie.regletteRecherche[3] = 4;
    remplirRegletteResolution("AB?a1-?\xc3\x89");
    uint8_t attendu[nbIndices];
    remplirReglette(attendu, "AB??");
    EXPECT_TRUE(std::equal(attendu, attendu + nbIndices, partie.regletteResolution));
    EXPECT_EQ(std::count(partie.regletteRecherche, partie.regletteRecherche + nbIndices, 0),
              nbIndices);
}

TEST_F(Resolution, uneRechercheSansLettreOuEnDuplicateEstRefusee) {
    charger("ab\nba\n");
    rechercherSolutions("");
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Il faut saisir au moins une lettre"});
    partie.duplicate = true;
    rechercherSolutions("AB");
    partie.duplicate = false;
    EXPECT_EQ(fenetre.messages.size(), 1u);
    EXPECT_TRUE(solutions.empty());
    EXPECT_EQ(fenetre.compter("afficherPlateau"), 0);
}

// The search keeps the typed rack as the open entry's rack; OK plays the chosen tie on the board,
// scores it, refills from the bag, closes the entry and empties the list; a second search works
// on the new board.
TEST_F(Resolution, jouerUnCoupTrouveLePoseEtLeCompte) {
    charger("ab\nabc\nba\n");
    editer(8, 8, {"A"});
    rechercherSolutions("BX?");
    EXPECT_STREQ(entreeOuverte().valreglette, "BX?");
    ASSERT_GE(solutions.size(), 2u);
    const solution choisie = solutions[1];
    partie.sac[4] = 9; // nine D in the bag
    partie.totalSac = 9;

    ASSERT_TRUE(jouerSolutionChoisie(1));
    EXPECT_EQ(partie.joueurs.scores[0], choisie.score);
    EXPECT_TRUE(solutions.empty());
    EXPECT_TRUE(lignesListBox1.empty());
    ASSERT_EQ(historique.size(), 2u);
    EXPECT_EQ(historique[0].Pts, choisie.score);
    EXPECT_EQ(std::string(historique[0].MotVlx), choisie.lmot);
    EXPECT_STREQ(historique[0].ValNouvReglette, "DDDDDDD");
    EXPECT_EQ(partie.totalSac, 2);
    EXPECT_FALSE(jouerSolutionChoisie(0)); // the list was emptied

    rechercherSolutions("C");
    ASSERT_FALSE(solutions.empty());
    const int16_t points = solutions[0].score;
    ASSERT_TRUE(jouerSolutionChoisie(0));
    EXPECT_EQ(partie.joueurs.scores[0], choisie.score + points);
    EXPECT_FALSE(jouerSolutionChoisie(-1));
}

// Positions that no game reaches get what the search of a person's turn gives (the command
// meilleurcoup), with no crash and no loop.
TEST_F(Resolution, lesPositionsPoseesALaMainDonnentLeMemeResultatQueMeilleurcoup) {
    const std::string liste = "aa\nab\nabc\nba\nbac\ncab\n";
    charger(liste);
    ASSERT_TRUE(lireReglesPeau(FichierIni(regles)));
    const std::string plein(15, 'C');
    struct Cas {
        std::vector<std::pair<int, std::string>> rangees;
        std::string reglette;
    };
    const Cas cas[] = {
        {{{2, "..Q............"}}, "AB"},                          // a tile far from the start
        {{{7, ".......Z......."}, {9, "....XY.W......."}}, "BA?"}, // letters in no word
        {{{0, "A.............B"}, {14, "c.............a"}}, "??A?"},
        {{{7, ".......A......."}}, "??????"},
        {{}, "B"},
    };
    std::string positions, attendu;
    for (const Cas& c : cas) {
        std::vector<std::string> lignes(15, std::string(15, '.'));
        for (const auto& [r, texte] : c.rangees)
            lignes[static_cast<size_t>(r)] = texte;
        dicoPartie.viderPlateaux();
        positions += "board\n";
        for (int r = 0; r < 15; ++r) {
            positions += lignes[static_cast<size_t>(r)] + "\n";
            for (int k = 0; k < 15; ++k) {
                const char l = lignes[static_cast<size_t>(r)][static_cast<size_t>(k)];
                if (l != '.')
                    editer(k + 1, r + 1, {std::string(1, l)});
            }
        }
        positions += "rack " + c.reglette + "\n\n";
        rechercherSolutions(c.reglette);
        attendu += texteResultat() + "\n";
    }
    // A full board: nothing to lay, told in a box.
    for (int r = 1; r <= 15; ++r)
        for (int k = 1; k <= 15; ++k)
            dicoPartie.ecrireCase(r, k, 'C');
    fenetre.messages.clear();
    rechercherSolutions("AB");
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"je n'ai rien à vous suggérer!"});
    positions += "board\n";
    for (int r = 0; r < 15; ++r)
        positions += plein + "\n";
    positions += "rack AB\n";
    attendu += texteResultat() + "\n";

    ecrireOctets(dossier.chemin("positions.txt"), positions);
    const std::string commande = std::string(MOZALIK_MEILLEURCOUP) + " " + regles + " " +
                                 dossier.chemin("mozalikf.dat") + " " +
                                 dossier.chemin("positions.txt") + " >" + dossier.chemin("sortie");
    const int statut = std::system(commande.c_str());
    ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
    EXPECT_EQ(lireOctets(dossier.chemin("sortie")), attendu);
}

} // namespace
