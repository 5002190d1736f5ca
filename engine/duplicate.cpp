#include "engine/duplicate.h"

#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/motsaisi.h"
#include "engine/pilote.h"
#include "engine/recherche.h"
#include "engine/reglages.h"
#include "engine/saisiedp.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "engine/verifcoup.h"

#include <algorithm>
#include <iterator>

namespace {

Reglette& tirageCommun() {
    return partie.reglettes[0];
}

bool caractereJouable(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '?';
}

std::string verdict(int16_t code) {
    switch (code) {
    case coupRefuse:
        return traduire("Votre mot doit en toucher un existant");
    case motInexistant:
        return traduire("Le mot joué (ou un mot de raccord) est erroné");
    case valeurErronee:
        return traduire("Votre valeur indiquée est erronée");
    case departVide:
        return traduire("Le 1er coup doit passer par le centre");
    case motDiscontinu:
        return traduire("Votre mot doit être continu (pas de blanc)");
    default: // accepted, or correct below the top
        return {};
    }
}

// The turn's top is the last of topsTour when the turn's search found a move. When it found
// nothing, a top of value 0 takes the turn's place, so that no turn meets another's top.
bool topDuTour() {
    const bool trouve = !solutions.empty() && topsTour.size() >= saisiesHumain.size();
    while (topsTour.size() < saisiesHumain.size()) {
        saisieDP vide;
        vide.setTirage(std::string(texteChamp(entreeOuverte().valreglette)));
        vide.setValeur(0);
        topsTour.push_back(vide);
        coupsRetenus.push_back(vide);
    }
    return trouve;
}

// Common to both ends of a turn, once the next draw is in rack 0: the new open history entry
// starts from its text, the slots are free, and the same person plays again.
void tourSuivant(bool passe) {
    regletteEnTexte(tirageCommun());
    copierChamp(entreeOuverte().valreglette, partie.texteReglette, largeurReglette);
    std::fill(std::begin(partie.colonnesPosees), std::end(partie.colonnesPosees), 0);
    std::fill(std::begin(partie.lignesPosees), std::end(partie.lignesPosees), 0);
    solutions.clear();
    ihm().afficherPlateau();
    actualiserReglettes();
    partie.joueurPrecedent = relancerTour;
    joueurSuivant(passe);
}

} // namespace

void verifierSaisieDuplicate() {
    if (saisiesHumain.empty())
        return;
    const saisieDP saisie = saisiesHumain.back();
    char sens = 0;
    int16_t colonne = 0, ligne = 0;
    const bool valide = lirePosition(saisie.position, sens, colonne, ligne);
    const bool premierCoup = !departOccupe(dicoPartie);
    chronoEnMarche = false;
    if (!valide)
        return finTourDuplicate(traduire("Position erronée"));
    // Only letters and '?' name a tile: anything else would be taken for some letter.
    if (!std::all_of(saisie.coup.begin(), saisie.coup.end(), caractereJouable))
        return finTourDuplicate(traduire("Votre mot ne peut contenir que des lettres et des '?'"));
    dicoPartie.assurerControles();
    const bool horizontal = sens == 'H';
    Case depart{colonne, ligne};
    const std::string nouvelles = nouvellesLettres(saisie.coup, depart, horizontal);
    goodMove.sens = sens;
    const std::string refus =
        poserLettresSaisies(nouvelles, depart, horizontal, tirageCommun(), false);
    if (!refus.empty())
        return finTourDuplicate(refus);
    ihm().afficherPlateau();
    if (premierCoup) {
        const std::string refusDepart = refusPremierCoup();
        if (!refusDepart.empty())
            return finTourDuplicate(refusDepart);
    }
    const int16_t code = evaluerSaisieDuplicate();
    if (code == coupJoue)
        return tourSuivant(false);
    if (code == sousLeTop)
        partie.joueurs.scores[0] = static_cast<int16_t>(partie.joueurs.scores[0] + saisie.valeur);
    finTourDuplicate(verdict(code));
}

int16_t evaluerSaisieDuplicate() {
    DicoPartie& dico = dicoPartie;
    const bool horizontal = goodMove.sens != 'V';
    Vue& vue = horizontal ? dico.plateauH : dico.plateauV;
    const Etendue e = etendue(horizontal);
    if (!departOccupe(dico))
        return departVide;
    if (e.nbPoses == 0)
        return coupRefuse;
    if (!continu(vue, e))
        return motDiscontinu;
    if (!toucheLeJeu(vue, e, horizontal))
        return coupRefuse;
    const int apres = finDuMot(vue, e);
    // In duplicate mode a word missing from the list always refuses the entry.
    if (!verifierMotsPoses(dico, vue))
        return motInexistant;
    goodMove.ligneMot = e.ligne;
    goodMove.apres = apres;
    goodMove.vue = vue;
    const int16_t score = compterEtRetirer(dico, horizontal, e.ligne, apres);
    goodMove.score = score;
    goodMove.meilleurScore = score;

    const saisieDP saisie = saisiesHumain.back();
    if (saisie.valeur != score)
        return valeurErronee;
    topDuTour();
    const int16_t top = topsTour.back().valeur;
    if (score < top)
        return sousLeTop;
    if (!jouerMeilleurCoup(dico)) // the lifted tiles always fit back
        return coupRefuse;
    saisieDP& retenu = coupsRetenus.back();
    retenu.setPosition(saisie.position);
    retenu.setCoup(saisie.coup);
    retenu.setValeur(saisie.valeur);
    if (partie.joker)
        rendreJokers();
    completerReglette(tirageCommun());
    actualiserReglettes();
    ajouterHistorique();
    partie.nbPasses = 0;
    partie.joueurs.scores[1] = static_cast<int16_t>(partie.joueurs.scores[1] + top);
    partie.joueurs.scores[0] = static_cast<int16_t>(partie.joueurs.scores[0] + score);
    afficherTotal();
    return coupJoue;
}

void finTourDuplicate(std::string verdict) {
    if (!verdict.empty() && !saisiesHumain.empty()) {
        saisieDP& s = saisiesHumain.back();
        s.setPosition(s.position + "|" + s.coup + "|" + std::to_string(s.valeur));
        s.setCoup(verdict);
        s.setValeur(0);
    }
    if (!tempsEcoule)
        reprendreLettres();
    // No top: nothing to play, and the same draw would find nothing again.
    if (!topDuTour() || !jouerSolution(dicoPartie, 0))
        return tourSuivant(true);
    partie.nbPasses = 0;
    partie.joueurs.scores[1] =
        static_cast<int16_t>(partie.joueurs.scores[1] + topsTour.back().valeur);
    const solution& top = solutions.front();
    retirerLettres(top.mot, top.nb, tirageCommun());
    completerReglette(tirageCommun());
    ajouterHistorique();
    tourSuivant(false);
}

void finTourTempsEcoule() {
    chronoEnMarche = false;
    tempsEcoule = true;
    saisiesHumain.push_back(saisieDP{});
    finTourDuplicate(traduire("Temps écoulé"));
    tempsEcoule = false;
}
