/*
 * Passes play from one player to the next and carries out a computer's whole turn: search, move,
 * announcement, refill and score. The steps hand their data on through partie, goodMove and the
 * open history entry rather than through results, so their order matters. coupOrdinateur searches
 * with a copy of the rack, then jouerCoupTrouve changes the real one. completerReglette and
 * afficherTotal also serve the moves that a person lays.
 */
#include "engine/tour.h"

#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/recherche.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "platform/horloge.h"

#include <algorithm>
#include <string>

namespace {
// The counts are unsigned bytes: taking one from 0 would wrap to 255, so an empty count stays at
// 0.
void oter(uint8_t& compte) {
    if (compte > 0)
        --compte;
}

std::string nomDuJoueur() {
    return std::string(texteChamp(partie.joueurs.resultats[partie.joueurCourant].nom));
}

} // namespace

bool tourHumainEnCours() {
    // The range of j is tested before niveaux is indexed, so a player number of -1 simply gives
    // false.
    const int16_t j = partie.joueurCourant;
    return partie.partieEnCours && !partie.retourEnCours && partie.joueurPrecedent == j && j >= 0 &&
           j < maxJoueurs && partie.joueurs.niveaux[j] == niveauHumain;
}

void joueurSuivant(bool passe) {
    ++partie.joueurCourant;
    // With 3 players, player 2 is followed by 3, which wraps to 0.
    if (partie.joueurCourant >= partie.nbJoueurs)
        partie.joueurCourant = 0;
    if (passe)
        ++partie.nbPasses;
    // The turn driver starts a turn when the current player changes: a player alone never
    // changes, so the turn is marked to start again (a computer alone would stall otherwise).
    if (partie.nbJoueurs == 1)
        partie.joueurPrecedent = relancerTour;
}

void coupOrdinateur() {
    DicoPartie& dico = dicoPartie;
    Reglette& reglette = partie.reglettes[partie.joueurCourant];
    std::copy(std::begin(reglette), std::end(reglette), partie.regletteRecherche);
    regletteEnTexte(partie.regletteRecherche);
    // The rack is logged before the move, while it still holds the letters the turn starts with.
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
    partie.heureDebutTour = maintenant();
    chercherMeilleurCoup(dico);
    partie.heureFinRecherche = maintenant();
    if (goodMove.meilleurScore == scoreAucun) {
        ++partie.nbPasses;
        ihm().afficherMessage(formater("%s ne peut rien jouer", nomDuJoueur()));
    } else {
        if (partie.sansHumain && queOrdi)
            ihm().afficherMessage(traduire("Vous pouvez valider ce message pour voir la solution"));
        jouerCoupTrouve(dico, reglette);
    }
    actualiserReglettes();
    ihm().afficherPlateau();
    dico.assurerControles();
}

void jouerCoupTrouve(DicoPartie& dico, Reglette& reglette) {
    const int p = partie.joueurCourant;
    if (!jouerMeilleurCoup(dico)) // only a move that no longer fits the board: nothing changes
        return;
    retirerLettresDuCoup(reglette);
    const int16_t score = goodMove.score;
    const std::string annonce = formater("%s fait %d pts avec '%s' en (%s)", nomDuJoueur(), score,
                                         goodMove.mot, goodMove.textePosition);
    if (!partie.sansHumain)
        ihm().afficherMessage(annonce);
    partie.tablesRecords.noterRecordCoup(score, std::string(texteChamp(entreeOuverte().valcoup)));
    // The refill writes the new rack into the open history entry, so it comes before
    // ajouterHistorique.
    completerReglette(reglette);
    ajouterHistorique();
    partie.joueurs.scores[p] = static_cast<int16_t>(partie.joueurs.scores[p] + score);
    afficherTotal();
    partie.nbPasses = 0;
}

void retirerLettresDuCoup(Reglette& reglette) {
    retirerLettres(goodMove.lettresPosees, goodMove.nbPoses, reglette);
}

void retirerLettres(std::string_view lettres, int nb, Reglette& reglette) {
    const int n = std::min<int>(nb, static_cast<int>(lettres.size()));
    for (int k = 0; k < n; ++k) {
        const char c = lettres[static_cast<std::size_t>(k)];
        if (c < 'a' || c > 'z') {
            // c & 31 gives the letter's rank whatever its case: 'E' (69) and 'e' (101) both give
            // 5.
            oter(reglette[c & 31]);
            continue;
        }
        // For a blank standing for 'e' in the joker variant, with sac[5] at 2, the bag's count
        // goes to 1, totalSac drops by one and the rack keeps its blank. A null pointer means that
        // the rack's own blank is spent.
        uint8_t* depuisSac = !partie.joker                 ? nullptr
                             : partie.sac[c & 31] > 0      ? &partie.sac[c & 31]
                             : partie.sac[indiceJoker] > 0 ? &partie.sac[indiceJoker]
                                                           : nullptr;
        if (depuisSac) {
            --*depuisSac;
            --partie.totalSac;
        } else {
            oter(reglette[indiceJoker]);
        }
    }
}

void completerReglette(Reglette& reglette) {
    tirage(reglette);
    regletteEnTexte(reglette);
    copierChamp(entreeOuverte().ValNouvReglette, partie.texteReglette, largeurReglette);
}

void afficherTotal() {
    int16_t total = 0;
    const int n = std::clamp<int>(partie.nbJoueurs, 0, maxJoueurs);
    for (int j = 0; j < n; ++j)
        total = static_cast<int16_t>(total + partie.joueurs.scores[j]);
    ihm().afficherNombre(total, 3);
}
