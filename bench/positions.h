#pragma once
// Files of board positions for the move search's tools: the command meilleurcoup, the
// benchmarks and the frozen results of the tests.
//
// A position is the word "board", then 15 lines of 15 characters ('.' an empty square, 'A'-'Z'
// a tile, 'a'-'z' a blank standing for that letter), a line "rack LETTERS" ('?' a blank), an
// optional line "strength N" (the player kind 0, 2, 4 or 6; 6 when absent), and a blank line or
// the end of the file. '#' starts a comment.

#include "engine/partie.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int cotePosition = 15;

struct Position {
    uint8_t plateau[cotePosition][cotePosition] = {}; // [row][column], 0 for an empty square
    std::string reglette;
    int16_t niveau = niveauExcellent;
    int ligne = 0; // line of "board" in the file, from 1
};

// Every position of the text, or false with erreur "ligne N : ..." at the first fault.
bool lirePositions(std::string_view texte, std::vector<Position>& positions, std::string& erreur);

// Writes a position in the same form.
std::string ecrirePosition(const Position& p);

// Puts the position on dicoPartie's views, with their cross tables as a game keeps them, and
// makes player 0 the person whose turn it is, with
// the rack and the kind of the position; false when the rack holds more than nbLettres letters
// or the board has letters past the board size.
bool installerPosition(const Position& p);

// The search of a person's turn on the installed position (an open history entry is made when
// there is none, and the duplicate lists do not grow).
void chercherPosition();

// "score position word ties": the best move as goodMove holds it and nbEgalites; a search that
// found nothing gives "-1000 - - 0".
std::string texteResultat();
