/*
 * Puts the shared game state back to its starting point; surDebutPartie is the lighter entry,
 * touching two turn fields only, so board, racks and scores survive it.
 */
#include "engine/etatpartie.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/sac.h"

#include <algorithm>
#include <iterator>

void reinitialiserEtatPartie() {
    dicoPartie.viderPlateaux();
    initSac();
    partie.nbEgalites = 0;
    dicoPartie.assurerControles();
    for (auto& reglette : partie.reglettes)
        std::fill(std::begin(reglette), std::end(reglette), 0);
    partie.nbPasses = 0;
    partie.joueurCourant = 0;
    viderLST();
    historique.clear();
    partie.nbHistorique = 0;
    // The history restarts with one entry, not none: the open entry of the first turn. It must
    // follow the clearing above, and revenirEnArriere stops going back once this single entry is
    // left.
    ajouterHistorique();
    partie.caseSurvolee = Case{};
    partie.ancienneCaseSurvolee = Case{};
    Joueurs& j = partie.joueurs;
    for (int i = 0; i < maxJoueurs; ++i) {
        std::fill(std::begin(j.reglettesTexte[i]), std::end(j.reglettesTexte[i]), '\0');
        j.scores[i] = 0;
        j.niveaux[i] = niveauHumain;
        j.resultats[i].score = 0;
        copierChamp(j.resultats[i].nom, " ", 1);
        j.setNom(static_cast<int16_t>(i), " ");
    }
    partie.joueurPrecedent = -1;
}

void surDebutPartie() {
    partie.retourEnCours = false;
    partie.joueurPrecedent = -1;
}
