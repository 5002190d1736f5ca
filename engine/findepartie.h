#pragma once
// The end of a game: the scores adjusted by the letters left on the racks, the winner, the best
// scores.

// Ends the game. While a game is in progress it first asks whether to interrupt it; when the
// user declines nothing changes and partieEnCours stays set. Otherwise the turn commands and the
// timer go off and, outside duplicate mode, the scores are adjusted and logged, the winner (or
// the players who tie) is shown and the final scores go to the best-score tables. A game that
// ended while the question was open (through a timer tick) is not ended a second time.
void finDePartie();

// Before a command that starts something else: a game in progress is ended, with the question.
// False when the user declined: the game goes on and the command stops.
bool terminerPartieEnCours();
