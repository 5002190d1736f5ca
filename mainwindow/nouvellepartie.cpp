/*
 * Replaces any running game with a new one: state and window are reset before the modal players
 * dialog fills in the entry, and the engine deals only once that entry is admitted.
 */
#include "mainwindow/nouvellepartie.h"

#include "engine/debutpartie.h"
#include "engine/findepartie.h"
#include "engine/partie.h"
#include "mainwindow/reglagespeau.h"
#include "mainwindow/saisiejoueurs.h"
#include "mainwindow/tform1.h"

#include <QCursor>

void nouvellePartie(TForm1* form) {
    if (!terminerPartieEnCours())
        return;
    QCursor::setPos(form->mapToGlobal(QPoint(0, 0)));
    reglagesPeau.boutonSurvole = -1;
    form->modeRecherche(false);
    partie.setModeResolution(0);
    partie.setPartieEnCours(false);
    form->activerSauverRecap(false);
    // Still -1 after the dialog means that no entry was made.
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
    form->interfaceJeu(true);
    commencerPartie();
}
