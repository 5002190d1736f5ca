#pragma once
// Opening a game record: the choice of the file, and the reader of the older binary records
// (".mzr", versions 10, 15, 16, 17 and 20), which are never written.

#include <string>

// The open command: asks for a record and opens it, a ".mz2" file as a game record in INI
// syntax, any other as an older binary record. Cancelled, or the record refused, the game
// stays as it was.
void chargerRecap();

// Reads an older binary record whole, checks it and opens it (appliquerRecap); a file that
// cannot be opened, of another version, cut short or holding no sound game is refused with a
// message and changes nothing.
void lireRecapBinaire(const std::string& chemin);
