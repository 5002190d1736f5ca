#include "engine/debutpartie.h"

#include "engine/champs.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/sac.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"

namespace {

// Who plays first; outside duplicate mode the players are told.
int16_t premierJoueur() {
    if (partie.duplicate)
        return 0;
    static const char* const textes[maxJoueurs] = {
        "Le premier joueur commence", "Le deuxième joueur commence", "Le troisième joueur commence",
        "Le quatrième joueur commence"};
    // nbJoueurs must be 1 to 4 here: zero would divide by zero, and more would read past the four
    // texts. With 3 players, a draw of 7 gives k = 1, the second player.
    const auto k = static_cast<int16_t>(hasard() % partie.nbJoueurs);
    ihm().afficherMessage(traduire(textes[k]));
    return k;
}

void preparerJoueurs() {
    Joueurs& j = partie.joueurs;
    // Slots beyond nbJoueurs are reset too, so an unused one holds a score of 0.
    for (int16_t i = 0; i < maxJoueurs; ++i) {
        j.scores[i] = 0;
        j.resultats[i].score = 0;
        copierChamp(j.resultats[i].nom, j.noms[i], largeurNomResultat);
        if (!partie.duplicate || i < partie.nbJoueurs)
            ihm().afficherNomJoueur(i);
    }
}

// Each player taking part gets one of the bag's blanks, while the bag holds one.
void distribuerJokers() {
    for (int16_t i = 0; i < partie.nbJoueurs; ++i)
        lettreVersReglette(indiceJoker, partie.reglettes[i]);
}

void tirerReglettes() {
    const int16_t joueurs = partie.duplicate ? 1 : partie.nbJoueurs;
    for (int16_t i = 0; i < joueurs; ++i)
        tirage(partie.reglettes[i]);
    actualiserReglettes();
    // The current player must already be chosen; in duplicate mode that is 0, whose rack is the
    // only one drawn.
    regletteEnTexte(partie.reglettes[partie.joueurCourant]);
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
}

} // namespace

bool joueursAdmis() {
    if (!partie.duplicate)
        return true;
    const int16_t* niveaux = partie.joueurs.niveaux;
    if (niveaux[0] == niveauHumain && partie.nbJoueurs >= 2 && niveaux[1] != niveauHumain)
        return true;
    partie.setPartieEnCours(false);
    ihm().afficherMessage(traduire("Pour le moment, en mode duplicate, il faut:\n - 1er joueur: "
                                   "humain\n - 2nd joueur: géré par l'ordinateur"));
    return false;
}

void commencerPartie() {
    if (partie.duplicate) {
        topsTour.clear();
        saisiesHumain.clear();
        coupsRetenus.clear();
        partie.setNbJoueursSaisis(1);
        partie.setNbJoueurs(1);
    }
    ihm().activerSauverRecap(!partie.duplicate);
    partie.affNbLetRest = false;
    partie.affLetOrdi = partie.sansHumain;
    ihm().activerMenusTour(!partie.sansHumain);
    ihm().cocherOptionsAffichage();
    partie.setJoueurCourant(premierJoueur());
    ihm().actualiserJoueurEnCours();
    preparerJoueurs();
    if (partie.joker)
        distribuerJokers();
    tirerReglettes();
    ihm().activerMinuterie(true);
    if (!partie.duplicate && partie.joueurs.niveaux[partie.joueurCourant] == niveauHumain)
        rechercherPourLaPersonne();
}
