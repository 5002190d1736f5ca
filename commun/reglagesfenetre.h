#pragma once
// The main window's values in the settings store: read when the window is built and when it
// starts, written when a skin chosen by the user has been loaded. A value that is missing
// takes its default, and nothing is written at start-up.

#include <cstdint>
#include <string>

// The current directory when the main window was built, without a final '/': relative skin
// paths are taken from it, and the default skin lies in it.
extern std::string repCourant;
// Plain-window mode: every skin keeps the ordinary window frame.
extern bool sansBoutons;
// The skin command has been used: from then on each skin load starts from empty images and is
// recorded as the last skin.
extern bool peauChoisie;

// The move-log grid's own look before any skin changes it: the defaults of the skin's Recap
// keys. Colours as r + 256 g + 65536 b.
extern uint32_t couleurLST;
extern uint32_t couleurFixeLST;
extern uint32_t couleurPoliceLST;
extern int16_t taillePoliceLST;
extern std::string policeLST;

// The values above as before the window is built (empty, false, 0).
void remettreReglagesFenetre();

// utiliserRepCourant (RepCourant/Courant, "oui"), cheminSauvegarde (Chemin/Rep, the player's
// data folder) and plain-window mode sansBoutons ("pas de bouton"/valeur, "non"). The values
// compare exactly, case included.
void lireReglagesFenetre();

// The directory window's OK: cheminSauvegarde and utiliserRepCourant take the values at once,
// then both are written. Throws ErreurEcriture (platform/fichierini.h) when they cannot be
// written; the values hold for the run all the same.
void changerRepertoireSauvegarde(const std::string& chemin, bool repertoireCourantDAbord);

// The full path of the last skin loaded after the skin command was used; empty when none.
std::string lireDernierePeau();
// Throws ErreurEcriture (platform/fichierini.h) when it cannot be written.
void ecrireDernierePeau(const std::string& chemin);

// What Qt stores for the program (the file dialogs' last folder and view) goes to the
// program's settings folder, not to the user's general one. Call before any QSettings exists.
void placerReglagesQt();
