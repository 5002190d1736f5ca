#include "bancpartie.h"

#include "engine/partie.h"

BancPartie::BancPartie() {
    // The name that opening a record gives the skin in use, so that a game saved and opened
    // again names the same rules.
    partie.nomParametres = "/peaux/essai";
    fenetre.pendantChargerPeau = [](const std::string& chemin) { partie.cheminPeau = chemin; };
}
