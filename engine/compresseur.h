#pragma once
// The word-list compiler: a sorted text list of words, one a line, becomes a compiled word list
// (format in engine/dicopartie.h). The graph is built in one pass over the words, depth first;
// each edge list is stored as soon as its children are known, and a list equal to one already
// stored is not stored again, so common endings are shared.

#include "engine/dicopartie.h"

#include <cstdint>
#include <string>
#include <unordered_set>
#include <vector>

// The stored lists are known by their index in the output; these read them there.
struct HachageListe {
    const std::vector<uint32_t>* sortie;
    size_t operator()(uint32_t index) const;
};
struct EgaliteListe {
    const std::vector<uint32_t>* sortie;
    bool operator()(uint32_t a, uint32_t b) const;
};

// The work record of one run.
struct Compresseur {
    Compresseur();
    Compresseur(const Compresseur&) = delete;
    Compresseur& operator=(const Compresseur&) = delete;

    const char* entree = nullptr; // read position in the checked input
    const char* finEntree = nullptr;
    // The output from file word 1 on, built in memory and written once complete; a list's
    // index is its position here.
    std::vector<uint32_t> sortie;
    uint32_t racine = 0;
    char motCourant[longueurMaxMot + 1] = {}; // the current word so far, then its line feed
    int curseurMot = 0; // position in motCourant of the next character; -1 after the last word
    std::unordered_set<uint32_t, HachageListe, EgaliteListe> cases; // indexes of stored lists
    uint32_t prefixes = 0; // the words' prefixes so far: one for each edge built, stored or not
    // What a list may hold and still be loaded; only a test sets them lower.
    size_t arcsPermis = arcsMax;
    uint32_t prefixesPermis = prefixesMax;
};

// The command: asks for the name of a list in the current directory and writes
// "fic_compress.dat" there.
void compresserFichier(Compresseur& c);

// Checks the whole text, read from the file nom, compiles it and writes the result to cible.
// Every refusal shows its message and writes nothing; false then. A list of more entries or
// prefixes than a loaded list may have is refused.
bool compresserTexte(Compresseur& c, const std::string& nom, const std::string& texte,
                     const std::string& cible);
