#pragma once
// An entry field whose typed text turns to capitals as it is typed, the cursor kept in place.

#include <QLineEdit>

void saisirEnMajuscules(QLineEdit& champ);
