#pragma once
// The check of a move that a person laid on the board: placement, words, score, confirmation,
// and when it is played the points, the draw and the history; a refused word costs the turn.
//
// The laid tiles are the slots k < nbLettres of colonnesPosees and lignesPosees (a slot whose
// column or row is 0 is empty), their letters goodMove.lettresMain, the direction goodMove.sens.
// The board handler lays them on both views after computing the cross tables
// (calculerTousControles), takes them out of the rack, and writes the open history entry's
// tiles (nbPlaces, Horiz, X, Y).

#include "engine/dicopartie.h"

#include <cstdint>
#include <string>

// Results of the checks of a move.
constexpr int16_t coupRefuse = 10;    // placement refused: start square, board, continuity, contact
constexpr int16_t coupDecline = 11;   // declined at the confirmation
constexpr int16_t coupJoue = 12;      // played
constexpr int16_t motInexistant = 13; // a word formed is not in the word list

// The message of the last word that verifierMotsPoses refused.
extern std::string erreurMot;

// Checks, scores and (once confirmed) plays the laid move. After coupRefuse the tiles are still
// on the board; after coupDecline and motInexistant they are off it but still in the slots: the
// caller gives them back (reprendreLettres, or coupErrone for motInexistant).
int16_t verifierCoup();

// True when the main word through the laid tiles and every cross word of two letters or more are
// in the word list; otherwise erreurMot names the first word missing. vue is the view in which
// the main word runs along a line (plateauH across, plateauV down). Sets goodMove's position
// text and, when the main word is listed, its word.
bool verifierMotsPoses(DicoPartie& dico, const uint8_t (*vue)[taillePlateau]);

// Gives the tiles laid this turn back to the current player, empties their squares and the
// slots; the player's clock counts again.
void reprendreLettres();

// A move refused for its words: the tiles go back, the turn is logged as wrong and passes.
void coupErrone();
