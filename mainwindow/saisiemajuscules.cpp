#include "mainwindow/saisiemajuscules.h"

void saisirEnMajuscules(QLineEdit& champ) {
    QObject::connect(&champ, &QLineEdit::textEdited, &champ, [&champ](const QString& texte) {
        const int curseur = champ.cursorPosition();
        champ.setText(texte.toUpper());
        champ.setCursorPosition(curseur);
    });
}
