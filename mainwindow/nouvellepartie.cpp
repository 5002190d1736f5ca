#include "mainwindow/nouvellepartie.h"

#include "engine/dicopartie.h"
#include "engine/findepartie.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/partie.h"
#include "engine/recherche.h"
#include "engine/sac.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"
#include "mainwindow/dessin.h"
#include "mainwindow/reglagespeau.h"
#include "mainwindow/saisiejoueurs.h"
#include "mainwindow/tform1.h"

#include <QCursor>

#include <string>

namespace {

// The conditions that the game's mode puts on the players; false (told) when they are not met.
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

// Who plays first; outside duplicate mode the players are told.
int16_t premierJoueur() {
    if (partie.duplicate)
        return 0;
    static const char* const textes[maxJoueurs] = {
        "Le premier joueur commence", "Le deuxième joueur commence", "Le troisième joueur commence",
        "Le quatrième joueur commence"};
    const auto k = static_cast<int16_t>(hasard() % partie.nbJoueurs);
    ihm().afficherMessage(traduire(textes[k]));
    return k;
}

void preparerJoueurs() {
    Joueurs& j = partie.joueurs;
    for (int16_t i = 0; i < maxJoueurs; ++i) {
        j.scores[i] = 0;
        j.resultats[i].score = 0;
        copierChamp(j.resultats[i].nom, j.noms[i], largeurNomResultat);
        if (!partie.duplicate || i < partie.nbJoueurs)
            afficherNomJoueur(i);
    }
}

// Each player taking part gets one of the bag's blanks.
void distribuerJokers() {
    for (int16_t i = 0; i < partie.nbJoueurs; ++i) {
        partie.reglettes[i][indiceJoker] = 1;
        --partie.sac[indiceJoker];
        --partie.totalSac;
    }
}

void tirerReglettes() {
    const int16_t joueurs = partie.duplicate ? 1 : partie.nbJoueurs;
    for (int16_t i = 0; i < joueurs; ++i)
        tirage(partie.reglettes[i]);
    actualiserReglettes();
    regletteEnTexte(partie.reglettes[partie.joueurCourant]);
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
}

} // namespace

void nouvellePartie(TForm1* form) {
    if (partie.partieEnCours) {
        finDePartie();
        if (partie.partieEnCours)
            return;
    }
    QCursor::setPos(form->mapToGlobal(QPoint(0, 0)));
    reglagesPeau.boutonSurvole = -1;
    form->modeRecherche(false);
    partie.setModeResolution(0);
    partie.setPartieEnCours(false);
    form->activerSauverRecap(false);
    partie.setNbJoueursSaisis(-1);
    partie.setJoueurCourant(0);
    form->reinitialiserPartie();
    {
        TFSJoueurs FSJoueurs(form);
        FSJoueurs.exec();
    }
    if (partie.nbJoueursSaisis == -1 || !joueursAdmis()) {
        partie.setPartieEnCours(false);
        return;
    }
    if (partie.duplicate) {
        topsTour.clear();
        saisiesHumain.clear();
        coupsRetenus.clear();
        partie.setNbJoueursSaisis(1);
        partie.setNbJoueurs(1);
    }
    form->activerSauverRecap(!partie.duplicate);
    partie.affNbLetRest = false;
    partie.affLetOrdi = partie.sansHumain;
    form->interfaceJeu(true);
    form->activerMenusTour(!partie.sansHumain);
    form->cocherOptionsAffichage();
    partie.setJoueurCourant(premierJoueur());
    actualiserJoueurEnCours();
    preparerJoueurs();
    if (partie.joker)
        distribuerJokers();
    tirerReglettes();
    form->Timer1.start();
    int16_t& niveau = partie.joueurs.niveaux[partie.joueurCourant];
    if (!partie.duplicate && niveau == niveauHumain) {
        form->ListBox1.clear();
        niveau = niveauExcellent;
        rechercherCoups(dicoPartie, false);
        niveau = niveauHumain;
    }
}
