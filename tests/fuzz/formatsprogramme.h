#pragma once
// The texts with values that the program builds through the catalogue, by the kind of value
// each takes, and a few texts without; the catalogue's target and its seeds share them.

#include <vector>

struct FormatsProgramme {
    std::vector<const char*> texte;     // one %s
    std::vector<const char*> entier;    // one %d
    std::vector<const char*> caractere; // one %c
    std::vector<const char*> sansValeur;
};

const FormatsProgramme& formatsProgramme();
