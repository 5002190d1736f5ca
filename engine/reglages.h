#pragma once
// The main window's directory settings: where the best-score file, the game records and the
// parameter sets are looked for. The main window sets them from the settings store; the
// directory window changes them.

#include <string>

// The folder for saved files, ending with '/' (the main window's default is
// repertoireDonnees()). A file name is joined to it as it stands: no separator is added.
extern std::string cheminSauvegarde;
// Look in the current directory first.
extern bool utiliserRepCourant;
