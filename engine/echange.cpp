#include "engine/echange.h"

#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/lst.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "platform/cp1252.h"

#include <algorithm>

namespace {

using Comptes = int16_t[nbIndices];

// The letters the player's rack text holds for the answer, each place taken once: the letters
// to give back in upper case, or nothing after the message naming the first one missing.
bool lettresARendre(const std::string& reponse, std::string& rendues) {
    const char* texte = partie.joueurs.reglettesTexte[partie.joueurCourant];
    const int places = std::clamp<int>(partie.nbLettres, 0, maxLettres);
    bool prise[maxLettres] = {};
    for (char c : reponse) {
        c = majuscule(c);
        int k = 0;
        while (k < places && (prise[k] || texte[k] != c))
            ++k;
        if (k == places) {
            ihm().afficherMessage(formater("'%c' est erronée\nCe choix est abandonné !", c));
            return false;
        }
        prise[k] = true;
        rendues += c;
    }
    return true;
}

// The turn that the box was opened for; a tick meanwhile may have passed it or ended the game.
struct Tour {
    int16_t joueur = partie.joueurCourant;
    std::size_t entrees = historique.size();
    bool toujours() const {
        return partie.partieEnCours && partie.joueurCourant == joueur &&
               historique.size() == entrees;
    }
};

void retirerEntree() {
    historique.pop_back();
    --partie.nbHistorique;
}

// The letters drawn by the turn of the open entry, whose rack before less gardees is what the
// player kept, go from player p's rack back to the bag.
void rendreTirage(int p, const Comptes& gardees) {
    Comptes apres, avant;
    comptesReglettes(apres, avant);
    for (int i = 0; i < nbIndices; ++i) {
        const int kept = avant[i] - gardees[i];
        const int tirees = kept > 0 ? apres[i] - kept : apres[i];
        if (tirees <= 0)
            continue;
        partie.sac[i] = static_cast<uint8_t>(partie.sac[i] + tirees);
        partie.totalSac = static_cast<int16_t>(partie.totalSac + tirees);
        uint8_t& reglette = partie.reglettes[p][i];
        reglette = static_cast<uint8_t>(std::max(0, reglette - tirees));
    }
}

void annulerCoup(const c_historique& e, int p) {
    const int n = std::clamp<int>(e.nbPlaces, 0, maxLettres);
    for (int k = 1; k <= n; ++k) {
        const int ligne = e.Horiz == 1 ? e.Y[k] : e.X[k];
        const int colonne = e.Horiz == 1 ? e.X[k] : e.Y[k];
        if (ligne < 1 || ligne > dimensionPlateau() || colonne < 1 || colonne > dimensionPlateau())
            continue;
        dicoPartie.ecrireCase(ligne, colonne, 0);
    }
    const std::string_view posees = texteChamp(e.lettre).substr(0, static_cast<std::size_t>(n));
    Comptes gardees;
    compterLettres(posees, gardees);
    rendreTirage(p, gardees);
    for (char c : posees)
        ++partie.reglettes[p][indiceLettre(c)];
    partie.joueurs.scores[p] = static_cast<int16_t>(partie.joueurs.scores[p] - e.Pts);
}

void annulerEchange(const c_historique& e, int p) {
    const std::string_view rendues = texteChamp(e.LettresRejetees);
    Comptes gardees;
    compterLettres(rendues, gardees);
    rendreTirage(p, gardees);
    for (char c : rendues)
        lettreVersReglette(indiceLettre(c), partie.reglettes[p]);
}

// The turns without a move that end the history as it now stands.
int16_t passesFinales() {
    int16_t n = 0;
    for (auto e = historique.rbegin() + 1; e != historique.rend() && e->Type == typePasse; ++e)
        ++n;
    return n;
}

} // namespace

void echangerLettres() {
    // The draw of a duplicate turn is everybody's, and its top was searched on it.
    if (partie.duplicate)
        return;
    if (partie.totalSac < partie.nbLettres) {
        ihm().afficherMessage(
            formater("Il reste moins de %d lettres à tirer,\nl'échange est donc impossible",
                     partie.nbLettres));
        return;
    }
    const Tour tour;
    std::string reponse;
    const bool saisi =
        ihm().saisirTexte(traduire("Changer des lettres"),
                          formater("Lettres à rejeter (%c pour un joker) :", '?'), reponse);
    if (!tour.toujours())
        return;
    if (!saisi || reponse.empty()) {
        ihm().afficherMessage(traduire("Il faut saisir au moins une lettre"));
        return;
    }
    std::string rendues;
    if (!lettresARendre(reponse, rendues))
        return;
    const int p = partie.joueurCourant;
    ajouterLigneLST(0, traduire("échange ") + rendues, 0, "",
                    regletteLST(partie.joueurs.reglettesTexte[p]));
    for (char c : rendues) {
        uint8_t& compte = partie.reglettes[p][indiceLettre(c)];
        compte = static_cast<uint8_t>(std::max(0, compte - 1));
    }
    const std::string texte = formater("échange '%s'", rendues);
    completerReglette(partie.reglettes[p]);
    historiqueEchange(texte, typeEchange, static_cast<int16_t>(p + 1), rendues);
    // Only now: none of the letters given back can come back in the same draw.
    for (char c : rendues) {
        ++partie.sac[indiceLettre(c)];
        ++partie.totalSac;
    }
    actualiserReglettes();
    partie.nbPasses = 0;
    joueurSuivant(false);
}

void revenirEnArriere() {
    if (partie.sansHumain || historique.size() <= 2)
        return;
    retirerEntree();
    partie.retourEnCours = true;
    for (;;) {
        const c_historique& e = historique.back();
        const int p =
            std::clamp(e.J == 0 ? partie.nbJoueursSaisis - 1 : e.J - 1, 0, maxJoueurs - 1);
        partie.joueurCourant = static_cast<int16_t>(p);
        partie.joueurPrecedent = relancerTour;
        if (e.Type == typeCoup)
            annulerCoup(e, p);
        else if (e.Type == typeEchange)
            annulerEchange(e, p);
        retirerLigneLST();
        ihm().afficherPlateau();
        actualiserReglettes();
        retirerEntree();
        if (historique.size() == 1 || partie.joueurs.niveaux[p] == niveauHumain)
            break;
    }
    ajouterHistorique();
    // An undone pass no longer counts; the count restarts from the turns that remain.
    partie.nbPasses = passesFinales();
    partie.retourEnCours = false;
}
