#pragma once
// The search driver (the best move of a person's turn, solving mode) and the playing of a
// found move onto the board, into the open history entry and the move log.

#include "engine/dicopartie.h"

#include <cstdint>

// Searches the current player's rack (resolution false) or regletteResolution (true) at the
// current player's strength. A found move becomes goodMove, its ties fill solutions and the
// found-moves lines, the top joins topsTour and coupsRetenus, and regletteResolution becomes
// the searched rack less the best move's letters.
void rechercherCoups(DicoPartie& dico, bool resolution);

// The start square holds a letter: the first move has been played.
bool departOccupe(const DicoPartie& dico);

// The search for partie.regletteRecherche at the current player's strength, the cross tables,
// goodMove and the tie count first made ready: the first move through the start square while it
// is empty, else both views.
void chercherMeilleurCoup(DicoPartie& dico);

// Lay goodMove, or entry k of solutions, on both views, fill the open history entry and append
// the move-log row; jouerSolution then empties solutions outside duplicate mode. A move that
// no longer fits the board (it would lay tiles outside it, or elsewhere than where it was
// found) is refused with a message and changes nothing; so is a k outside solutions, silently.
// Neither touches the racks, the bag or the scores.
bool jouerMeilleurCoup(DicoPartie& dico);
bool jouerSolution(DicoPartie& dico, int16_t k);
