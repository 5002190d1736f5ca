#pragma once
// What the dialog windows share: a translated text as Qt shows it, and a window's place on the
// screen.

#include <QPoint>
#include <QString>

#include <string>

class QWidget;

// The translation of the French text (engine/traduire.h).
QString texteTraduit(const std::string& francais);

// Moves the window (a top-level widget) so that the top-left corner of its frame lies at coin,
// or as near to it as lets the whole frame lie on the screen of the program's main window (the
// window's parent; its own screen for a window without one). A window larger than the screen
// keeps its top-left corner, title bar included, on it.
void placerSurEcran(QWidget& fenetre, QPoint coin);

// The window, frame included, in the middle of that screen.
void centrerSurEcran(QWidget& fenetre);
