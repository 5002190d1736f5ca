#pragma once
// What the dialog windows share: a translated text as Qt shows it, and the place in the middle
// of the screen.

#include <QString>

#include <string>

class QWidget;

// The translation of the French text (engine/traduire.h).
QString texteTraduit(const std::string& francais);

void centrerSurEcran(QWidget& fenetre);
