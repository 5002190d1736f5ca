#pragma once
// Duplicate mode: the check of the entry that the person typed for the common draw (rack 0),
// and the close of a turn, which plays the turn's top for everybody unless the entry was
// accepted. Every entry, and every time-out, ends the turn: the three duplicate lists then hold
// one entry, one top and one kept move for it.

#include <cstdint>
#include <string>

// Results of evaluerSaisieDuplicate, beside coupRefuse (10: the new tiles touch nothing),
// coupJoue (12: accepted, played, drawn and scored) and motInexistant (13) of the move check.
constexpr int16_t valeurErronee = 14; // the announced value is not the score
constexpr int16_t sousLeTop = 15;     // a correct entry, but the turn's top scores more
constexpr int16_t departVide = 16;    // the start square is still empty
constexpr int16_t motDiscontinu = 17; // an empty square inside the span of the new tiles

// Checks the last entry of saisiesHumain: lays its new tiles from the common draw (a typed '?'
// asks for its letter), judges it and ends the turn. An accepted entry is played and closes the
// turn here; any other ends through finTourDuplicate with its verdict. The person's clock stops.
void verifierSaisieDuplicate();

// Judges the tiles that the check laid (slots colonnesPosees/lignesPosees, goodMove.sens):
// placement, words, score against the entry's value and the turn's top; plays the entry when it
// reaches the top. One of coupRefuse, coupJoue, motInexistant, 14 to 17.
int16_t evaluerSaisieDuplicate();

// Closes a turn whose entry was not played: a non-empty verdict is noted in the last entry of
// saisiesHumain, its tiles go back (unless tempsEcoule), the top is played and credited to the
// computer (scores[1]), its letters leave the common draw, the next draw follows and the same
// person plays again. A turn whose search found nothing has no top: a placeholder of value 0
// keeps the lists in step, nothing is played and the turn counts as one without a move, which
// ends the game. The verdict is taken by value: it may come from the message buffer.
void finTourDuplicate(std::string verdict);

// The person's clock ran out: an empty entry is noted and the turn closed with "Temps écoulé".
void finTourTempsEcoule();
