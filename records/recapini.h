#pragma once
// Game records in INI syntax (".MZ2"): saving the game, and reading one back into it.

#include <string>

// Asks for a file and saves the game into it as a game record, or as the viewer export when
// the name ends with ".vlx". Nothing in duplicate mode, nor before every player has played.
void ecrireRecap();

// Reads the game record whole, checks it and opens it (appliquerRecap). A record of another
// version, or one that does not hold a sound game, is refused with a message and changes
// nothing.
void lireRecapIni(const std::string& chemin);
