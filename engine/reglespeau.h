#pragma once
// The rules that a skin sets in the game state, read from its sections: rack size and bonus,
// start square, the joker and duplicate switches, letter distribution and values, the bonus
// squares and the board size. The window's skin loader reads the rest of the file.

#include "platform/fichierini.h"

#include <cstdint>
#include <string_view>

// Sets the rules in partie, with the messages the skin loader gives for bad values. A
// "Plateau" row that is absent or shorter than 17 characters fails the whole reading: false,
// and partie keeps its rules.
bool lireReglesPeau(const FichierIni& peau);

// A skin integer: decimal, or hexadecimal after 0x or $, with an optional sign; the low 16
// bits count. An absent or malformed value gives defaut.
int16_t entierPeau(const FichierIni& peau, std::string_view section, std::string_view cle,
                   int16_t defaut);

// Up to n numbers separated by commas (blanks allowed before a number, not before a comma)
// into champs; reading stops at the first missing or malformed number, and the fields from it
// on keep their values. Returns the count read.
int lireNombres(std::string_view texte, int16_t* champs, int n);
