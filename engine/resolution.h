#pragma once
// Solving mode: the user sets letters on the board square by square, types a rack, gets every
// placement that reaches the best score and plays one. One player, "Mode Résolution", whose
// score adds up the moves played; no game is in progress.

#include "engine/partie.h"

#include <cstdint>
#include <string>

// Solving mode needs the skin's entry zone for the rack: with a zone 0 wide or high it is
// refused with its message (false).
bool resolutionPermise(int largeurSaisie, int hauteurSaisie);

// On a reset game, once the window shows its solving interface: solving mode with its one
// player at full strength, an empty found-moves list, the record's save allowed outside
// duplicate mode.
void commencerResolution();

// The square editor's answer, by its first character: 'A'..'Z' a tile, 'a'..'z' a blank for that
// letter, '.' the empty square (0); an empty answer leaves the square (reponseLaisser); anything
// else asks again (reponseRedemander).
constexpr int reponseLaisser = -1;
constexpr int reponseRedemander = -2;
int reponseCase(const std::string& reponse);

// The square editor on a board square: asks for its letter until the answer is one of the above
// (Cancel leaves the square), writes it on the board, then the cross-checks and the board drawn.
// A square off the board does nothing.
void editerCase(Case c);

// The rack that the search uses, from the typed text: '?' a blank, 'A'..'Z' a letter, anything
// else ignored. The search rack is emptied with it.
void remplirRegletteResolution(const std::string& saisie);

// The search of the typed rack (nothing in duplicate mode): refused with its message when nothing
// is typed; else the rack becomes the open history entry's rack and every move that reaches the
// best score is listed.
void rechercherSolutions(const std::string& saisie);

// Plays found move k: on the board and into the history, the rack refilled from the bag, the
// entry closed, the points added to the one player's score, the found-moves list emptied. False
// (nothing done) in duplicate mode, for a k outside the list or a move that no longer fits.
bool jouerSolutionChoisie(int16_t k);
