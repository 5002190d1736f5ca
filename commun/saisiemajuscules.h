#pragma once
// Entry fields whose typed text turns to capitals, or to small letters, as it is typed, the
// cursor kept in place.

#include <QLineEdit>

void saisirEnMajuscules(QLineEdit& champ);
void saisirEnMinuscules(QLineEdit& champ);
