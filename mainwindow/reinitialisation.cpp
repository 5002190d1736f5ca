#include "mainwindow/reinitialisation.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/sac.h"
#include "mainwindow/dessin.h"
#include "mainwindow/reglagespeau.h"
#include "platform/chemins.h"

#include <algorithm>
#include <cstring>

void reinitialiserPartie() {
    const ReglagesPeau& r = reglagesPeau;
    afficherTexte(r.texte1, nomFichier(partie.cheminPeau), r.couleurTexte1);
    afficherTexte(r.texte2,
                  nomFichier(dicoPartie.nomDico) + "," + nomFichier(partie.fichierRecords),
                  r.couleurTexte2);
    dicoPartie.viderPlateaux();
    initSac();
    partie.nbEgalites = 0;
    partie.nbHistorique = 0;
    dicoPartie.calculerTousControles();
    std::memset(partie.reglettes, 0, sizeof partie.reglettes);
    afficherNombre(0, 3);
    partie.setNbPasses(0);
    partie.setJoueurCourant(0);
    viderLST();
    historique.clear();
    ajouterHistorique();
    partie.caseSurvolee = {0, 0};
    partie.ancienneCaseSurvolee = {0, 0};
    Joueurs& j = partie.joueurs;
    const int places = std::clamp<int>(partie.nbLettres, 0, nbIndices);
    for (int16_t i = 0; i < maxJoueurs; ++i) {
        std::fill_n(j.reglettesTexte[i], places, '\0');
        j.scores[i] = 0;
        j.niveaux[i] = niveauHumain;
        j.resultats[i].score = 0;
        copierChamp(j.resultats[i].nom, " ", 30);
        j.setNom(i, " ");
        afficherNomJoueur(i);
        afficherScoreJoueur(i);
        afficherRegletteJoueur(i);
    }
    afficherJoueurEnCours();
    afficherPlateau();
    partie.setJoueurPrecedent(-1);
}
