#pragma once
// The deal of a new game, once the players dialog has filled the players block (names, kinds,
// strengths, time limits), nbJoueurs, sansHumain and partieEnCours on a reset game.

// The conditions that duplicate mode puts on the players: the first a person, the second a
// computer (whose strength finds each turn's top). When they are not met: told, no game in
// progress, false.
bool joueursAdmis();

// Deals the game: in duplicate mode the lists emptied and the person playing alone on the common
// draw; the display options and the turn commands; who starts (told outside duplicate mode);
// scores and result names; in the joker variant one of the bag's blanks for each player, before
// any rack is drawn; the racks; the timer on; and when a person starts a normal game, the search
// of the first turn.
void commencerPartie();
