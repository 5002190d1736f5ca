#pragma once
// The turn driver. Turns are not run by a loop but by the window's one-second timer: each tick
// counts the current person's clock, starts the turn of a new current player (a person's
// commands and search, a computer's whole move) and ends the game on an emptied rack or once
// every player in a row went without a move. The window's timer calls tic(); everything shown
// goes through Ihm.

#include <cstdint>

// The driver's own state: the player whose tick is running (joueurTicClos: the tick closed a
// duplicate turn by time-out), the current person's clock is counting (cleared while a move is
// examined, set again when its tiles are given back), the duplicate turn was closed because the
// clock ran out (nothing to take back).
extern int16_t joueurTic;
extern bool chronoEnMarche;
extern bool tempsEcoule;
constexpr int16_t joueurTicClos = 37;

// One tick of the timer; nothing while an undo is under way.
void tic();

// The pass of the person whose turn runs in a normal game (also the time-out's): the move-log
// row and the history entry of the pass, the laid letters back, the next player, one more turn
// without a move.
void passer();

// The entry of the person in a duplicate game (the pass command's place there): nothing without
// a game; otherwise the entry window, and the check of the entry when the window gave one.
void saisirCoupDuplicate();

// The search of a person's turn, for the history's best move (and in duplicate mode the turn's
// top): at full strength, in duplicate mode at the second player's; the found-moves list starts
// empty.
void rechercherPourLaPersonne();

// The skin file's name in the message area, as while a computer plays.
void afficherNomPeau();
