#pragma once
// The bag and the racks: filling the bag, drawing letters, rack texts and letter indexes.

#include "engine/partie.h"

#include <cstdint>

// A rack: letter counts by index (entry 27 the blanks, entry 0 no letter).
using Reglette = uint8_t[nbIndices];

// Fills the bag from the distribution and empties the two search racks.
void initSac();

// Moves one letter of index i from the bag to the rack; nothing when the bag has none.
void lettreVersReglette(int16_t i, Reglette& reglette);

// Refills the rack at random up to nbLettres letters, or as many as the bag still holds.
void tirage(Reglette& reglette);

// Writes the rack's text into partie.texteReglette: letters in alphabetical order, blanks
// last as '?'.
void regletteEnTexte(const Reglette& reglette);

// Makes each playing player's rack text (reglettesTexte: nbLettres places, 0 after the last
// letter) the text of its letter counts, then has the window redraw the racks. texteReglette is
// left as it was. The engine calls it after every change of a rack; drawing changes nothing.
void actualiserReglettes();

// Letter index of a rack or board character: 'A'..'Z' 1..26, '?' and 'a'..'z' (a blank) 27.
// Any other character is reported in a message box and gives 0.
int16_t indiceLettre(char c);
