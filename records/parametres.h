#pragma once
// The older binary parameter sets (".mzp"; the default set "vokalfr" in "defaut.mzd"): the
// multiplier squares, the letters, the start square, the word list and the joker rule of the
// games played before skins.

#include <string>

// Loads the set nom: the skin nom.peau when the current directory holds one, else the set's
// file, which is read whole and checked before any rule changes; then the set's best-score file
// and word list. A name that is not a bare file name is refused.
void chargerParametres(const std::string& fichier, const std::string& nom);
