#include "commun/outilsfenetre.h"

#include "engine/traduire.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

QString texteTraduit(const std::string& francais) {
    return QString::fromStdString(traduire(francais));
}

namespace {

// The area of the main window's screen that windows may take (without the desktop's panels).
QRect ecranDisponible(const QWidget& fenetre) {
    const QWidget* principale =
        fenetre.parentWidget() ? fenetre.parentWidget()->window() : &fenetre;
    const QScreen* ecran = principale->screen();
    if (!ecran)
        ecran = QGuiApplication::primaryScreen();
    return ecran ? ecran->availableGeometry() : QRect();
}

// The frame's width on each side: the window's own once the window manager has framed it
// (after its first showing), else the widest of the program's windows on screen, which the same
// window manager frames.
QMargins cadre(const QWidget& fenetre) {
    // The larger of each side (Qt tells a frame not known yet as a 1-pixel smaller window).
    const auto auMoins = [](QMargins a, QMargins b) {
        return QMargins(std::max(a.left(), b.left()), std::max(a.top(), b.top()),
                        std::max(a.right(), b.right()), std::max(a.bottom(), b.bottom()));
    };
    const auto marges = [&auMoins](const QWidget& w) {
        const QRect dehors = w.frameGeometry(), dedans = w.geometry();
        return auMoins({}, QMargins(dedans.left() - dehors.left(), dedans.top() - dehors.top(),
                                    dehors.right() - dedans.right(),
                                    dehors.bottom() - dedans.bottom()));
    };
    QMargins m = marges(fenetre);
    if (!m.isNull())
        return m;
    for (const QWidget* autre : QApplication::topLevelWidgets())
        if (autre != &fenetre && autre->isVisible())
            m = auMoins(m, marges(*autre));
    return m;
}

// The size it shows at: a layout grows the window to texts just set only once it runs again.
QSize tailleCadre(QWidget& fenetre) {
    if (QLayout* disposition = fenetre.layout())
        disposition->activate();
    return fenetre.size().grownBy(cadre(fenetre));
}

} // namespace

void placerSurEcran(QWidget& fenetre, QPoint coin) {
    const QRect ecran = ecranDisponible(fenetre);
    if (ecran.isEmpty()) {
        fenetre.move(coin);
        return;
    }
    const QSize taille = tailleCadre(fenetre);
    // The far edges first, then the near ones, which win when the window is the larger.
    const int x = std::max(ecran.left(), std::min(coin.x(), ecran.right() + 1 - taille.width()));
    const int y = std::max(ecran.top(), std::min(coin.y(), ecran.bottom() + 1 - taille.height()));
    fenetre.move(x, y);
}

void centrerSurEcran(QWidget& fenetre) {
    const QRect ecran = ecranDisponible(fenetre);
    QRect place({}, tailleCadre(fenetre));
    place.moveCenter(ecran.center());
    placerSurEcran(fenetre, place.topLeft());
}
