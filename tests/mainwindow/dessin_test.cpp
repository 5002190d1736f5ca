#include "mainwindow/dessin.h"
#include "mainwindow/geometrieplateau.h"

#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/sac.h"
#include "fenetretest.h"

#include <gtest/gtest.h>

namespace {

class Dessin : public AvecFenetre {
protected:
    void SetUp() override {
        PeauMiniature peau(dossier.chemin());
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), true));
        ASSERT_EQ(fenetre->messages, std::vector<std::string>{});
    }

    // The glyph of font e for character c, as the miniature skin numbers them.
    static QRgb glyphe(int e, char c) {
        int g = mini::indiceAutre;
        if (c >= 'A' && c <= 'Z')
            g = mini::indiceA + c - 'A';
        else if (c >= '0' && c <= '9')
            g = mini::indiceZero + c - '0';
        else if (c == '-')
            g = mini::indiceTiret;
        else if (c == '!')
            g = mini::indiceExclamation;
        return mini::couleurGlyphe(e, g);
    }

    // The colour at the centre of a board square (the middle of a centred glyph).
    QRgb centre(int ligne, int colonne) const { return pixelCase(ligne, colonne, 4, 4); }

    void nommer(int joueur, const std::string& nom) {
        copierChamp(partie.joueurs.resultats[joueur].nom, nom, 30);
    }

    // The window's picture after drawing the plain text into the area, from the same picture.
    QImage rendu(const RectPeau& zone, const std::string& texte, CouleurPeau couleur) {
        const QImage avant = fenetre->imgFonds;
        afficherTexte(zone, texte, couleur);
        QImage attendu = fenetre->imgFonds;
        fenetre->imgFonds = avant;
        return attendu;
    }
};

} // namespace

TEST_F(Dessin, plateauLettresEtCases) {
    dicoPartie.plateauH[2][1] = 'Q';                    // a tile
    dicoPartie.plateauH[2][2] = 'e';                    // a blank standing for E
    partie.multMot[2][3] = partie.multLettre[2][3] = 7; // no kind at all
    fenetre->imgFonds.fill(Qt::white);
    afficherPlateau();

    // Letters: the glyph centred in the square on the letter background.
    EXPECT_EQ(centre(2, 1), glyphe(2, 'Q'));
    EXPECT_EQ(centre(2, 2), glyphe(1, 'E'));
    for (const QPoint dedans : {QPoint(1, 1), QPoint(6, 6)})
        EXPECT_EQ(pixelCase(2, 1, dedans.x(), dedans.y()), glyphe(2, 'Q'));
    for (const QPoint autour : {QPoint(0, 4), QPoint(4, 0), QPoint(7, 7)})
        EXPECT_EQ(pixelCase(2, 1, autour.x(), autour.y()), mini::couleurFondLettre());
    // Empty squares: the image of their kind; the start square's even on a word x2 square.
    const int kinds[] = {5, 4, 3, 2, 1};
    for (int c = 1; c <= 5; ++c)
        EXPECT_EQ(centre(1, c), mini::couleurCase(kinds[c - 1])) << c;
    EXPECT_EQ(centre(8, 8), mini::couleurCase(0));
    EXPECT_EQ(centre(2, 3), qRgb(255, 255, 255));                            // kept what it showed
    EXPECT_EQ(pixel(origineCase(1, 1) - QPoint(1, 1)), qRgb(255, 255, 255)); // gaps untouched

    // A kind without image shows the background; a square past the board size is not drawn.
    reglagesPeau.caseDefinie[5] = false;
    partie.dimension = 14;
    fenetre->imgFonds.fill(Qt::white);
    afficherPlateau();
    EXPECT_EQ(centre(1, 1), mini::couleurFond());
    EXPECT_EQ(centre(15, 15), qRgb(255, 255, 255));
    EXPECT_EQ(centre(14, 14), mini::couleurCase(1));
}

TEST_F(Dessin, glypheIntrouvableOuPlusGrandQueLaCase) {
    // Glyph numbers beyond the grid draw no glyph; the letter background is laid all the same.
    reglagesPeau.caract[2].indiceA = 60;
    dicoPartie.plateauH[3][3] = 'A';
    fenetre->imgFonds.fill(Qt::white);
    afficherCase(3, 3);
    EXPECT_EQ(centre(3, 3), mini::couleurFondLettre());

    // Cells larger than the square start at its corner.
    QImage grande(10 * 10, 10 * 5, QImage::Format_RGB32);
    grande.fill(qRgb(9, 9, 9));
    fenetre->imgFonds.fill(Qt::white);
    afficherCaractere('B', 50, 50, grande, 0, 0);
    EXPECT_EQ(pixel({50, 50}), qRgb(9, 9, 9));
    EXPECT_EQ(pixel({59, 59}), qRgb(9, 9, 9));
    EXPECT_EQ(pixel({60, 50}), qRgb(255, 255, 255));
}

TEST_F(Dessin, joueurEnCoursEnBande) {
    partie.nbJoueurs = 2;
    partie.nbLettres = 7;
    partie.joueurCourant = 1;
    nommer(1, "zoé-abcd");
    std::copy_n("AB?", 4, partie.joueurs.reglettesTexte[1]);
    partie.joueurs.niveaux[1] = niveauBon;
    fenetre->imgFonds.fill(Qt::white);
    afficherJoueurEnCours();

    const QPoint nom = mini::joueurEnCours.topLeft();
    const int w = mini::celluleBande.width();
    // Capitals, an accented letter as the glyph of any other character, side by side.
    const char attendus[] = {'Z', 'O', '?', '-', 'A', 'B', 'C'};
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(pixel(nom + QPoint(k * w + 1, 2)), attendus[k] == '?'
                                                         ? mini::couleurGlyphe(4, mini::indiceAutre)
                                                         : glyphe(4, attendus[k]))
            << k;
    // The eighth glyph crosses the right edge: its first two columns only; nothing after.
    EXPECT_EQ(pixel(nom + QPoint(7 * w + 1, 2)), glyphe(4, 'D'));
    EXPECT_EQ(pixel(nom + QPoint(7 * w + 2, 2)), qRgb(255, 255, 255));
    // The rack of a computer: one hidden letter per letter, until its letters are shown.
    const QPoint rack = mini::lettresJoueurEnCours.topLeft();
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(pixel(rack + QPoint(k * w + 1, 2)), glyphe(5, '-')) << k;
    EXPECT_EQ(pixel(rack + QPoint(3 * w + 1, 2)), mini::couleurFond());
    partie.affLetOrdi = true;
    afficherRegletteEnCours();
    EXPECT_EQ(pixel(rack + QPoint(1, 2)), glyphe(5, 'A'));
    EXPECT_EQ(pixel(rack + QPoint(2 * w + 1, 2)), mini::couleurGlyphe(5, mini::indiceQuestion));

    // Without its area the name and the rack stay as they were; in duplicate mode the rack is
    // drawn whatever that area holds.
    reglagesPeau.rectJoueurEnCours = {};
    fenetre->imgFonds.fill(Qt::white);
    afficherJoueurEnCours();
    EXPECT_EQ(pixel(rack + QPoint(1, 2)), qRgb(255, 255, 255));
    partie.duplicate = true;
    afficherJoueurEnCours();
    EXPECT_EQ(pixel(rack + QPoint(1, 2)), glyphe(5, 'A'));
}

// A game of two that the turn driver ends, the player who has just played having emptied his
// rack: the strip no longer shows him with the letters he played, but the player the turn went
// to and his rack as it is, a computer's letters hidden.
TEST_F(Dessin, laBandeDuJoueurEnCoursALaFinDeLaPartie) {
    const int w = mini::celluleBande.width();
    const auto bande = [&](const QRect& zone, int k) {
        return pixel(zone.topLeft() + QPoint(k * w + 1, 2));
    };
    for (const int16_t niveau : {niveauHumain, niveauBon}) {
        SCOPED_TRACE(niveau);
        partie.nbJoueurs = 2;
        partie.nbLettres = 7;
        nommer(0, "Anne");
        nommer(1, "Luc");
        partie.joueurs.niveaux[0] = niveauHumain;
        partie.joueurs.niveaux[1] = niveau;
        std::fill(std::begin(partie.reglettes[0]), std::end(partie.reglettes[0]), 0);
        std::fill(std::begin(partie.reglettes[1]), std::end(partie.reglettes[1]), 0);
        for (const char c : std::string("EHNO"))
            ++partie.reglettes[0][c & 31];
        for (const char c : std::string("AB"))
            ++partie.reglettes[1][c & 31];
        partie.partieEnCours = true;
        partie.joueurCourant = partie.joueurPrecedent = 0;
        actualiserReglettes();
        afficherJoueurEnCours();
        ASSERT_EQ(bande(mini::lettresJoueurEnCours, 3), glyphe(5, 'O'));

        // Anne lays her last letters and the turn goes to Luc: the next tick ends the game.
        std::fill(std::begin(partie.reglettes[0]), std::end(partie.reglettes[0]), 0);
        actualiserReglettes();
        partie.joueurCourant = 1;
        tic();
        ASSERT_FALSE(partie.partieEnCours);
        const char nom[] = {'L', 'U', 'C'};
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(bande(mini::joueurEnCours, k), glyphe(4, nom[k])) << k;
        EXPECT_EQ(bande(mini::joueurEnCours, 3), mini::couleurFond());
        const char lettres[] = {'A', 'B'};
        for (int k = 0; k < 2; ++k)
            EXPECT_EQ(bande(mini::lettresJoueurEnCours, k),
                      glyphe(5, niveau == niveauHumain ? lettres[k] : '-'))
                << k;
        for (int k = 2; k < 4; ++k)
            EXPECT_EQ(bande(mini::lettresJoueurEnCours, k), mini::couleurFond()) << k;
    }
}

TEST_F(Dessin, compteurs) {
    const int w = mini::celluleCompteur.width();
    const auto chiffre = [&](QPoint champ, int k) { return pixel(champ + QPoint(k * w + 2, 3)); };
    fenetre->imgFonds.fill(Qt::white);
    afficherNombre(12345, 3);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(chiffre(mini::total, k), glyphe(3, static_cast<char>('1' + k))) << k;
    afficherNombre(9999, 3);
    afficherNombre(-5, 3); // "00-5": the sign's place keeps what it showed
    EXPECT_EQ(chiffre(mini::total, 0), glyphe(3, '0'));
    EXPECT_EQ(chiffre(mini::total, 1), glyphe(3, '0'));
    EXPECT_EQ(chiffre(mini::total, 2), glyphe(3, '9'));
    EXPECT_EQ(chiffre(mini::total, 3), glyphe(3, '5'));
    afficherNombre(7, 6);
    afficherNombre(42, 7);
    EXPECT_EQ(chiffre(mini::chrono, 2), glyphe(6, '7'));
    EXPECT_EQ(chiffre(mini::reste, 0), glyphe(7, '0'));
    EXPECT_EQ(chiffre(mini::reste, 2), glyphe(7, '2'));

    // A counter that is not placed draws nothing.
    reglagesPeau.posReste = {};
    const QImage avant = fenetre->imgFonds;
    afficherNombre(42, 7);
    EXPECT_EQ(fenetre->imgFonds, avant);
}

TEST_F(Dessin, zonesDeTexteRestaureesEtCoupees) {
    const RectPeau zone = reglagesPeau.texte1;
    const QRect r(zone.x, zone.y, zone.largeur, zone.hauteur);
    fenetre->imgFonds.fill(Qt::white);
    afficherTexte(zone, std::string(200, 'W') + "\nsecond", reglagesPeau.couleurTexte1);
    int encre = 0;
    for (int y = 0; y < fenetre->imgFonds.height(); ++y)
        for (int x = 0; x < fenetre->imgFonds.width(); ++x) {
            const QRgb p = pixel({x, y});
            if (!r.contains(x, y))
                ASSERT_EQ(p, qRgb(255, 255, 255)) << x << "," << y; // clipped to the area
            else if (p != mini::couleurFond())
                ++encre;
        }
    EXPECT_GT(encre, 100);
    EXPECT_EQ(pixel(r.bottomRight()), mini::couleurFond()); // the area was restored first

    // An empty text clears the area; an area at 0,0 is not on the window.
    afficherTexte(zone, "", 0);
    for (int x = r.left(); x <= r.right(); ++x)
        ASSERT_EQ(pixel({x, r.top() + 5}), mini::couleurFond());
    const QImage avant = fenetre->imgFonds;
    afficherTexte(RectPeau{0, 0, 50, 50}, "rien", 0);
    EXPECT_EQ(fenetre->imgFonds, avant);
}

TEST_F(Dessin, boitesDesJoueurs) {
    partie.nbJoueurs = 2;
    partie.nbLettres = 7;
    partie.joueurs.scores[0] = 0;
    partie.joueurs.scores[1] = 37;
    partie.joueurs.scores[2] = 12; // not in the game
    partie.joueurs.niveaux[1] = niveauExcellent;
    partie.reglettes[0][1] = 2;           // A A
    partie.reglettes[1][indiceJoker] = 1; // ?
    partie.reglettes[1][26] = 2;          // Z Z
    partie.totalSac = 64;
    nommer(0, "Léa");
    const ReglagesPeau& r = reglagesPeau;
    // Each box against the same text drawn in the same place.
    const QImage nom0 = rendu(r.rectNom[0], "Léa", r.couleurNom[0]);
    const QImage score0 = rendu(r.rectScore[0], "", r.couleurScore[0]);
    const QImage score1 = rendu(r.rectScore[1], "37", r.couleurScore[1]);
    const QImage score2 = rendu(r.rectScore[2], "", r.couleurScore[2]);
    const QImage lettres0 = rendu(r.rectLettres[0], "AA", r.couleurLettres[0]);
    const QImage cachees1 = rendu(r.rectLettres[1], "---", r.couleurLettres[1]);
    actualiserReglettes(); // the engine builds the rack texts, then the window draws them
    const auto zone = [](const QImage& i, const RectPeau& z) {
        return i.copy(z.x, z.y, z.largeur, z.hauteur);
    };
    const QImage& ecran = fenetre->imgFonds;
    EXPECT_EQ(zone(ecran, r.rectNom[0]), zone(nom0, r.rectNom[0]));
    EXPECT_EQ(zone(ecran, r.rectScore[0]), zone(score0, r.rectScore[0]));
    EXPECT_EQ(zone(ecran, r.rectScore[1]), zone(score1, r.rectScore[1]));
    EXPECT_EQ(zone(ecran, r.rectLettres[0]), zone(lettres0, r.rectLettres[0]));
    EXPECT_EQ(zone(ecran, r.rectLettres[1]), zone(cachees1, r.rectLettres[1]));
    EXPECT_EQ(std::string(partie.joueurs.reglettesTexte[1]), "ZZ?");
    // The total is the sum of the scores, the bag's count beside it.
    const int w = mini::celluleCompteur.width();
    EXPECT_EQ(pixel(mini::total + QPoint(2 * w + 2, 3)), glyphe(3, '4'));
    EXPECT_EQ(pixel(mini::total + QPoint(3 * w + 2, 3)), glyphe(3, '9'));
    EXPECT_EQ(pixel(mini::reste + QPoint(w + 2, 3)), glyphe(7, '6'));
    // Player 3 is not in the game: his boxes are not touched; drawn alone, his score is empty.
    afficherScoreJoueur(2);
    EXPECT_EQ(zone(ecran, r.rectScore[2]), zone(score2, r.rectScore[2]));
}

TEST_F(Dessin, apercusSansToucherAuPlateau) {
    // A found move across row 5 ending at column 6, over an A already on column 4.
    dicoPartie.ecrireCase(5, 4, 'A');
    solution s;
    s.sens = 'H';
    s.r = 5;
    s.c = 7;
    s.nb = 3;
    s.mot = "TzM"; // the new letters from the last one; a blank as its lower-case letter
    solutions = {s};
    fenetre->imgFonds.fill(Qt::white);
    afficherPlateau();
    apercuSolution(0);
    EXPECT_EQ(centre(5, 6), glyphe(0, 'T'));
    EXPECT_EQ(centre(5, 5), glyphe(0, 'Z'));
    EXPECT_EQ(centre(5, 4), glyphe(2, 'A'));
    EXPECT_EQ(centre(5, 3), glyphe(0, 'M'));
    EXPECT_EQ(centre(5, 2), mini::couleurCase(1));
    EXPECT_EQ(dicoPartie.plateauH[5][6], 0);

    // Down: the line is a column.
    s.sens = 'V';
    s.r = 10;
    s.c = 3;
    s.nb = 2;
    s.mot = "BC";
    solutions = {s};
    apercuSolution(0);
    EXPECT_EQ(centre(2, 10), glyphe(0, 'B'));
    EXPECT_EQ(centre(1, 10), glyphe(0, 'C'));
    apercuSolution(1); // no such move
    apercuSolution(-1);

    // A history entry: its letters are stored from the last tile to the first.
    c_historique coup;
    coup.Type = typeCoup;
    coup.nbPlaces = 2;
    coup.Horiz = 0; // down: X is the row, Y the column
    coup.X[1] = 11;
    coup.Y[1] = 12;
    coup.X[2] = 12;
    coup.Y[2] = 12;
    std::copy_n("dN", 3, coup.lettre);
    c_historique passe;
    passe.Type = typePasse;
    passe.nbPlaces = 1;
    passe.Horiz = 1;
    passe.X[1] = passe.Y[1] = 13;
    passe.lettre[0] = 'K';
    historique = {coup, passe};
    apercuHistorique(1);
    apercuHistorique(2);
    EXPECT_EQ(centre(11, 12), glyphe(0, 'N'));
    EXPECT_EQ(centre(12, 12), glyphe(0, 'D'));
    EXPECT_EQ(centre(13, 13), mini::couleurCase(1));
    EXPECT_EQ(dicoPartie.plateauH[11][12], 0);
}

TEST_F(Dessin, informationDeLaCase) {
    dicoPartie.plateauH[1][2] = 'K';
    dicoPartie.plateauH[1][3] = 'k';
    partie.valeurs[11] = 10;
    partie.distribution[11] = 1;
    partie.sac[11] = 0;
    partie.valeurs[indiceJoker] = 0;
    partie.distribution[indiceJoker] = 2;
    partie.sac[indiceJoker] = 1;
    partie.totalSac = 90;
    partie.cheminPeau = "/un/dossier/verte.peau";
    const ReglagesPeau& r = reglagesPeau;
    const struct {
        int colonne, ligne;
        const char* texte;
    } cas[] = {{2, 1, "K (10,1,0): L*1, M*2 (90)"},
               {3, 1, "? (0,2,1): L*3, M*1 (90)"},
               {1, 1, "L*1, M*3 (90)"},
               {-1, -1, "verte.peau"}};
    for (const auto& c : cas) {
        partie.caseSurvolee = {static_cast<int16_t>(c.colonne), static_cast<int16_t>(c.ligne)};
        const QImage attendu = rendu(r.texte1, c.texte, r.couleurTexte1);
        infoCase(static_cast<int16_t>(c.colonne), static_cast<int16_t>(c.ligne));
        EXPECT_EQ(fenetre->imgFonds, attendu) << c.texte;
    }
}
