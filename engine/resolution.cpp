/*
 * Lets the user set up a position and a rack, search it and play a solution, outside a running
 * game. commencerResolution makes player 0 the only player, editerCase changes single squares,
 * rechercherSolutions runs the search, and jouerSolutionChoisie lays one of the moves found and
 * adds its points to the score. The last two do nothing in duplicate mode.
 */
#include "engine/resolution.h"

#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/recherche.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "engine/traduire.h"

#include <algorithm>

namespace {

void viderListeCoups() {
    lignesListBox1.clear();
    ihm().actualiserListeCoups();
}

} // namespace

bool resolutionPermise(int largeurSaisie, int hauteurSaisie) {
    if (largeurSaisie > 0 && hauteurSaisie > 0)
        return true;
    ihm().afficherMessage(
        traduire("Mode résolution interdit car hauteur et/ou largeur de zone de saisie à 0"));
    return false;
}

void commencerResolution() {
    partie.setModeResolution(1);
    partie.setPartieEnCours(false);
    ihm().activerSauverRecap(!partie.duplicate);
    const std::string nom = traduire("Mode Résolution");
    partie.joueurs.setNom(0, nom);
    copierChamp(partie.joueurs.resultats[0].nom, nom, largeurNomResultat);
    ihm().afficherNomJoueur(0);
    partie.sansHumain = true;
    viderListeCoups();
    partie.setJoueurCourant(0);
    partie.joueurs.scores[0] = 0;
    partie.setNbJoueurs(1);
    partie.joueurs.niveaux[0] = 6; // the search is unrestricted
}

// Only the first character counts, so "Ab" gives 'A'. The result is the byte to write on the
// square, 0 emptying it, or a code to keep the square or ask again.
int reponseCase(const std::string& reponse) {
    if (reponse.empty())
        return reponseLaisser;
    const char c = reponse[0];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))
        return c;
    return c == '.' ? 0 : reponseRedemander;
}

void editerCase(Case c) {
    if (c.colonne < 1 || c.colonne > partie.dimension || c.ligne < 1 || c.ligne > partie.dimension)
        return;
    const std::string titre = traduire("Quelle lettre placez-vous ? ");
    const std::string invite =
        traduire("'A' à 'Z' ou '.' pour vider la case, ou 'a' à 'z' pour joker");
    // An unusable answer asks again; cancelling or an empty answer keeps the square.
    int carre = reponseRedemander;
    while (carre == reponseRedemander) {
        std::string texte;
        carre = ihm().saisirTexte(titre, invite, texte) ? reponseCase(texte) : reponseLaisser;
    }
    if (carre == reponseLaisser)
        return;
    dicoPartie.ecrireCase(c.ligne, c.colonne, static_cast<uint8_t>(carre));
    dicoPartie.assurerControles();
    ihm().afficherPlateau();
}

// Characters other than '?' and capitals are dropped, lower-case letters too: "AB?A" gives 2 at
// index 1, 1 at index 2 and 1 for the joker. regletteRecherche is zeroed as well, so zeros are
// what rechercherCoups puts back after the search.
void remplirRegletteResolution(const std::string& saisie) {
    std::fill_n(partie.regletteRecherche, nbIndices, 0);
    std::fill_n(partie.regletteResolution, nbIndices, 0);
    for (const char c : saisie) {
        if (c == '?')
            ++partie.regletteResolution[indiceJoker];
        else if (c >= 'A' && c <= 'Z')
            ++partie.regletteResolution[c - 'A' + 1];
    }
}

void rechercherSolutions(const std::string& saisie) {
    if (partie.duplicate)
        return;
    // Solving mode is set before the entry is checked, so it stays on even when an empty entry
    // ends the call.
    partie.setModeResolution(1);
    partie.setPartieEnCours(false);
    if (saisie.empty()) {
        ihm().afficherMessage(traduire("Il faut saisir au moins une lettre"));
        return;
    }
    remplirRegletteResolution(saisie);
    regletteEnTexte(partie.regletteResolution);
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
    rechercherCoups(dicoPartie, true);
    ihm().afficherPlateau();
}

bool jouerSolutionChoisie(int16_t k) {
    if (partie.duplicate || k < 0 || static_cast<size_t>(k) >= solutions.size())
        return false;
    // The points are read first because jouerSolution empties solutions.
    const int16_t points = solutions[static_cast<size_t>(k)].score;
    if (!jouerSolution(dicoPartie, k))
        return false;
    completerReglette(partie.regletteRecherche);
    ajouterHistorique();
    int16_t& score = partie.joueurs.scores[partie.joueurCourant];
    score = static_cast<int16_t>(score + points);
    afficherTotal();
    ihm().afficherPlateau();
    // solutions is empty by now, so the lines that showed its moves go as well.
    viderListeCoups();
    return true;
}
