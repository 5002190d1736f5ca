#pragma once
// The older binary parameter sets (".mzp"; the default set "vokalfr" in "defaut.mzd"): the
// multiplier squares, the letters, the start square, the word list and the joker rule of the
// games played before skins. A set is read and checked whole before it is put in place of the
// rules in use, so that a game record may learn that its set cannot be used before the game in
// progress ends.

#include "engine/partie.h"

#include <optional>
#include <string>

// A set ready to take the place of the rules in use: the skin of its name, or its rules as its
// file gives them.
struct ParametresLus {
    std::string fichier;
    std::string nom;  // the name the set takes: its file's own, or the one asked for with a skin
    std::string peau; // the skin loaded in the set's place; empty when the file was read
    int version = 0;
    std::string cases;   // word then letter multiplier of each square, row by row
    std::string lettres; // count then value of each letter index
    Case depart;
    std::string dico = "mozalikf.dat";
    bool joker = false;
};

// Reads the set nom, changing nothing: the skin nom.peau when the current directory holds one,
// else the set's file, read whole and checked. Nothing, after its message, when the file cannot
// be read or is not a sound set, or when a name is not a bare file name.
std::optional<ParametresLus> lireParametres(const std::string& fichier, const std::string& nom);

// Puts a set read in place of the rules in use: its skin loaded with the game kept, or its rules,
// told to be converted, with the set's best-score file and word list.
void appliquerParametres(const ParametresLus& jeu);
