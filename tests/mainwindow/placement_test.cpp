// Where the windows the program places itself open: at their own place while it fits the main
// window's screen, moved back onto that screen, frame and all, when it would not.

#include "commun/outilsfenetre.h"
#include "dialogs/apropos.h"
#include "dialogs/stat.h"
#include "dialogs/trecapduplicate.h"
#include "dialogs/tsaisieduplicate.h"
#include "dialogs/vrtesselot.h"
#include "engine/partie.h"
#include "fenetretest.h"
#include "mainwindow/coupsaisi.h"
#include "mainwindow/quejouezvous.h"
#include "mainwindow/saisiejoueurs.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

class Placement : public AvecFenetre {
protected:
    // The main window shown: the screen it is on is the one the windows go to.
    void SetUp() override { ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false)); }

    QRect ecran() const { return fenetre->screen()->availableGeometry(); }

    // The frame of the modal window that ouvrir opens, as it shows.
    template <class T> QRect cadreOuvert(const std::function<void()>& ouvrir) {
        QRect cadre;
        quandOuvert<T>([&cadre](T& f) {
            cadre = f.frameGeometry();
            f.close();
        });
        ouvrir();
        return cadre;
    }

    // The typed-move window opened by a click on a square of the main window at (x, y).
    QRect coupSaisi(QPoint coin) {
        fenetre->move(coin);
        partie.caseSurvolee = {8, 15};
        return cadreOuvert<TFQJouezVous>([this] { jouerCoupSaisi(fenetre.get()); });
    }

    // The duplicate entry window at the skin's place.
    QRect saisieDuplicate(QPoint place) {
        partie.posSaisieDuplicate.gauche = static_cast<int16_t>(place.x());
        partie.posSaisieDuplicate.haut = static_cast<int16_t>(place.y());
        return cadreOuvert<TSaisieDuplicate>([this] { fenetre->saisirDuplicate(); });
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(Placement, laFenetreDuCoupSaisiResteSurLEcranDeLaFenetrePrincipale) {
    // The main window dragged low: the window keeps its left and rises onto the screen, its
    // buttons in view, at the size its texts give it from its first showing on; dragged right
    // and low, it comes back from both edges.
    const QPoint bas(100, ecran().bottom() - 60);
    const QRect cadre = coupSaisi(bas);
    EXPECT_TRUE(ecran().contains(cadre)) << cadre.x() << "," << cadre.y();
    EXPECT_EQ(cadre.left(), bas.x() + 150);
    EXPECT_EQ(cadre.bottom(), ecran().bottom());
    const QRect coin = coupSaisi({ecran().right() - 100, ecran().bottom() - 60});
    EXPECT_EQ(coin.bottomRight(), ecran().bottomRight());

    // At its place by the move log while that fits.
    const QPoint haut(100, 50);
    EXPECT_EQ(coupSaisi(haut).topLeft(), haut + QPoint(150, fenetre->ListBox1.y() + 55));
}

// The frame of a window of kind T shown over the main window.
template <class T> QRect cadreMontre(QWidget* parent) {
    T f(parent);
    f.show();
    return f.frameGeometry();
}

TEST_F(Placement, chaqueFenetrePlaceeParLeProgrammeTientSurLEcran) {
    enum class Place { sienne, auMilieu, ailleurs };
    const struct Cas {
        const char* fenetre;
        std::function<QRect()> ouvrir;
        Place place;
        QPoint coin = {}; // its own place
    } cas[] = {
        {"saisie duplicate à sa place",
         [this] {
             return saisieDuplicate({30, 40});
         },
         Place::sienne,
         {30, 40}},
        {"saisie duplicate trop bas et à droite",
         [this] { return saisieDuplicate(ecran().bottomRight() - QPoint(20, 20)); },
         Place::ailleurs},
        {"saisie duplicate sans place",
         [this] {
             return saisieDuplicate({0, 0});
         },
         Place::auMilieu},
        {"récapitulatif duplicate", [this] { return cadreMontre<TRecapDuplicate>(fenetre.get()); },
         Place::ailleurs},
        {"nouvelle partie", [this] { return cadreMontre<TFSJoueurs>(fenetre.get()); },
         Place::auMilieu},
        {"statistiques", [this] { return cadreMontre<TFStat>(fenetre.get()); }, Place::auMilieu},
        {"à propos", [this] { return cadreMontre<TFAPropos>(fenetre.get()); }, Place::auMilieu},
    };
    fenetre->move(0, 0); // the centred windows are not merely over it
    for (const Cas& c : cas) {
        const QRect cadre = c.ouvrir();
        EXPECT_TRUE(ecran().contains(cadre)) << c.fenetre;
        if (c.place == Place::sienne) {
            EXPECT_EQ(cadre.topLeft(), c.coin) << c.fenetre;
        }
        if (c.place == Place::auMilieu) {
            EXPECT_LE((cadre.center() - ecran().center()).manhattanLength(), 2) << c.fenetre;
        }
    }
    // Qt's place over the main window at the screen's edge, before the best scores widen to
    // their tabs.
    fenetre->move(ecran().right() - fenetre->width(), 0);
    EXPECT_TRUE(ecran().contains(cadreMontre<TFVRTesselot>(fenetre.get())));
}

TEST_F(Placement, uneFenetrePlusGrandeQueLEcranGardeSonCoinEnHautAGauche) {
    QWidget grande(fenetre.get(), Qt::Window);
    grande.resize(ecran().size() + QSize(100, 100));
    grande.show();
    placerSurEcran(grande, ecran().center());
    EXPECT_EQ(grande.frameGeometry().topLeft(), ecran().topLeft());
}

TEST_F(Placement, avantSonCadreUneFenetreCompteCeluiDesAutres) {
    // Placed before the window manager has framed it, the window takes the frame of a window on
    // screen; once shown, its own frame lies on the screen too.
    QWidget encadree(fenetre.get(), Qt::Window);
    encadree.show();
    ASSERT_NE(encadree.frameGeometry(), encadree.geometry());
    QWidget nouvelle(fenetre.get(), Qt::Window);
    nouvelle.resize(200, 100);
    placerSurEcran(nouvelle, ecran().bottomRight());
    nouvelle.show();
    EXPECT_EQ(nouvelle.frameGeometry().bottomRight(), ecran().bottomRight());
}

} // namespace
