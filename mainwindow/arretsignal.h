#pragma once
// The program's end asked from outside: SIGTERM (a kill, the system shutting down), SIGHUP (the
// session ending) and SIGINT (Ctrl+C in its terminal). Whatever box is open, the program ends
// within moments: every event loop is left (each box's exec returns as cancelled) and no box
// shows any more; main then closes the window, which ends a running game as closing it ends
// one, and returns 0, removing the private folder.

// Installs the handlers for the lifetime of the process; call once the application exists.
void arreterSurSignal();

// A signal has asked the program to end: boxes answer at once, as cancelled, without showing.
bool arretDemande();
