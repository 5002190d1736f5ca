#pragma once
// A person's move typed from a board square: the typed-move window gives the word and its
// direction, the engine lays and checks it (engine/motsaisi.h).

class TForm1;

// On the square under the mouse (caseSurvolee), during a person's turn.
void jouerCoupSaisi(TForm1* form);
