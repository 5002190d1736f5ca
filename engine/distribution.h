#pragma once
// What the distribution window shows of each letter and of the blank: its tiles in a full bag,
// its value and, when the letters-left option is on, its tiles still in the bag.

#include <string>

constexpr int nbColonnesDistribution = 27; // 'A' to 'Z', then the blank

struct ColonneDistribution {
    std::string lettre;  // "A" to "Z", "*" for the blank
    std::string nombre;  // distribution
    std::string valeur;  // valeurs
    std::string restant; // sac, or "" while the option is off
};

// Column k, 0 to 26: letter index k + 1.
ColonneDistribution colonneDistribution(int k);
