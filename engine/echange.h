#pragma once
// Two commands of a person's turn: giving letters back to the bag for new ones, and taking back
// the last turns of the game.

// Asks which letters to give back, draws as many new ones and ends the turn. Refused with a
// message when the bag holds fewer letters than a rack, when nothing is typed, or when a letter
// typed is not (or no longer) on the rack; abandoned without a word when the turn or the game
// ended while the question was open. Nothing in duplicate mode.
void echangerLettres();

// Takes back the last turns down to and including the last one of a person (never the first
// turn of the game), restoring board, racks, bag, scores and the move log; that player's turn
// starts again. Nothing happens when no person plays or when at most one turn was played.
void revenirEnArriere();
