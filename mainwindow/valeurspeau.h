#pragma once
// The value syntaxes of a skin file: lists of numbers, colours, board rows.

#include "mainwindow/reglagespeau.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

class FichierIni;

// Reads signed 16-bit decimal numbers separated by commas into the fields given, in order:
// blanks are allowed before a number, not before a comma. Reading stops at the first missing
// or malformed number; the fields from there on keep their values. Returns how many were set.
// A number keeps only its low 16 bits.
int lireNombres(std::string_view valeur, std::initializer_list<int16_t*> champs);

// A rectangle "x,y,largeur,hauteur"; a negative width or height becomes 0.
int lireRect(std::string_view valeur, RectPeau& rect);
// A negative width or height becomes 0.
void sansTailleNegative(RectPeau& rect);

// The three components of a colour, to be read as numbers and put back together.
struct Composantes {
    int16_t r, g, b;
    explicit Composantes(CouleurPeau couleur);
    CouleurPeau couleur() const; // each component cut to its low 8 bits
};

// A colour "r,g,b": each component keeps its low 8 bits; the components that the list does
// not reach keep those of the colour given.
void lireCouleur(std::string_view valeur, CouleurPeau& couleur);

// A board row: its first 17 characters set the multipliers of columns 0 to 16 ('0' none,
// '1' plain, '2' and '3' letter, '4' and '5' word; any other character leaves the square as
// it was). False, with nothing changed, when the row holds fewer than 17 characters.
bool lireLignePlateau(std::string_view ligne, int16_t multMot[17], int16_t multLettre[17]);

// An integer as skins write it: decimal, or hexadecimal after "0x" or "$", with an optional
// sign, within 32 bits. Nothing for any other text.
std::optional<int32_t> lireEntierTexte(std::string_view texte);

// An integer key; absent or malformed gives defaut.
int32_t lireEntierPeau(const FichierIni& peau, std::string_view section, std::string_view cle,
                       int32_t defaut);
// The same, kept to its low 16 bits, as most numbers of a skin are.
int16_t lireEntier16(const FichierIni& peau, std::string_view section, std::string_view cle,
                     int16_t defaut);
