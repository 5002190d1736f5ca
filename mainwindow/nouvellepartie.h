#pragma once
// Starting a game from the window: the players dialog, then the engine's deal
// (engine/debutpartie.h), which starts the turn driver.

class TForm1;

// The new-game command. A game in progress is ended first (with the question); a cancelled
// dialog leaves the window reset with no game.
void nouvellePartie(TForm1* form);
