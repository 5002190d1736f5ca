#pragma once
// Test mode: the computer plays a whole game alone at full strength, one move after another
// without the timer, and the game then ends as any game does.

// Ends a running game first (asking, as every command that starts something else does); when
// the user keeps it, nothing happens. Otherwise the game is reset and played to its end.
void modeTest();
