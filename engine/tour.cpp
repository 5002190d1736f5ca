#include "engine/tour.h"

#include "engine/historique.h"
#include "engine/ihm.h"

void joueurSuivant(bool passe) {
    ++partie.joueurCourant;
    if (partie.joueurCourant >= partie.nbJoueurs)
        partie.joueurCourant = 0;
    if (passe)
        ++partie.nbPasses;
    // The turn driver starts a turn when the current player changes: a player alone never
    // changes, so the turn is marked to start again (a computer alone would stall otherwise).
    if (partie.nbJoueurs == 1)
        partie.joueurPrecedent = relancerTour;
}

void completerReglette(Reglette& reglette) {
    tirage(reglette);
    regletteEnTexte(reglette);
    copierChamp(entreeOuverte().ValNouvReglette, partie.texteReglette, largeurReglette);
}

void afficherTotal() {
    int16_t total = 0;
    for (int16_t s : partie.joueurs.scores)
        total = static_cast<int16_t>(total + s);
    ihm().afficherNombre(total, 3);
}
