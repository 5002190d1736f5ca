/*
 * Shows the file names in use, resets the engine state, then redraws players, scores, racks and
 * board from that new state.
 */
#include "mainwindow/reinitialisation.h"

#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/partie.h"
#include "mainwindow/dessin.h"
#include "mainwindow/reglagespeau.h"
#include "platform/chemins.h"

void reinitialiserPartie() {
    const ReglagesPeau& r = reglagesPeau;
    {
        const LotDeCopies lot;
        afficherTexte(r.texte1, nomSansDossier(partie.cheminPeau), r.couleurTexte1);
        afficherTexte(r.texte2,
                      nomSansDossier(dicoPartie.nomDico) + "," +
                          nomSansDossier(partie.fichierRecords),
                      r.couleurTexte2);
    }
    // Reset between the two drawing blocks: what follows is drawn from the state, and drawn
    // earlier it would show the former game.
    reinitialiserEtatPartie();
    {
        const LotDeCopies lot;
        afficherNombre(0, 3);
        for (int16_t i = 0; i < maxJoueurs; ++i) {
            afficherNomJoueur(i);
            afficherScoreJoueur(i);
            afficherRegletteJoueur(i);
        }
        afficherJoueurEnCours();
    }
    afficherPlateau();
}
