/*
 * Drives the game from repeated calls to tic(). Each call fixes the current player in joueurTic,
 * runs the clock, and starts a turn only if that player differs from joueurPrecedent; later calls
 * in a person's turn just count down. A computer's turn is searched, played and passed on within
 * one call, while a person's stays open until a move, a pass or the clock closes it. The game ends
 * once nbPasses reaches the number of players, a value that an empty rack sets directly.
 */
#include "engine/pilote.h"

#include "engine/dicopartie.h"
#include "engine/duplicate.h"
#include "engine/findepartie.h"
#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/lst.h"
#include "engine/recherche.h"
#include "engine/reglages.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "engine/verifcoup.h"
#include "platform/chemins.h"
#include "platform/horloge.h"

#include <algorithm>
#include <string>

namespace {

constexpr int16_t elementChrono = 6;

bool estHumain(int16_t j) {
    return partie.joueurs.niveaux[j] == niveauHumain;
}

// The player's rack text holds no letter.
bool regletteVide(int16_t j) {
    const char* texte = partie.joueurs.reglettesTexte[j];
    for (int i = 0; i < partie.nbLettres && i < nbIndices; ++i)
        if (texte[i] != '\0')
            return false;
    return true;
}

void terminer() {
    partie.setPartieEnCours(false);
    finDePartie();
}

// The person's clock: set at the start of the turn, counted down while it runs; at 0 the turn
// ends (a duplicate turn closes, a normal one is passed) and what is being typed is dropped.
void compterChrono() {
    const int16_t j = joueurTic;
    const int16_t limite = partie.joueurs.chronos[j];
    // A limit of 0 means that this player has no clock.
    if (!estHumain(j) || !partie.chronoActif || limite == 0) {
        if (partie.chronoActif)
            ihm().afficherNombre(0, elementChrono);
        return;
    }
    // One more than the limit, because the count drops before it is shown: a limit of 60 is stored
    // as 61 and first appears as 60.
    if (j != partie.joueurPrecedent)
        partie.setSecondesRestantes(static_cast<int16_t>(limite + 1));
    if (!chronoEnMarche)
        return;
    partie.decSecondesRestantes();
    ihm().afficherNombre(partie.secondesRestantes, elementChrono);
    if (partie.secondesRestantes > 0)
        return;
    ihm().abandonnerSaisie();
    if (partie.duplicate) {
        // Makes tic() return straight after the clock instead of going on to start a turn.
        joueurTic = joueurTicClos;
        finTourTempsEcoule();
    } else {
        passer();
    }
}

void commencerTourHumain() {
    const int16_t j = joueurTic;
    std::fill_n(partie.colonnesPosees, partie.nbLettres, 0);
    std::fill_n(partie.lignesPosees, partie.nbLettres, 0);
    ihm().activerMenusTour(true);
    ihm().afficherTexte(ZoneTexte::texte1, formater("à %s de jouer", partie.joueurs.noms[j]));
    regletteEnTexte(partie.reglettes[j]);
    // Must follow regletteEnTexte, which leaves the rack's text in partie.texteReglette.
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
    rechercherPourLaPersonne();
    if (partie.duplicate && sansVerification)
        ihm().afficherMessage(traduire("nb coups possibles = ") +
                              std::to_string(partie.nbEgalites + 1));
}

void jouerTourOrdinateur() {
    ihm().activerMenusTour(false);
    afficherNomPeau();
    ihm().repeindre(); // the search that follows can take long: what is drawn shows first
    coupOrdinateur();
    joueurSuivant(false);
}

} // namespace

void afficherNomPeau() {
    ihm().afficherTexte(ZoneTexte::texte1, nomSansDossier(partie.cheminPeau));
}

void tic() {
    if (partie.retourEnCours)
        return;
    // Kept for the whole call: the turn may pass to another player below, yet the final rack test
    // must look at the one who just played.
    joueurTic = partie.joueurCourant;
    compterChrono();
    if (joueurTic == joueurTicClos)
        return;
    tempsEcoule = false;
    if (partie.joueurPrecedent == joueurTic)
        return;
    if (estHumain(joueurTic))
        chronoEnMarche = true;
    // estJoueur keeps aucunJoueur (-1) and relancerTour (36) from being used as table indexes.
    // This catches a person who emptied the rack, noticed when the next player's turn is due.
    if (estJoueur(partie.joueurPrecedent) && regletteVide(partie.joueurPrecedent)) {
        afficherNomPeau();
        partie.setNbPasses(partie.nbJoueurs);
        terminer();
        return;
    }
    // Set before the turn runs, so that a tic arriving meanwhile does not start the same turn
    // again.
    partie.setJoueurPrecedent(joueurTic);
    ihm().actualiserJoueurEnCours();
    partie.heureDebutTour = maintenant();
    if (estHumain(joueurTic))
        commencerTourHumain();
    else
        jouerTourOrdinateur();
    if (regletteVide(joueurTic))
        partie.setNbPasses(partie.nbJoueurs);
    if (partie.nbPasses >= partie.nbJoueurs) {
        // No player has this number, so a later tic starts a turn whoever is current.
        partie.setJoueurPrecedent(aucunJoueur);
        terminer();
    }
}

void passer() {
    const int16_t j = partie.joueurCourant;
    // Logged first, because the row reads the open history entry and stores the turn's duration in
    // it.
    ajouterLigneLST(0, traduire("passe son tour"), 0, "",
                    regletteLST(partie.joueurs.reglettesTexte[j]));
    historiquePasse(formater("passe"), typePasse, static_cast<int16_t>(j + 1));
    reprendreLettres();
    joueurSuivant(true);
}

void saisirCoupDuplicate() {
    if (!partie.partieEnCours)
        return;
    if (ihm().saisirDuplicate())
        verifierSaisieDuplicate();
}

void rechercherPourLaPersonne() {
    lignesListBox1.clear();
    ihm().actualiserListeCoups();
    int16_t& niveau = partie.joueurs.niveaux[partie.joueurCourant];
    // niveau refers to the player's own table entry, so the person briefly holds a computer level
    // for the search. niveauHumain must be put back afterwards, or estHumain would take the person
    // for a computer.
    niveau = partie.duplicate ? partie.joueurs.niveaux[1] : niveauExcellent;
    rechercherCoups(dicoPartie, false);
    niveau = niveauHumain;
}
