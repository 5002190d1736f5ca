#pragma once
// Turn order, the computer's move, and what every end of a turn shares.

#include "engine/dicopartie.h"
#include "engine/sac.h"

#include <string_view>

// A person's turn that the turn driver has started, in a game in progress: the only time the
// turn commands (pass, exchange, undo, the typed move) may act. Between a move and the next
// tick the current player's turn has not started yet, and may be the computer's.
bool tourHumainEnCours();

// The next player's turn; passe counts one more turn without a move. When one player plays
// alone, person or computer, joueurPrecedent becomes 36 so that the turn driver starts the
// same player's turn again.
void joueurSuivant(bool passe);

// The move of the current player, a computer: the best move for its rack at its own strength is
// played, announced to the persons, logged and scored, and the rack refilled; when nothing can
// be played the turn counts as one without a move.
void coupOrdinateur();

// Plays goodMove, just found, for the current player from the rack: its letters out of the rack,
// the board, the history and the move log, the announcement when a person plays, the best
// moves, the draw, the points; the count of turns without a move starts again.
void jouerCoupTrouve(DicoPartie& dico, Reglette& reglette);

// Takes the new letters of goodMove out of the rack. A blank comes from the rack's blanks, except
// in the joker variant, where the letter it stands for leaves the bag when the bag holds one,
// else one of the bag's blanks, and only with neither the rack's blank.
void retirerLettresDuCoup(Reglette& reglette);
// The same for the first nb of the laid letters lettres (upper case a tile, lower case a blank).
void retirerLettres(std::string_view lettres, int nb, Reglette& reglette);

// Refills the rack from the bag and writes its text (texteReglette) into the open history
// entry's rack after the turn.
void completerReglette(Reglette& reglette);

// Draws the sum of the scores of the players taking part (nbJoueurs) in the total field.
void afficherTotal();
