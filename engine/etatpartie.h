#pragma once
// The game state at the start of a game: the engine's half of the reset (the window's reset
// redraws after it), and the hand-over to the turn driver of a game that goes on.

// Empty board and history, full bag, empty racks, scores and names, an empty move log, no turn
// started.
void reinitialiserEtatPartie();

// The turn driver starts the turn of joueurCourant at its next tick, as at the start of a game:
// no turn is under way and no player before it is checked for an empty rack.
void surDebutPartie();
