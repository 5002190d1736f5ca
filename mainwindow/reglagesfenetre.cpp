#include "mainwindow/reglagesfenetre.h"

#include "engine/reglages.h"
#include "platform/chemins.h"
#include "platform/registre.h"

void lireReglagesFenetre() {
    // Only the exact text "oui" gives true, so any other stored word turns the option off.
    utiliserRepCourant = lireRegistre("RepCourant", "Courant", "oui") == "oui";
    cheminSauvegarde = lireRegistre("Chemin", "Rep", "");
    // A path stored as empty counts as missing too.
    if (cheminSauvegarde.empty())
        cheminSauvegarde = repertoireDonnees();
    sansBoutons = lireRegistre("pas de bouton", "valeur", "non") == "oui";
}

std::string lireDernierePeau() {
    return lireRegistre("PeauSC", "Derniere", "");
}

void ecrireDernierePeau(const std::string& chemin) {
    ecrireRegistre("PeauSC", "Derniere", chemin);
}
