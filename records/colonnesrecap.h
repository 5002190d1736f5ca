#pragma once
// The 63 columns of a history line of a game record, in file order: the record's writer and
// readers and the game-record view all go through this one table.

#include "engine/historique.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int nbColonnesRecap = 63;

enum class ChampRecap : uint8_t {
    aucun, // columns 21 to 24 and 63: a blank, read back as nothing
    J,
    Pts,
    nbPlaces,
    Type,
    Horiz,
    valcoup,
    Duree,
    MotVlx,
    lettre, // entry `indice` of lettre
    valreglette,
    LettresRejetees,
    ValNouvReglette,
    Best,
    X, // entry `indice` of X
    Y, // entry `indice` of Y
    ValSens,
};

struct ColonneRecap {
    ChampRecap champ = ChampRecap::aucun;
    int8_t indice = 0;
};

// Column 1 to 63; any other column is one of nothing.
ColonneRecap colonneRecap(int colonne);

// The column's heading: the field's name, "lettre(k)", "X(k)" or "Y(k)", or "" for the blanks.
std::string enteteColonneRecap(int colonne);

// The text of a column of a history entry, as the record writes it: numbers in decimal,
// Horiz "1" or "0", a letter of the move or "-" past the tiles laid, the text fields as they
// stand, " " for the columns of nothing, for any other column and for an entry that the
// history does not hold.
std::string texteChampRecap(int16_t colonne, int16_t indice);

// The text of a column of the game-record view for the entry: as the record writes it, but
// Horiz "H" across and "V" down, every letter slot as it stands whatever the tiles laid ("" for
// none), and "" for the columns of nothing.
std::string texteVueRecap(int colonne, const c_historique& entree);

// Stores the text of one column of a line into the entry: numbers read as the C library's atoi
// reads them (at worst 0), texts cut to their field with their control characters made
// blanks, a letter as the text's first character
// (past the tiles laid, once the tile count is stored, no letter: "-" is written there).
// The columns of nothing and any other column store nothing.
void lireChampRecap(c_historique& entree, std::string_view texte, int16_t colonne);

// A number of a record as the C library's atoi reads it: blanks, an optional sign and the
// leading digits, 0 when there are none; beyond the range of int, the nearest int.
int entierAtoi(std::string_view texte);

constexpr std::size_t largeurChampRecap = 255; // the longest field a line may hold

// Reads the fields of a history line (its 63 texts, or more) into the entry, as
// lireChampRecap does field by field. The tiles' coordinates past the fifteenth column pair are
// not in the line: a move of 15 tiles fills its whole line, so its last tile follows the
// fourteenth. Returns the reason (French) why the line is refused: fewer than 63 fields, or a
// field longer than largeurChampRecap characters; empty when it is read.
std::string lireLigneRecap(const std::vector<std::string>& champs, c_historique& entree);
