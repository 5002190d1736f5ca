#pragma once
// The rules that a skin sets in the game state, and the value syntaxes they are written in
// (lists of numbers, integers, board rows). The window's skin loader calls each group of rules
// in its turn among its own keys (mainwindow/lecturepeau.cpp); the programs without a window
// read them all at once. Each reader applies its keys' defaults, ranges and messages.

#include "engine/ihm.h"
#include "platform/fichierini.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>

// The value syntaxes.

// Reads signed 16-bit decimal numbers separated by commas into the fields given, in order:
// blanks are allowed before a number, not before a comma. Reading stops at the first missing
// or malformed number; the fields from there on keep their values. Returns how many were set.
// A number keeps only its low 16 bits.
int lireNombres(std::string_view valeur, std::initializer_list<int16_t*> champs);

// An integer as skins write it: decimal, or hexadecimal after "0x" or "$", with an optional
// sign, within 32 bits. Nothing for any other text.
std::optional<int32_t> lireEntierTexte(std::string_view texte);

// An integer key; absent or malformed gives defaut.
int32_t lireEntierPeau(const FichierIni& peau, std::string_view section, std::string_view cle,
                       int32_t defaut);
// The same, kept to its low 16 bits, as most numbers of a skin are.
int16_t lireEntier16(const FichierIni& peau, std::string_view section, std::string_view cle,
                     int16_t defaut);

// A board row: its first 17 characters (not bytes) set the multipliers of columns 0 to 16 ('0'
// none, '1' plain, '2' and '3' letter, '4' and '5' word; any other character leaves the square
// as it was). False, with nothing changed, when the row holds fewer than 17 characters.
bool lireLignePlateau(std::string_view ligne, int16_t multMot[17], int16_t multLettre[17]);

// The rules, in the order the skin loader reads them, each written into partie.

// The rack size (2 to 15, else 7 after a message) and the whole-rack bonus.
void lireRegletteEtBonus(const FichierIni& peau);
// The start square (8,8 after a message when the key is absent or empty) and the joker and
// duplicate switches.
void lireCaseDepartEtVariantes(const FichierIni& peau);
// The letters' counts and values, then the 17 board rows. False when a row is absent or
// shorter than 17 characters: the skin cannot be used.
bool lireDistributionEtPlateau(const FichierIni& peau);
// The board size (5 to 15, else 15 after a message); a start square that falls outside the
// board moves to its centre.
void lireDimension(const FichierIni& peau);

// The rack and board sizes that the readers above would set, read with nothing changed and
// nothing told; nothing when a board row is absent or shorter than 17 characters.
std::optional<TaillesJeu> lireTaillesJeu(const FichierIni& peau);

// Every rule above, for the programs without a window. A board row that is absent or shorter
// than 17 characters fails the whole reading: false, and partie keeps its rules.
bool lireReglesPeau(const FichierIni& peau);
