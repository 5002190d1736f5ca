#include "engine/modetest.h"

#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/findepartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/recherche.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "platform/horloge.h"

#include <algorithm>
#include <iterator>

namespace {

Reglette& regletteTest() {
    return partie.regletteRecherche;
}

// Rack 0 mirrors the search rack, for the display.
void montrerReglette() {
    std::copy(std::begin(regletteTest()), std::end(regletteTest()), partie.reglettes[0]);
}

void commencer() {
    partie.modeResolution = false;
    partie.partieEnCours = false;
    ihm().activerMinuterie(false);
    ihm().modeRecherche(false);
    reinitialiserEtatPartie();
    ihm().reinitialiserPartie();
    ihm().activerMenusTour(false);
    if (partie.joker)
        lettreVersReglette(indiceJoker, regletteTest());
    tirage(regletteTest());
    regletteEnTexte(regletteTest());
    montrerReglette();
    ihm().activerSauverRecap(!partie.duplicate);
    partie.affLetOrdi = true;
    ihm().cocherOptionsAffichage();
    const std::string nom = traduire("Mode Test");
    partie.joueurs.setNom(0, nom);
    copierChamp(partie.joueurs.resultats[0].nom, nom, largeurNomResultat);
    ihm().afficherNomJoueur(0);
    partie.sansHumain = true;
    partie.joueurCourant = 0;
    partie.joueurs.scores[0] = 0;
    partie.nbJoueurs = 1;
    partie.joueurs.niveaux[0] = niveauExcellent;
    lignesListBox1.clear();
    ihm().actualiserListeCoups();
    actualiserReglettes();
}

// One move of the game; false when nothing can be played.
bool jouerUnCoup(DicoPartie& dico) {
    ihm().afficherJoueurEnCours();
    partie.heureDebutTour = maintenant();
    // Copy of the rack as it stood before the search: the history entry must show the letters the
    // move was chosen from, not what is left afterwards.
    Reglette avant;
    std::copy(std::begin(regletteTest()), std::end(regletteTest()), avant);
    chercherMeilleurCoup(dico);
    partie.heureFinRecherche = maintenant();
    // Leaves before anything is laid or written to the open entry, and ends the loop in modeTest.
    if (goodMove.meilleurScore == scoreAucun)
        return false;
    regletteEnTexte(avant);
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
    jouerCoupTrouve(dico, regletteTest());
    montrerReglette();
    actualiserReglettes();
    ihm().afficherPlateau();
    return true;
}

} // namespace

void modeTest() {
    if (!terminerPartieEnCours())
        return;
    commencer();
    while (jouerUnCoup(dicoPartie)) {
    }
    ihm().afficherPlateau();
    finDePartie();
}
