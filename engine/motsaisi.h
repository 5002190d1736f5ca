#pragma once
// A word that a person types, laid on the board from a square along a direction: the typed move
// of a board click, and the duplicate entry. Letters typed over filled squares are dropped; each
// new letter leaves the rack as a tile or, when the rack lacks it, as one of its blanks (a typed
// '?' asks for the blank's letter).

#include "engine/partie.h"
#include "engine/sac.h"

#include <string>

// The letters of mot that fall on empty squares from depart along the direction, one square a
// character (UTF-8, as typed). Past the board's edge every square counts as empty: the rest of
// the word is new from there, however long. depart moves past the word's letters already on the
// board before the first new one.
std::string nouvellesLettres(const std::string& mot, Case& depart, bool horizontal);

// Lays the new letters (a letter of either case, '?' a blank) from depart, each on the next empty
// square, out of the rack: the slots colonnesPosees/lignesPosees, goodMove.lettresMain (a blank as
// 0x80 + its letter's index, by which the giving back knows it) and both board views; the racks are
// redrawn after each letter. With noterCoup each tile also goes into goodMove's tile positions
// and the open history entry (its coordinates and laid letters); a duplicate entry's history
// keeps none. The refusal ("Vous dépassez du plateau de jeu", "Vous ne pouvez jouer la lettre
// '%c'" with the whole character typed), or empty when every letter was laid; what was laid before
// a refusal stays in the slots.
std::string poserLettresSaisies(const std::string& nouvelles, Case depart, bool horizontal,
                                Reglette& reglette, bool noterCoup);

// The first move's rules for the tiles in the slots: at least two, one of them on the start
// square. The refusal, or empty.
std::string refusPremierCoup();

// The typed move of the current person, once the word and its direction are typed from the
// clicked square: the clock stops, the new letters are laid (a refusal is told and gives them
// back), the first move's rules, then the move check; a played move passes the turn.
void jouerMotSaisi(const std::string& mot, Case clic, bool horizontal);
