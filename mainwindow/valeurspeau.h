#pragma once
// The value syntaxes of a skin file: lists of numbers, colours, board rows.

#include "mainwindow/reglagespeau.h"

#include <cstdint>
#include <initializer_list>
#include <string_view>

// Reads signed 16-bit decimal numbers separated by commas into the fields given, in order:
// blanks are allowed before a number, not before a comma. Reading stops at the first missing
// or malformed number; the fields from there on keep their values. Returns how many were set.
// A number keeps only its low 16 bits.
int lireNombres(std::string_view valeur, std::initializer_list<int16_t*> champs);

// A rectangle "x,y,largeur,hauteur".
int lireRect(std::string_view valeur, RectPeau& rect);

// A colour "r,g,b": each component keeps its low 8 bits; the components that the list does
// not reach keep those of the colour given.
void lireCouleur(std::string_view valeur, CouleurPeau& couleur);

// A board row: its first 17 characters set the multipliers of columns 0 to 16 ('0' none,
// '1' plain, '2' and '3' letter, '4' and '5' word; any other character leaves the square as
// it was). False, with nothing changed, when the row holds fewer than 17 characters.
bool lireLignePlateau(std::string_view ligne, int16_t multMot[17], int16_t multLettre[17]);
