#pragma once
// The settings read across the program: where the best-score file, the game records and the
// parameter sets are looked for (set from the settings store, changed by the directory window)
// and the rule options of the loaded skin (set by the skin loader). The window's own settings are
// in commun/reglagesfenetre.h, the turn clock's flags with the turn driver (engine/pilote.h).

#include <cstdint>
#include <string>

// The folder for saved files (the main window's default is repertoireDonnees()), kept as the
// player typed it: a file name is joined to it with dansDossier (platform/chemins.h).
extern std::string cheminSauvegarde;
// Look in the current directory first.
extern bool utiliserRepCourant;

// The skin's "verif" option is "non": a move whose words are not all in the word list stands.
extern bool sansVerification;
// The skin's "queOrdi" option is "oui": with no person playing, each computer move is announced
// in a box before it is shown.
extern bool queOrdi;
