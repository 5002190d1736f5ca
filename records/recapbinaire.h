#pragma once
// Opening a game record: the choice of the file, and the reader of the older binary records
// (".mzr", versions 10, 15, 16, 17 and 20), which are never written.

#include <string>

// Asks for a record and reads it into the game that the open command has reset: a ".mz2" file
// as a game record in INI syntax, any other as an older binary record.
void chargerRecap();

// Reads an older binary record whole, checks it and plays it into the game; a file that cannot
// be opened, of another version, cut short or holding no sound game is refused with a message
// and changes nothing.
void lireRecapBinaire(const std::string& chemin);
