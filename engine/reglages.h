#pragma once
// The settings read across the program: where the best-score file, the game records and the
// parameter sets are looked for (set from the settings store, changed by the directory window),
// the turn clock's flags and the rule options of the loaded skin (set by the skin loader). The
// window's own settings are in mainwindow/reglagesfenetre.h.

#include <cstdint>
#include <string>

// The folder for saved files (the main window's default is repertoireDonnees()), kept as the
// player typed it: a file name is joined to it with dansDossier (platform/chemins.h).
extern std::string cheminSauvegarde;
// Look in the current directory first.
extern bool utiliserRepCourant;

// The turn clock: the player whose tick is running (37: a tick that closed a duplicate turn by
// time-out), the current person's clock is counting, the duplicate turn was closed because the
// clock ran out.
extern int16_t joueurTic;
extern bool chronoEnMarche;
extern bool tempsEcoule;

// The skin's "verif" option is "non": a move whose words are not all in the word list stands.
extern bool sansVerification;
// The skin's "queOrdi" option is "oui": with no person playing, each computer move is announced
// in a box before it is shown.
extern bool queOrdi;
