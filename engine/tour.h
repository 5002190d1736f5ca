#pragma once
// Turn order, the computer's move, and what every end of a turn shares.

#include "engine/sac.h"

// The next player's turn; passe counts one more turn without a move. When one player plays
// alone, person or computer, joueurPrecedent becomes 36 so that the turn driver starts the
// same player's turn again.
void joueurSuivant(bool passe);

// Refills the rack from the bag and writes its text (texteReglette) into the open history
// entry's rack after the turn.
void completerReglette(Reglette& reglette);

// Draws the sum of the players' scores in the total field.
void afficherTotal();
