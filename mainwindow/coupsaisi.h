#pragma once
// A person's move typed from a board square: the word and its direction come from the typed-
// move window, the new letters are laid from the clicked square on past the occupied squares,
// what only the board knows is checked (edge, rack, blanks, the first move) and the engine's
// move check does the rest.

class TForm1;

// On the square under the mouse (caseSurvolee), during a person's turn.
void jouerCoupSaisi(TForm1* form);
