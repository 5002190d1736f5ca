#pragma once
// The settings held with the main window and read across the program: where the best-score
// file, the game records and the parameter sets are looked for (set from the settings store,
// changed by the directory window), the folder the program started in, the window's modes, the
// turn clock's flags and the rule options of the loaded skin (set by the skin loader).

#include <cstdint>
#include <string>

// The folder for saved files, ending with '/' (the main window's default is
// repertoireDonnees()). A file name is joined to it as it stands: no separator is added.
extern std::string cheminSauvegarde;
// Look in the current directory first.
extern bool utiliserRepCourant;
// The current directory when the main window was built, without a final '/': relative skin
// paths are taken from it, and the default skin lies in it.
extern std::string repCourant;
// Plain-window mode: every skin keeps the ordinary window frame.
extern bool sansBoutons;
// The skin command has been used: from then on each skin load starts from empty images and is
// recorded as the last skin.
extern bool peauChoisie;

// The turn clock: the player whose tick is running (37: a tick that closed a duplicate turn by
// time-out), the current person's clock is counting, the duplicate turn was closed because the
// clock ran out.
extern int16_t joueurTic;
extern bool chronoEnMarche;
extern bool tempsEcoule;

// The move-log grid's own look before any skin changes it: the defaults of the skin's Recap
// keys. Colours as r + 256 g + 65536 b.
extern uint32_t couleurLST;
extern uint32_t couleurFixeLST;
extern uint32_t couleurPoliceLST;
extern int16_t taillePoliceLST;
extern std::string policeLST;

// The skin's "verif" option is "non": a move whose words are not all in the word list stands.
extern bool sansVerification;
// The skin's "queOrdi" option is "oui": with no person playing, each computer move is announced
// in a box before it is shown.
extern bool queOrdi;
