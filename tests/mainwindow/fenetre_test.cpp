// The window's buttons at run time, the mouse over its board and its drag, and its move log.

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "fenetretest.h"
#include "mainwindow/boutonspeau.h"
#include "mainwindow/dessin.h"
#include "mainwindow/geometrieplateau.h"
#include "tools/modelepeau.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QFile>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

class Fenetre : public AvecFenetre {
protected:
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        fenetre->messages.clear();
    }

    // What the message area shows, as a picture.
    QImage zoneMessage() const {
        const RectPeau& r = reglagesPeau.texte1;
        return fenetre->imgFonds.copy(r.x, r.y, r.largeur, r.hauteur);
    }
    QImage zoneMessageAvec(const std::string& texte) {
        const QImage avant = fenetre->imgFonds;
        afficherTexte(reglagesPeau.texte1, texte, reglagesPeau.couleurTexte1);
        const QImage zone = zoneMessage();
        fenetre->imgFonds = avant;
        return zone;
    }

    void souris(QEvent::Type type, QPoint point, Qt::MouseButton bouton = Qt::NoButton) {
        QMouseEvent evenement(type, point, fenetre->mapToGlobal(point), bouton, bouton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(fenetre.get(), &evenement);
    }

    // The mouse moved to point with the buttons held; global, the pointer on the screen, by
    // default where the point is while the window stays.
    void bouger(QPoint point, Qt::MouseButtons tenus = Qt::NoButton,
                std::optional<QPoint> global = std::nullopt) {
        QMouseEvent evenement(QEvent::MouseMove, point,
                              global.value_or(fenetre->mapToGlobal(point)), Qt::NoButton, tenus,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(fenetre.get(), &evenement);
    }

    static QRect carre(int ligne, int colonne) {
        return {origineCase(ligne, colonne), QSize(mini::cote, mini::cote)};
    }
    // The window's picture with those rectangles blacked out, to compare what lies around them.
    static QImage sauf(QImage image, std::initializer_list<QRect> zones) {
        for (const QRect& zone : zones)
            for (int y = zone.top(); y <= zone.bottom(); ++y)
                for (int x = zone.left(); x <= zone.right(); ++x)
                    image.setPixel(x, y, qRgb(0, 0, 0));
        return image;
    }
    // A picture of the window's format in the hover image's colour.
    QImage uni(QSize taille) const {
        QImage image(taille, fenetre->imgFonds.format());
        image.fill(QColor(couleurSurvol));
        return image;
    }
    QRect message() const {
        const RectPeau& r = reglagesPeau.texte1;
        return {r.x, r.y, r.largeur, r.hauteur};
    }

    PeauMiniature peau{dossier.chemin()};
    const QRgb couleurSurvol = qRgb(1, 2, 3); // the small skin's hover image
    const QPoint dans5 = mini::bouton5 + QPoint(1, 1);
    const QPoint dans6 = mini::bouton6 + QPoint(8, 6); // outside button 5
    const QPoint dansLesDeux = mini::bouton6 + QPoint(1, 1);
    const QPoint dehors{120, 200};
};

} // namespace

TEST_F(Fenetre, survolDesBoutons) {
    const QImage vide = zoneMessageAvec("");
    survolerBoutons(dans5);
    EXPECT_EQ(pixel(mini::bouton5), mini::couleurBouton(5, true));
    EXPECT_EQ(zoneMessage(), zoneMessageAvec("bulle 5"));
    EXPECT_EQ(reglagesPeau.boutonSurvole, 5);

    // Straight onto the other button: the first one back to normal, the second highlighted.
    survolerBoutons(dans6);
    EXPECT_EQ(pixel(mini::bouton5), mini::couleurBouton(5, false));
    EXPECT_EQ(pixel(dans6), mini::couleurBouton(6, true));
    EXPECT_EQ(zoneMessage(), zoneMessageAvec("bulle 6"));

    // Off every button: normal look, message area emptied whatever it showed.
    afficherTexte(reglagesPeau.texte1, "autre chose", reglagesPeau.couleurTexte1);
    survolerBoutons(dehors);
    EXPECT_EQ(pixel(dans6), mini::couleurBouton(6, false));
    EXPECT_EQ(zoneMessage(), vide);
    EXPECT_EQ(reglagesPeau.boutonSurvole, -1);

    // Where two buttons overlap the lower index wins; the region clips each drawing.
    EXPECT_EQ(boutonTouche(dansLesDeux), 5);
    survolerBoutons(dansLesDeux);
    EXPECT_EQ(pixel(dansLesDeux), mini::couleurBouton(5, true));
    survolerBoutons(dehors);
    EXPECT_EQ(pixel(dansLesDeux), mini::couleurBouton(5, false));
}

TEST_F(Fenetre, boutonsInactifsSansSecondeImageEtEteints) {
    // The pass button does not react while no turn is running.
    const QPoint dans0 = mini::bouton0 + QPoint(2, 2);
    EXPECT_EQ(boutonTouche(dans0), -1);
    // Active, without a highlighted image: no change of look, no hint, and leaving it does not
    // clear the message area.
    reglagesPeau.boutons[0].boutonActif = true;
    afficherTexte(reglagesPeau.texte1, "reste", reglagesPeau.couleurTexte1);
    const QImage message = zoneMessage();
    survolerBoutons(dans0);
    EXPECT_EQ(reglagesPeau.boutonSurvole, 0);
    EXPECT_EQ(pixel(dans0), mini::couleurBouton(0, false));
    survolerBoutons(dehors);
    EXPECT_EQ(zoneMessage(), message);

    // The disabled look is the background; the enabled look the normal image.
    afficherBoutonPeau(0, false);
    EXPECT_EQ(pixel(dans0), mini::couleurFond());
    afficherBoutonPeau(0, true);
    EXPECT_EQ(pixel(dans0), mini::couleurBouton(0, false));
    // A button without region is never hit and its background is not restored.
    reglagesPeau.boutons[0].region = QRegion();
    EXPECT_EQ(boutonTouche(dans0), -1);
    restaurerFondBouton(0);
    EXPECT_EQ(pixel(dans0), mini::couleurBouton(0, false));
}

TEST_F(Fenetre, sourisSurLesBoutons) {
    // An image that can no longer be read: told once, the button keeps its look, and the event
    // goes no further.
    QFile::remove(QString::fromStdString(dossier.chemin("images/bouton6b.bmp")));
    souris(QEvent::MouseMove, dans6);
    EXPECT_EQ(fenetre->messages,
              std::vector<std::string>{"(AffRgn) PB lors du chargement de l'image : " +
                                       reglagesPeau.boutons[6].bitmap2});
    EXPECT_EQ(pixel(dans6), mini::couleurBouton(6, false));

    // A click on the hovered quit button closes the window.
    souris(QEvent::MouseMove, dans5);
    EXPECT_EQ(pixel(dans5), mini::couleurBouton(5, true));
    ASSERT_TRUE(fenetre->isVisible());
    souris(QEvent::MouseButtonPress, dans5, Qt::LeftButton);
    souris(QEvent::MouseButtonRelease, dans5, Qt::LeftButton);
    EXPECT_FALSE(fenetre->isVisible());
}

TEST_F(Fenetre, journalDesCoupsSuitLeModele) {
    // Row 2 will be a move of the history: selecting it previews its letter on the board.
    const auto coup = [] {
        c_historique e;
        e.Type = typeCoup;
        e.nbPlaces = 1;
        e.Horiz = 1;
        e.X[1] = 2; // column
        e.Y[1] = 9; // row
        e.lettre[0] = 'R';
        return e;
    };
    partie.nbJoueurs = 1;
    ajouterLigneLST(12, "PREMIER", 2, "H8", "ABCDEFG");
    ASSERT_EQ(fenetre->LST.rowCount(), 1); // the empty row of the reset, reused
    EXPECT_EQ(fenetre->LST.item(0, 3)->text(), "PREMIER");
    EXPECT_EQ(fenetre->LST.item(0, 0)->text(), "1");
    EXPECT_EQ(fenetre->LST.horizontalHeaderItem(3)->text(), "Coup joué");
    historique.insert(historique.begin(), coup());     // entry 0: row 1
    historique.insert(historique.begin() + 1, coup()); // entry 1: row 2
    historique[1].X[1] = 3;

    // Four rows fit: the third data row moves the selection to row 2, which is previewed.
    ajouterLigneLST(5, "DEUX", 1, "8H", "");
    const QPoint case92 = origineCase(9, 3) + QPoint(4, 4);
    EXPECT_NE(pixel(case92), mini::couleurGlyphe(0, mini::indiceA + 'R' - 'A'));
    ajouterLigneLST(7, "TROIS", 1, "A1", "");
    EXPECT_EQ(grilleLST.ligneCourante, 2);
    EXPECT_EQ(fenetre->LST.currentRow(), 1);
    EXPECT_EQ(pixel(case92), mini::couleurGlyphe(0, mini::indiceA + 'R' - 'A'));
    for (int n = 4; n <= 10; ++n)
        ajouterLigneLST(n, "SUITE", 1, "A1", "");
    EXPECT_EQ(fenetre->LST.rowCount(), 10);
    EXPECT_EQ(fenetre->LST.currentRow(), 8);

    // A click on a row selects it in the model and previews it.
    fenetre->imgFonds.fill(Qt::white);
    fenetre->LST.setCurrentCell(0, 2);
    EXPECT_EQ(grilleLST.ligneCourante, 1);
    EXPECT_EQ(pixel(origineCase(9, 2) + QPoint(4, 4)),
              mini::couleurGlyphe(0, mini::indiceA + 'R' - 'A'));

    // A reset leaves the heading and one empty row.
    viderLST();
    EXPECT_EQ(fenetre->LST.rowCount(), 1);
    EXPECT_EQ(fenetre->LST.item(0, 3)->text(), "");
}

TEST_F(Fenetre, petiteGrilleSansLigneCouranteHorsDeLaGrille) {
    int n = 0;
    for (const char* grille : {"150,150,85,20", "0,0,0,0"}) {
        peau.mettre("General", "Grille", grille);
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("g" + std::to_string(++n) + ".peau"), false));
        for (int ligne = 1; ligne <= 4; ++ligne) {
            ajouterLigneLST(ligne, "COUP", 1, "A1", "");
            EXPECT_GE(fenetre->LST.currentRow(), 0);
            EXPECT_LT(fenetre->LST.currentRow(), fenetre->LST.rowCount());
            EXPECT_EQ(grilleLST.ligneCourante, grilleLST.nbLignes() - 1);
        }
    }
}

// A click that a child of the window does not take, such as one on the square between the
// move log's scroll bars or on the found-moves list, reaches the window too: it acts only on
// the background itself, and a button acts only while the pointer is over it at the click.
TEST_F(Fenetre, unClicNAgitQueSurLeFondEtSurLeBoutonSousLePointeur) {
    const auto coinDesBarres = [this] {
        for (int n = 1; n <= 12; ++n)
            ajouterLigneLST(n, "COUP", 1, "A1", ""); // both scroll bars show
        QCoreApplication::processEvents();
        EXPECT_TRUE(fenetre->LST.verticalScrollBar()->isVisible());
        EXPECT_TRUE(fenetre->LST.horizontalScrollBar()->isVisible());
        return fenetre->LST.geometry().bottomRight() - QPoint(3, 3);
    };
    // The quit button hovered last, the pointer elsewhere at the click: nothing acts.
    const QPoint coin = coinDesBarres();
    for (const QPoint point : {coin, fenetre->LST.geometry().center(), dehors}) {
        SCOPED_TRACE(point.x());
        fenetre->modeRecherche(point == fenetre->LST.geometry().center()); // the found moves
        souris(QEvent::MouseMove, dans5);
        ASSERT_EQ(reglagesPeau.boutonSurvole, 5);
        cliquer(point);
        EXPECT_TRUE(fenetre->isVisible());
    }
    fenetre->modeRecherche(false);

    // A skin whose move log lies over the quit button: the log's corner and the found-moves
    // list take the clicks there from the button.
    peau.mettre("General", "Grille", "127,61,85,79");
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("grille.peau"), false));
    ASSERT_EQ(fenetre->childAt(dans5), fenetre->childAt(coinDesBarres()));
    for (const bool trouves : {false, true}) {
        SCOPED_TRACE(trouves);
        fenetre->modeRecherche(trouves);
        cliquer(dans5);
        EXPECT_TRUE(fenetre->isVisible());
    }

    // Where no child lies over it, the button acts.
    peau.mettre("General", "Grille", "150,150,85,79");
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini2.peau"), false));
    cliquer(dans5);
    EXPECT_FALSE(fenetre->isVisible());
}

// While a box is open the window sees no move of the pointer; when it closes, the hover is
// where the pointer is, and one click on the button now under it acts.
TEST_F(Fenetre, apresUneBoiteLeSurvolSuitLePointeur) {
    souris(QEvent::MouseMove, dans6);
    ASSERT_EQ(pixel(dans6), mini::couleurBouton(6, true));
    const QPoint ecran = fenetre->mapToGlobal(dans5);
    quandOuvert<QMessageBox>([ecran](QMessageBox& boite) {
        QCursor::setPos(ecran);
        QCoreApplication::processEvents(); // what the move gives goes to the box, not the window
        boite.button(QMessageBox::No)->click();
    });
    EXPECT_FALSE(fenetre->TForm1::confirmer("Vraiment ?"));
    EXPECT_EQ(reglagesPeau.boutonSurvole, 5);
    EXPECT_EQ(pixel(dans6), mini::couleurBouton(6, false));
    EXPECT_EQ(pixel(dans5), mini::couleurBouton(5, true));
    cliquer(dans5);
    EXPECT_FALSE(fenetre->isVisible());
}

// The window sees no motion of the pointer once it is out of the window or over a child widget
// (the move log, the entry field): a lit button goes out, its hint with it, as it does when the
// pointer leaves it for the background.
TEST_F(Fenetre, unBoutonAllumeSEteintQuandLePointeurQuitteLeFond) {
    const QImage vide = zoneMessageAvec("");
    const QPointF coin(1, 1);
    for (QWidget* ou :
         {static_cast<QWidget*>(&fenetre->LST), static_cast<QWidget*>(&fenetre->Edit1),
          static_cast<QWidget*>(fenetre.get())}) {
        SCOPED_TRACE(ou->metaObject()->className());
        souris(QEvent::MouseMove, dans5);
        ASSERT_EQ(pixel(dans5), mini::couleurBouton(5, true));
        if (ou == fenetre.get()) {
            QEvent sortie(QEvent::Leave);
            QCoreApplication::sendEvent(ou, &sortie);
        } else {
            QEnterEvent entree(coin, coin, ou->mapToGlobal(coin));
            QCoreApplication::sendEvent(ou, &entree);
        }
        EXPECT_EQ(pixel(dans5), mini::couleurBouton(5, false));
        EXPECT_EQ(reglagesPeau.boutonSurvole, -1);
        EXPECT_EQ(zoneMessage(), vide);
    }
}

// The move log at the default skin's size and at a height where the heading and the horizontal
// scroll bar leave three rows: the rows it counts are those its viewport shows, and the newest
// row is in view after every move; the default skin's log shows at least six.
TEST_F(Fenetre, leJournalGardeSaDerniereLigneEnVue) {
    for (const int hauteur : {modele::grille.height(), 88}) {
        SCOPED_TRACE(hauteur);
        peau.mettre("General", "Grille",
                    "20,20," + std::to_string(modele::grille.width()) + "," +
                        std::to_string(hauteur));
        ASSERT_TRUE(
            fenetre->chargerPeau(peau.ecrire("g" + std::to_string(hauteur) + ".peau"), false));
        QCoreApplication::processEvents();
        const TableLST& lst = fenetre->LST;
        ASSERT_TRUE(lst.horizontalScrollBar()->isVisible());
        EXPECT_EQ(grilleLST.lignesVisibles, lst.viewport()->height() / TableLST::hauteurLigne);
        if (hauteur == modele::grille.height()) {
            EXPECT_GE(grilleLST.lignesVisibles, 6);
        }
        for (int n = 1; n <= 20; ++n) {
            ajouterLigneLST(n, "COUP", 1, "A1", "");
            QCoreApplication::processEvents();
            const QRect derniere = lst.visualItemRect(lst.item(lst.rowCount() - 1, 0));
            EXPECT_TRUE(lst.viewport()->rect().contains(derniere)) << n << " lignes";
        }
    }
}

// The best move, in the log's last column, and the words, in its fourth, are wider than the whole
// log at the default skin's size: the scroll bar brings every part of every column into view,
// and the view stays where it was taken while rows are added and when one is clicked.
TEST_F(Fenetre, chaqueColonneDuJournalSeLitEnEntier) {
    peau.mettre("General", "Grille",
                "20,20," + std::to_string(modele::grille.width()) + "," +
                    std::to_string(modele::grille.height()));
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("grille.peau"), false));
    TableLST& lst = fenetre->LST;
    for (int n = 1; n <= 12; ++n) // both scroll bars show
        ajouterLigneLST(n, "COUP", 1, "A1", "");
    QCoreApplication::processEvents();
    const int largeurVue = lst.viewport()->width();
    const int derniere = nbColonnesLST - 1;
    ASSERT_GT(lst.columnWidth(derniere), largeurVue);
    QScrollBar& barre = *lst.horizontalScrollBar();
    for (int c = 0; c < nbColonnesLST; ++c) {
        std::vector<bool> vus(static_cast<std::size_t>(lst.columnWidth(c)), false);
        for (int valeur = barre.minimum(); valeur <= barre.maximum(); ++valeur) {
            barre.setValue(valeur);
            const int x = lst.columnViewportPosition(c);
            for (int p = std::max(0, -x); p < std::min<int>(vus.size(), largeurVue - x); ++p)
                vus[static_cast<std::size_t>(p)] = true;
        }
        EXPECT_EQ(std::count(vus.begin(), vus.end(), false), 0) << "column " << c;
    }

    const auto finEnVue = [&] {
        const int fin = lst.columnViewportPosition(derniere) + lst.columnWidth(derniere);
        return fin > 0 && fin <= largeurVue;
    };
    barre.setValue(barre.maximum());
    ASSERT_TRUE(finEnVue());
    for (int n = 13; n <= 20; ++n)
        ajouterLigneLST(n, "COUP", 1, "A1", "");
    QCoreApplication::processEvents();
    EXPECT_TRUE(finEnVue()) << "rows added";
    const int bas = lst.rowCount() - 1;
    const QRect cellule = lst.visualRect(lst.model()->index(bas, derniere));
    ASSERT_TRUE(lst.viewport()->rect().contains(cellule.center()));
    QTest::mouseClick(lst.viewport(), Qt::LeftButton, {}, cellule.center());
    EXPECT_EQ(grilleLST.ligneCourante, bas + 1);
    EXPECT_TRUE(finEnVue()) << "a row clicked";
}

// The square under the mouse carries the hover image and its text; the square it leaves, or the
// last one when the mouse leaves the board, shows again as the board draws it, whatever its kind.
TEST_F(Fenetre, laCaseSurvoleeEtLaCaseQuitteeCommeLePlateauLaDessine) {
    dicoPartie.plateauH[2][2] = 'Q';
    dicoPartie.plateauH[2][3] = 'e';
    reglagesPeau.caseDefinie[3] = false; // letter x3 squares show the background
    partie.totalSac = 90;
    afficherPlateau();
    const QImage plateau = fenetre->imgFonds;
    ASSERT_NE(plateau.pixel(carre(1, 3).center()), couleurSurvol);

    const struct {
        int ligne, colonne;
        const char* sorte;
        const char* texte; // the square's information (nullptr: not checked)
    } cas[] = {{8, 8, "start", "L*1, M*2 (90)"},
               {1, 5, "plain", "L*1, M*1 (90)"},
               {1, 4, "letter x2", "L*2, M*1 (90)"},
               {1, 3, "letter x3, no image", "L*3, M*1 (90)"},
               {1, 2, "word x2", "L*1, M*2 (90)"},
               {1, 1, "word x3", "L*1, M*3 (90)"},
               {2, 2, "tile", nullptr},
               {2, 3, "blank", nullptr},
               {2, 3, "the same square again", nullptr}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.sorte);
        const QRect survolee = carre(c.ligne, c.colonne);
        bouger(survolee.center() + QPoint(2, 1));
        EXPECT_EQ(partie.caseSurvolee,
                  (Case{static_cast<int16_t>(c.colonne), static_cast<int16_t>(c.ligne)}));
        EXPECT_EQ(fenetre->imgFonds.copy(survolee), uni(survolee.size()));
        if (c.texte) {
            EXPECT_EQ(zoneMessage(), zoneMessageAvec(c.texte));
        }
        // Everything else, the square left among it, as the board showed it.
        EXPECT_EQ(sauf(fenetre->imgFonds, {survolee, message()}),
                  sauf(plateau, {survolee, message()}));
    }

    // Off the board: the last square restored, no square hovered, the skin's name told.
    bouger(dehors);
    EXPECT_EQ(partie.caseSurvolee, (Case{-1, -1}));
    EXPECT_EQ(partie.ancienneCaseSurvolee, (Case{-1, -1}));
    EXPECT_EQ(sauf(fenetre->imgFonds, {message()}), sauf(plateau, {message()}));
    EXPECT_EQ(zoneMessage(), zoneMessageAvec("mini.peau"));
}

// A hover image smaller than a square is centred in it; the rest of the square stays.
TEST_F(Fenetre, lImageDeSurvolCentreeDansLaCase) {
    imageDeplacement = QImage(4, 2, QImage::Format_RGB32);
    imageDeplacement.fill(QColor(couleurSurvol));
    afficherPlateau();
    const QImage avant = fenetre->imgFonds;
    bouger(carre(5, 5).center());
    const QRect image(origineCase(5, 5) + QPoint(2, 3), QSize(4, 2));
    EXPECT_EQ(fenetre->imgFonds.copy(image), uni(image.size()));
    EXPECT_EQ(sauf(fenetre->imgFonds, {image, message()}), sauf(avant, {image, message()}));
}

// From a square straight onto a button: the square is left (its text then the skin's name)
// before the button's hint, which is the last text shown; the same onto another button.
TEST_F(Fenetre, duPlateauSurUnBoutonSaBulleEstLeDernierTexte) {
    afficherPlateau();
    const QImage avant = fenetre->imgFonds;
    for (const auto& [bouton, point] : {std::pair{5, dans5}, std::pair{6, dans6}}) {
        SCOPED_TRACE(bouton);
        bouger(carre(1, 5).center());
        ASSERT_EQ(partie.ancienneCaseSurvolee, (Case{5, 1}));
        bouger(point);
        EXPECT_EQ(zoneMessage(), zoneMessageAvec("bulle " + std::to_string(bouton)));
        EXPECT_EQ(partie.caseSurvolee, (Case{-1, -1}));
        EXPECT_EQ(partie.ancienneCaseSurvolee, (Case{-1, -1}));
        EXPECT_EQ(fenetre->imgFonds.copy(carre(1, 5)), avant.copy(carre(1, 5)));
        bouger(dehors);
    }
}

// The background dragged with the left button held: the window follows the pointer's travel on
// the screen; a button under the pointer stops the drag, and the release ends it.
TEST_F(Fenetre, leFondGlisseSousLeBoutonGaucheJusquAUnBouton) {
    const QPoint depart = fenetre->pos();
    const QPoint ecran = fenetre->mapToGlobal(dehors);
    souris(QEvent::MouseButtonPress, dehors, Qt::LeftButton);
    // Each event gives the pointer where the window is when it comes, moved or not yet.
    bouger(dehors + QPoint(30, 20), Qt::LeftButton, ecran + QPoint(30, 20));
    EXPECT_EQ(fenetre->pos(), depart + QPoint(30, 20));
    bouger(dehors + QPoint(20, -10), Qt::LeftButton, ecran + QPoint(50, 10));
    EXPECT_EQ(fenetre->pos(), depart + QPoint(50, 10));
    EXPECT_EQ(fenetre->size(), QSize(mini::fond));

    // Over a button, and back on the background, the button still held: no more move.
    bouger(dans5, Qt::LeftButton, ecran + QPoint(90, 90));
    bouger(dehors, Qt::LeftButton, ecran + QPoint(120, 120));
    EXPECT_EQ(fenetre->pos(), depart + QPoint(50, 10));

    // Pressed again: a move without the left button, or after the release, moves nothing.
    for (const Qt::MouseButton bouton : {Qt::RightButton, Qt::LeftButton}) {
        souris(QEvent::MouseButtonPress, dehors, bouton);
        if (bouton == Qt::LeftButton)
            souris(QEvent::MouseButtonRelease, dehors, bouton);
        bouger(dehors + QPoint(5, 5), bouton == Qt::RightButton ? Qt::RightButton : Qt::NoButton);
        EXPECT_EQ(fenetre->pos(), depart + QPoint(50, 10)) << bouton;
        souris(QEvent::MouseButtonRelease, dehors, bouton);
    }
}
