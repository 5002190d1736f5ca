#pragma once
// The check of a move that a person laid on the board: placement, words, score, confirmation,
// and when it is played the points, the draw and the history; a refused word costs the turn.
//
// The laid tiles are the slots k < nbLettres of colonnesPosees and lignesPosees (a slot whose
// column or row is 0 is empty), their letters goodMove.lettresMain, the direction goodMove.sens.
// The board handler lays them on both views after computing the cross tables
// (assurerControles), takes them out of the rack, and writes the open history entry's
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

// What the check of a laid move shares with the check of a typed duplicate entry.

// What the laid slots span on their line.
struct Etendue {
    int nbPoses = 0;
    int ligne = 0;
    int premier = taillePlateau;
    int dernier = 0;
    bool surDepart = false;
    bool dehors = false; // a tile outside the board
    bool aligne = true;  // every tile on the line of the first one
};
Etendue etendue(bool horizontal);
// The tiles lie on one line and no square of their span is empty.
bool continu(const Vue& vue, const Etendue& e);
// The tiles touch a letter laid before (or cover the start square).
bool toucheLeJeu(const Vue& vue, const Etendue& e, bool horizontal);
// The first empty square after the span along its line.
int finDuMot(const Vue& vue, const Etendue& e);
// Scores the word that ends before apres, from its last square back, and takes the new tiles
// off both views into goodMove.lettresPosees (last tile first). Every sum is 16-bit.
int16_t compterEtRetirer(DicoPartie& dico, bool horizontal, int ligne, int apres);
// Joker variant, after the move is played: each blank laid gives the current player a blank
// back, for the letter it stands for out of the bag, else for one of the bag's blanks; with
// neither the blank is spent.
void rendreJokers();

// A move refused for its words: the tiles go back, the turn is logged as wrong and passes.
void coupErrone();
