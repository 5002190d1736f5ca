#include "commun/saisiemajuscules.h"

namespace {

void saisirTransforme(QLineEdit& champ, QString (QString::*transformer)() const&) {
    QObject::connect(&champ, &QLineEdit::textEdited, &champ,
                     [&champ, transformer](const QString& texte) {
                         const int curseur = champ.cursorPosition();
                         champ.setText((texte.*transformer)());
                         champ.setCursorPosition(curseur);
                     });
}

} // namespace

void saisirEnMajuscules(QLineEdit& champ) {
    saisirTransforme(champ, &QString::toUpper);
}

void saisirEnMinuscules(QLineEdit& champ) {
    saisirTransforme(champ, &QString::toLower);
}
