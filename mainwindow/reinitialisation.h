#pragma once
// The reset that every start uses (a new game, solving mode, a skin load, a game record, test
// mode): the engine's half (an empty board and move log, a full bag, one open history entry,
// no players), then the window drawn accordingly.

void reinitialiserPartie();
