#pragma once
// The program's end asked from outside: SIGTERM (a kill, the system shutting down) and SIGHUP
// (the session ending) close the main window as its close button does, which asks nothing (a
// running game is ended as closing ends it), and then leave the event loop, so that the program
// ends through main and removes its private folder.

#include <QWidget>

// Installs the handlers for the lifetime of the process; call once the window exists.
void fermerSurSignal(QWidget& fenetre);
