#pragma once
// Starting a game from the window: the players dialog, the conditions of duplicate mode, who
// starts, the first racks, then the turn driver.

class TForm1;

// The new-game command. A game in progress is ended first (with the question); a cancelled
// dialog leaves the window reset with no game.
void nouvellePartie(TForm1* form);
