#include "commun/outilsfenetre.h"

#include "engine/traduire.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QString texteTraduit(const std::string& francais) {
    return QString::fromStdString(traduire(francais));
}

void centrerSurEcran(QWidget& fenetre) {
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        fenetre.move(ecran->geometry().center() - fenetre.rect().center());
}
