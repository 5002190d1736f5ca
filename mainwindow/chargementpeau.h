#pragma once
// Loading a skin into the main window: its look, size, place and outline, its buttons, the rules
// it sets, its word list and best-score file; then, unless the game is kept, a reset and the
// welcome banner. A skin that cannot be used is replaced by the default skin; when the default
// skin cannot be used either, the window gives up.

#include "engine/ihm.h"

#include <optional>
#include <string>

class TForm1;

// Loads the skin file chemin (a relative path is taken from the start folder). With
// garderPartie the game state is left alone: no reset, no banner, and a skin that fails once
// its load has begun gives way to the one in use before, loaded again with the game kept. True
// when a skin is in use afterwards: the one asked for, the one in use before when it was
// refused or failed with the game kept, or the default skin.
bool chargerPeau(TForm1* fenetre, std::string chemin, bool garderPartie);

// Whether the skin file chemin could be loaded, with nothing changed: the checks its load makes
// before it changes anything, a refusal told as the load tells it, and its rules read without
// a word. The sizes of the game it would set (those in use for the skin in use, which its load
// leaves); nothing when it cannot be used.
std::optional<TaillesJeu> examinerPeau(const TForm1& fenetre, const std::string& chemin);

// The default skin, in the start folder.
std::string cheminPeauDefaut();

// "Bonjour" across the board, in the three board fonts; only drawn: the board stays empty.
void afficherBienvenue();
