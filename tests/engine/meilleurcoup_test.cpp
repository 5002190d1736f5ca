/*
 * Runs the program MOZALIK_MEILLEURCOUP as a separate process on positions written to a temporary
 * folder, and checks its exit status, output and messages. plateau builds the text of a board, and
 * lancer keeps what the process wrote for the test to compare. Status 0 stands for success, 1 for
 * a file that can't be used and 2 for missing arguments. The last test starts no process: it calls
 * lirePositions and ecrirePosition directly.
 */
#include "bench/positions.h"
#include "listesdetest.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

namespace {

const std::string regles = std::string(MOZALIK_SOURCE_DIR) + "/tests/data/regles.peau";

// Rows count from 0 to 14, and a given text replaces the whole row. Its length isn't checked here,
// which lets the tests build faulty boards. The result takes 16 lines: "board", then the 15 rows.
std::string plateau(const std::vector<std::pair<int, std::string>>& rangees = {}) {
    std::vector<std::string> lignes(15, std::string(15, '.'));
    for (const auto& [r, texte] : rangees)
        lignes[static_cast<size_t>(r)] = texte;
    std::string texte = "board\n";
    for (const std::string& l : lignes)
        texte += l + "\n";
    return texte;
}

class MeilleurCoup : public ::testing::Test {
protected:
    DossierTemporaire dossier;

    // The command's exit status; its output and its messages in sortie and erreurs.
    int lancer(const std::string& arguments) {
        // The string goes through the shell, which splits it at spaces, so the paths must not
        // contain any.
        const std::string commande = std::string(MOZALIK_MEILLEURCOUP) + " " + arguments + " >" +
                                     dossier.chemin("sortie") + " 2>" + dossier.chemin("erreurs");
        const int statut = std::system(commande.c_str());
        sortie = lireOctets(dossier.chemin("sortie"));
        erreurs = lireOctets(dossier.chemin("erreurs"));
        // A process that didn't end by exiting gives -1, which can't be mistaken for an exit
        // status, as those run from 0 to 255.
        return WIFEXITED(statut) ? WEXITSTATUS(statut) : -1;
    }
    std::string sortie, erreurs;
};

// On an empty board AB and BA tie four times through the start square (a word double);
// below an A laid across H8, a person's kind is capped at 5 letters.
TEST_F(MeilleurCoup, uneLigneParPosition) {
    compilerListe("ab\nabaca\nabacas\nba\n", dossier.chemin("liste.dat"));
    const std::string positions = "# two positions\n" + plateau() + "rack AB\n\n" +
                                  plateau({{7, ".......ABACA..."}}) + "rack S # a comment\n" +
                                  "strength 0\n\n" + plateau({{7, ".......ABACA..."}}) + "rack Z\n";
    ecrireOctets(dossier.chemin("positions.txt"), positions);
    ASSERT_EQ(
        lancer(regles + " " + dossier.chemin("liste.dat") + " " + dossier.chemin("positions.txt")),
        0)
        << erreurs;
    // The 8 is the 4 points of A and B, doubled. In the second position ABACAS has six letters,
    // one more than strength 0 allows, and in the third no word takes a Z; both give the line for
    // no move, with -1000 as its score.
    EXPECT_EQ(sortie, "8 H8 AB 3\n-1000 - - 0\n-1000 - - 0\n");
    EXPECT_EQ(erreurs, "");
}

TEST_F(MeilleurCoup, uneEntreeFautiveEstSignaleeAvecSaLigne) {
    compilerListe("ab\n", dossier.chemin("liste.dat"));
    struct Cas {
        std::string positions;
        const char* message;
    };
    const Cas cas[] = {
        {"tableau\n", "ligne 1 : 'board' attendu"},
        {"\n" + plateau({{3, "....."}}), "ligne 6 : 15 cases attendues"},
        {plateau({{0, "..............1"}}), "ligne 2 : 15 cases attendues"},
        {plateau(), "ligne 16 : 'rack' attendu"},
        {plateau() + "rack ab\n", "ligne 17 : lettre de réglette inconnue"},
        {plateau() + "rack AB\nstrength 3\n", "ligne 18 : 'strength 0', 2, 4 ou 6"},
        {plateau() + "rack AB\nstrength 2\nrack C\n", "ligne 19 : ligne vide attendue"},
        {plateau() + "rack ABCDEFGH\n", "ligne 1 : la position ne tient pas dans les règles"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.message);
        ecrireOctets(dossier.chemin("positions.txt"), c.positions);
        EXPECT_EQ(lancer(regles + " " + dossier.chemin("liste.dat") + " " +
                         dossier.chemin("positions.txt")),
                  1);
        EXPECT_NE(erreurs.find(c.message), std::string::npos) << erreurs;
        EXPECT_EQ(sortie, "");
    }
    EXPECT_EQ(lancer(regles + " " + dossier.chemin("absente.dat") + " " +
                     dossier.chemin("positions.txt")),
              1);
    EXPECT_NE(erreurs.find("liste de mots non chargée"), std::string::npos) << erreurs;
    EXPECT_EQ(lancer(dossier.chemin("absente.peau") + " " + dossier.chemin("liste.dat") + " " +
                     dossier.chemin("positions.txt")),
              1);
    EXPECT_NE(erreurs.find("pas de règles"), std::string::npos) << erreurs;
    EXPECT_EQ(lancer(regles), 2);
}

TEST_F(MeilleurCoup, unePositionEcriteSeRelitALIdentique) {
    // For the text to come back unchanged it must be in the form ecrirePosition uses: no strength
    // line for the default 6, a space after "rack" even when the rack is empty, and a blank line
    // after each position.
    const std::string texte = plateau({{0, "A.............z"}, {14, "..MOT.........."}}) +
                              "rack E??\nstrength 4\n\n" + plateau() + "rack \n\n";
    std::vector<Position> positions;
    std::string erreur;
    ASSERT_TRUE(lirePositions(texte, positions, erreur)) << erreur;
    ASSERT_EQ(positions.size(), 2u);
    EXPECT_EQ(positions[0].plateau[0][14], 'z');
    EXPECT_EQ(positions[0].reglette, "E??");
    EXPECT_EQ(positions[0].niveau, 4);
    EXPECT_EQ(positions[1].niveau, 6);
    // The first position takes 16 lines of board, its rack on 17, its strength on 18 and a blank
    // line on 19.
    EXPECT_EQ(positions[1].ligne, 20);
    EXPECT_EQ(ecrirePosition(positions[0]) + ecrirePosition(positions[1]), texte);
}

} // namespace
