#include "commun/saisiemajuscules.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {
// Each key press carries only its text, with key code 0, so é needs no keyboard layout.
void taper(QLineEdit& champ, const QString& texte) {
    for (const QChar c : texte) {
        QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&champ, &touche);
    }
}
} // namespace

TEST(SaisieMajuscules, ceQuiEstTapeDevientCapitalesSansDeplacerLeCurseur) {
    QLineEdit champ;
    saisirEnMajuscules(champ);
    taper(champ, "abé");
    EXPECT_EQ(champ.text(), "ABÉ");
    champ.setCursorPosition(1);
    taper(champ, "z");
    EXPECT_EQ(champ.text(), "AZBÉ");
    EXPECT_EQ(champ.cursorPosition(), 2);
    champ.setText("minuscules"); // set by the program, not typed: left as it is
    EXPECT_EQ(champ.text(), "minuscules");
}
