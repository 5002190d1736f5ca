#pragma once
// The main window's values in the settings store: read when the window is built and when it
// starts, written when a skin chosen by the user has been loaded. A value that is missing
// takes its default, and nothing is written at start-up.

#include <string>

// utiliserRepCourant (RepCourant/Courant, "oui"), cheminSauvegarde (Chemin/Rep, the player's
// data folder) and plain-window mode sansBoutons ("pas de bouton"/valeur, "non"). The values
// compare exactly, case included.
void lireReglagesFenetre();

// The full path of the last skin loaded after the skin command was used; empty when none.
std::string lireDernierePeau();
// Throws ErreurEcriture (platform/fichierini.h) when it cannot be written.
void ecrireDernierePeau(const std::string& chemin);
