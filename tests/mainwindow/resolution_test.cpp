// Solving mode through the window: entering it, squares set by clicks, a rack typed, the search
// against the command that gives a position's best move, the preview, OK, a record saved and
// opened again, and the found-moves window.

#include "dialogs/tchx.h"
#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/partie.h"
#include "fenetretest.h"
#include "mainwindow/geometrieplateau.h"
#include "mainwindow/reglagespeau.h"
#include "support/etatdujeu.h"

#include <QFileDialog>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

class Resolution : public AvecFenetre {
protected:
    void SetUp() override {
        peau.mettre("General", "saisie", "150,135,60,10");
        cheminPeau = peau.ecrire("mini.peau");
        ASSERT_TRUE(fenetre->chargerPeau(cheminPeau, false));
        fenetre->messages.clear();
    }

    void touche(Qt::Key t, Qt::KeyboardModifiers m) {
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        QTest::keyClick(fenetre.get(), t, m);
    }

    // A click on the board square, the mouse first moved onto it; the editor's answers.
    void cliquer(int ligne, int colonne, const std::vector<std::string>& reponses) {
        fenetre->saisies.assign(reponses.begin(), reponses.end());
        const QPoint p = origineCase(ligne, colonne) + QPoint(3, 3);
        QMouseEvent deplacement(QEvent::MouseMove, p, fenetre->mapToGlobal(p), Qt::NoButton,
                                Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(fenetre.get(), &deplacement);
        QTest::mouseClick(fenetre.get(), Qt::LeftButton, {}, p);
    }

    void choisirLigne(int i) {
        QListWidget& liste = fenetre->ListBox1;
        QTest::mouseClick(liste.viewport(), Qt::LeftButton, {},
                          liste.visualItemRect(liste.item(i)).center());
    }

    // "score position word ties" for the board as it stands and the rack, from the command.
    std::string meilleurcoup(const std::string& reglette) {
        std::string texte = "board\n";
        for (int l = 1; l <= 15; ++l) {
            for (int c = 1; c <= 15; ++c) {
                const uint8_t carre = dicoPartie.plateauH[l][c];
                texte += carre ? static_cast<char>(carre) : '.';
            }
            texte += '\n';
        }
        ecrireOctets(dossier.chemin("positions.txt"), texte + "rack " + reglette + "\n");
        const std::string commande = std::string(MOZALIK_MEILLEURCOUP) + " " + cheminPeau + " " +
                                     MOZALIK_DICO_DEFAUT + " " + dossier.chemin("positions.txt") +
                                     " >" + dossier.chemin("sortie");
        const int statut = std::system(commande.c_str());
        EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
        std::string sortie = lireOctets(dossier.chemin("sortie"));
        if (!sortie.empty())
            sortie.pop_back();
        return sortie;
    }

    // The search through the window: the rack typed into Edit1, then Alt+R; what it found in the
    // command's form, the list's lines checked against the found moves.
    std::string chercher(const std::string& reglette) {
        fenetre->Edit1.clear();
        QTest::keyClicks(&fenetre->Edit1, QString::fromStdString(reglette));
        touche(Qt::Key_R, Qt::AltModifier);
        EXPECT_EQ(static_cast<size_t>(fenetre->ListBox1.count()), solutions.size());
        for (int i = 0; i < fenetre->ListBox1.count(); ++i)
            EXPECT_EQ(fenetre->ListBox1.item(i)->text().toStdString(),
                      texteLigneCoup(solutions[i]));
        if (solutions.empty())
            return "-1000 - - 0";
        const solution& s = solutions[0];
        return std::to_string(s.score) + " " + s.lsens + " " + s.lmot + " " +
               std::to_string(fenetre->ListBox1.count() - 1);
    }

    // The squares of solution s that the board leaves empty, from the word's last one back, and
    // the letter each gets.
    static std::vector<std::pair<QPoint, char>> nouvelles(const solution& s) {
        auto carre = [&](int q) {
            return s.sens == 'H' ? dicoPartie.plateauH[s.r][q] : dicoPartie.plateauH[q][s.r];
        };
        std::vector<std::pair<QPoint, char>> cases;
        for (int p = s.c - 1; p >= 1 && cases.size() < s.mot.size(); --p)
            if (carre(p) == 0)
                cases.emplace_back(s.sens == 'H' ? QPoint(s.r, p) : QPoint(p, s.r),
                                   s.mot[cases.size()]);
        return cases;
    }
    static std::pair<QPoint, char> derniereNouvelle(const solution& s) {
        return nouvelles(s).front();
    }

    // M, a blank as E and R on H7 to H9.
    void poserMeR() {
        cliquer(8, 7, {"M"});
        cliquer(8, 8, {"e"});
        cliquer(8, 9, {"R"});
    }

    QRgb centre(QPoint ligneColonne) const {
        return pixelCase(ligneColonne.x(), ligneColonne.y(), 4, 4);
    }
    static QRgb glyphe(int element, char c) {
        return mini::couleurGlyphe(element, mini::indiceA + std::toupper(c) - 'A');
    }

    PeauMiniature peau{dossier.chemin()};
    std::string cheminPeau;
};

TEST_F(Resolution, sansZoneDeSaisieLeModeEstRefuse) {
    reglagesPeau.hauteurSaisie = 0; // an entry zone 0 high
    touche(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(fenetre->messages,
              std::vector<std::string>{
                  "Mode résolution interdit car hauteur et/ou largeur de zone de saisie à 0"});
    EXPECT_FALSE(partie.modeResolution);
    EXPECT_FALSE(fenetre->Rechercher1.isVisible());
}

// A skin without an entry zone after one with it: its size is not the skin's before.
TEST_F(Resolution, unePeauSansZoneDeSaisieApresUneAutreRefuseLeMode) {
    peau.mettre("General", "saisie", std::nullopt);
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("sanssaisie.peau"), false));
    fenetre->messages.clear();
    touche(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(fenetre->messages,
              std::vector<std::string>{
                  "Mode résolution interdit car hauteur et/ou largeur de zone de saisie à 0"});
    EXPECT_FALSE(partie.modeResolution);
}

TEST_F(Resolution, lePlateauPoseALaMainSeResoutEtSeJoue) {
    touche(Qt::Key_M, Qt::ControlModifier);
    ASSERT_TRUE(partie.modeResolution);
    EXPECT_EQ(fenetre->Edit1.size(), QSize(60, 10));
    EXPECT_TRUE(fenetre->ListBox1.isVisible());
    EXPECT_FALSE(fenetre->LST.isVisible());
    EXPECT_TRUE(fenetre->Rechercher1.isVisible() && fenetre->Rechercher1.isEnabled());
    EXPECT_TRUE(fenetre->Ok1.isVisible() && !fenetre->Ok1.isEnabled());
    EXPECT_FALSE(fenetre->PopPasser.isVisible());
    EXPECT_TRUE(fenetre->SauverRecap.isEnabled());
    EXPECT_TRUE(reglagesPeau.boutons[3].boutonActif);
    EXPECT_FALSE(reglagesPeau.boutons[4].boutonActif);
    EXPECT_EQ(partie.joueurs.noms[0], "Mode Résolution");

    // The editor: a tile, "e" a blank shown as E, "5" asks again, "." empties, Cancel leaves.
    cliquer(8, 7, {"M"});
    cliquer(8, 8, {"e"});
    cliquer(8, 9, {"R"});
    cliquer(8, 10, {"5", "S"});
    EXPECT_EQ(fenetre->saisies.size(), 0u);
    EXPECT_EQ(dicoPartie.plateauH[8][10], 'S');
    cliquer(8, 10, {"."});
    cliquer(8, 11, {});
    cliquer(3, 3, {""});
    EXPECT_EQ(dicoPartie.plateauH[8][10], 0);
    EXPECT_EQ(dicoPartie.plateauV[8][8], 'e');
    EXPECT_EQ(centre({8, 8}), glyphe(1, 'E'));
    EXPECT_EQ(centre({8, 7}), glyphe(2, 'M'));
    EXPECT_EQ(centre({8, 10}), mini::couleurCase(1));
    EXPECT_TRUE(fenetre->messages.empty());

    // Nothing typed: refused.
    touche(Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(fenetre->messages, std::vector<std::string>{"Il faut saisir au moins une lettre"});

    const std::string trouve = chercher("TAIS?");
    EXPECT_EQ(trouve, meilleurcoup("TAIS?"));
    ASSERT_GT(fenetre->ListBox1.count(), 0);
    EXPECT_STREQ(entreeOuverte().valreglette, "AIST?");
    touche(Qt::Key_O, Qt::AltModifier); // nothing selected: nothing played
    EXPECT_EQ(partie.joueurs.scores[0], 0);

    // The preview of the chosen line, on the board's picture only.
    const int choisi = fenetre->ListBox1.count() - 1;
    const solution s = solutions[static_cast<size_t>(choisi)];
    const auto [carre, lettre] = derniereNouvelle(s);
    choisirLigne(choisi);
    EXPECT_EQ(centre(carre), glyphe(0, lettre));
    EXPECT_EQ(dicoPartie.plateauH[carre.x()][carre.y()], 0);
    EXPECT_TRUE(fenetre->Ok1.isEnabled());
    EXPECT_TRUE(reglagesPeau.boutons[4].boutonActif);

    touche(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(dicoPartie.plateauH[carre.x()][carre.y()], static_cast<uint8_t>(lettre));
    EXPECT_EQ(partie.joueurs.scores[0], s.score);
    EXPECT_EQ(fenetre->ListBox1.count(), 0);
    EXPECT_FALSE(fenetre->Ok1.isEnabled());
    EXPECT_FALSE(reglagesPeau.boutons[4].boutonActif);
    ASSERT_EQ(historique.size(), 2u);
    EXPECT_EQ(historique[0].Pts, s.score);

    // A second search on the new board, played by skin button 4.
    const std::string encore = chercher("EU?");
    EXPECT_EQ(encore, meilleurcoup("EU?"));
    ASSERT_GT(fenetre->ListBox1.count(), 0);
    const int16_t points = solutions[0].score;
    choisirLigne(0);
    fenetre->actionBouton(4);
    EXPECT_EQ(partie.joueurs.scores[0], s.score + points);
    EXPECT_EQ(historique.size(), 3u);
}

// The found-moves list's current row moved by the arrow keys: the board previews that move, and
// OK, or skin button 4, plays it.
TEST_F(Resolution, laLigneChoisieAuClavierSeMontreEtSeJoue) {
    const std::function<void()> jouer[] = {[this] { touche(Qt::Key_O, Qt::AltModifier); },
                                           [this] { fenetre->actionBouton(4); }};
    for (const auto& jouerCoup : jouer) {
        touche(Qt::Key_M, Qt::ControlModifier); // the board set anew
        poserMeR();
        chercher("TAIS?");
        choisirLigne(0);
        // The first row further down with a new tile, a letter, that row 0 does not lay.
        const auto premiere = nouvelles(solutions[0]);
        const auto autre =
            [&premiere](const solution& s) -> std::optional<std::pair<QPoint, char>> {
            for (const auto& c : nouvelles(s))
                if (std::isupper(static_cast<unsigned char>(c.second)) &&
                    std::find(premiere.begin(), premiere.end(), c) == premiere.end())
                    return c;
            return std::nullopt;
        };
        const auto k = static_cast<int>(
            std::find_if(solutions.begin(), solutions.end(),
                         [&autre](const solution& s) { return autre(s).has_value(); }) -
            solutions.begin());
        ASSERT_LT(static_cast<size_t>(k), solutions.size());
        for (int i = 0; i < k; ++i)
            QTest::keyClick(&fenetre->ListBox1, Qt::Key_Down);
        ASSERT_EQ(fenetre->ListBox1.currentRow(), k);
        const solution s = solutions[static_cast<size_t>(k)];
        const auto [carre, lettre] = *autre(s);
        EXPECT_EQ(centre(carre), glyphe(0, lettre));
        EXPECT_TRUE(fenetre->Ok1.isEnabled());
        EXPECT_TRUE(reglagesPeau.boutons[4].boutonActif);

        jouerCoup();
        ASSERT_EQ(historique.size(), 2u);
        EXPECT_STREQ(historique[0].ValSens, s.lsens.c_str());
        EXPECT_STREQ(historique[0].MotVlx, s.lmot.c_str());
        EXPECT_EQ(dicoPartie.plateauH[carre.x()][carre.y()], static_cast<uint8_t>(lettre));
    }
}

// A search that finds nothing empties the list of the search before, whose moves were another
// rack's: no row to choose, OK off.
TEST_F(Resolution, uneRechercheSansCoupVideLaListe) {
    touche(Qt::Key_M, Qt::ControlModifier);
    poserMeR();
    chercher("TAIS?");
    ASSERT_GT(fenetre->ListBox1.count(), 0);
    const QPoint ligne0 = fenetre->ListBox1.visualItemRect(fenetre->ListBox1.item(0)).center();
    choisirLigne(0);
    ASSERT_TRUE(fenetre->Ok1.isEnabled());
    fenetre->messages.clear();

    EXPECT_EQ(chercher("Q"), meilleurcoup("Q"));
    EXPECT_TRUE(solutions.empty());
    EXPECT_EQ(fenetre->messages, std::vector<std::string>{"je n'ai rien à vous suggérer!"});
    EXPECT_EQ(fenetre->ListBox1.count(), 0);
    QTest::mouseClick(fenetre->ListBox1.viewport(), Qt::LeftButton, {}, ligne0);
    EXPECT_FALSE(fenetre->Ok1.isEnabled());
    EXPECT_FALSE(reglagesPeau.boutons[4].boutonActif);
    touche(Qt::Key_O, Qt::AltModifier);
    EXPECT_EQ(historique.size(), 1u);
}

// A record saved in solving mode (Ctrl+S) and opened again (Ctrl+O) through the file dialogs:
// the board set by hand and the moves played on it, in both views, with the player and score.
TEST_F(Resolution, unRecapitulatifSauveEnResolutionRouvreLeMemePlateau) {
    touche(Qt::Key_M, Qt::ControlModifier);
    cliquer(8, 7, {"M"});
    cliquer(8, 8, {"e"});
    cliquer(8, 9, {"R"});
    for (const char* reglette : {"TAIS?", "LUXE"}) {
        chercher(reglette);
        ASSERT_GT(fenetre->ListBox1.count(), 0) << reglette;
        choisirLigne(0);
        touche(Qt::Key_O, Qt::AltModifier);
    }
    ASSERT_EQ(historique.size(), 3u);
    const std::string plateaux = etatDuJeu("").plateaux;
    const int16_t score = partie.joueurs.scores[0];
    ASSERT_GT(score, 0);

    // The command's file dialog answered with the record's name.
    const std::string chemin = dossier.chemin("resolution.mz2");
    const auto fichierChoisi = [this, &chemin](Qt::Key t) {
        fenetre->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
        quandOuvert<QFileDialog>([&chemin](QFileDialog& boite) {
            boite.selectFile(QString::fromStdString(chemin));
            static_cast<QDialog&>(boite).accept(); // as its Save or Open button
        });
        QTest::keyClick(fenetre.get(), t, Qt::ControlModifier);
    };
    fichierChoisi(Qt::Key_S);
    ASSERT_FALSE(lireOctets(chemin).empty());
    fichierChoisi(Qt::Key_O);

    EXPECT_TRUE(fenetre->messages.empty());
    EXPECT_FALSE(partie.modeResolution);
    EXPECT_TRUE(etatDuJeu("").plateaux == plateaux);
    EXPECT_EQ(dicoPartie.plateauV[8][8], 'e');
    ASSERT_EQ(partie.nbJoueurs, 1);
    EXPECT_EQ(partie.joueurs.noms[0], "Mode Résolution");
    EXPECT_EQ(partie.joueurs.scores[0], score);
    EXPECT_EQ(historique.size(), 3u);
}

// Three tied moves, one row each in list order under the members' names; a clicked cell's text
// in the status bar. Shift+Del opens it.
TEST_F(Resolution, laFenetreDesCoupsTrouvesMontreChaqueEgalite) {
    solutions.clear();
    for (int k = 0; k < 3; ++k) {
        solution s;
        s.sens = k == 1 ? 'V' : 'H';
        s.lsens = "H" + std::to_string(8 + k);
        s.lmot = "MOT" + std::to_string(k);
        s.mot = "TOM";
        s.r = static_cast<int16_t>(8 + k);
        s.score = 24;
        s.lx[0] = static_cast<int16_t>(k);
        s.ly[15] = static_cast<int16_t>(40 + k);
        solutions.push_back(s);
    }
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    bool ouverte = false;
    quandOuvert<TChx>([&ouverte](TChx& chx) {
        ouverte = true;
        QTableWidget& g = chx.choix;
        EXPECT_EQ(g.columnCount(), 50);
        ASSERT_EQ(g.rowCount(), 4);
        auto texte = [&g](int l, int c) { return g.item(l, c)->text().toStdString(); };
        const std::vector<std::pair<int, std::string>> entetes = {
            {0, ""},        {1, "sens"},   {2, "lsens"},   {3, "lmot"},   {4, "r"},   {5, "c"},
            {6, "debx"},    {7, "deby"},   {8, "score"},   {9, "valeur"}, {10, "nb"}, {11, "lx(0)"},
            {26, "lx(15)"}, {27, "ly(0)"}, {42, "ly(15)"}, {43, ""},      {48, ""},   {49, "mot"}};
        for (const auto& [c, attendu] : entetes)
            EXPECT_EQ(texte(0, c), attendu) << c;
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(texte(k + 1, 0), std::to_string(k + 1));
            EXPECT_EQ(texte(k + 1, 1), k == 1 ? "V" : "H");
            EXPECT_EQ(texte(k + 1, 3), "MOT" + std::to_string(k));
            EXPECT_EQ(texte(k + 1, 4), std::to_string(8 + k));
            EXPECT_EQ(texte(k + 1, 8), "24");
            EXPECT_EQ(texte(k + 1, 11), std::to_string(k));
            EXPECT_EQ(texte(k + 1, 42), std::to_string(40 + k));
            EXPECT_EQ(texte(k + 1, 49), "TOM");
        }
        const QRect cellule = g.visualItemRect(g.item(0, 9));
        QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, cellule.center());
        EXPECT_EQ(chx.StatusBar1.currentMessage().toStdString(), "valeur");
        chx.close();
    });
    QTest::keyClick(fenetre.get(), Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_TRUE(ouverte);
    EXPECT_EQ(solutions.size(), 3u);
}

} // namespace
