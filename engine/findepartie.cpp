#include "engine/findepartie.h"

#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/sac.h"
#include "engine/traduire.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The clamp keeps every loop over players inside the fixed arrays; 0 is a possible result.
int nbJoueurs() {
    return std::clamp<int>(partie.nbJoueurs, 0, maxJoueurs);
}

// What the letters left on player i's rack are worth (blanks nothing), and whether any is left.
int16_t valeurReglette(int i, bool& vide) {
    const char* texte = partie.joueurs.reglettesTexte[i];
    const int places = std::clamp<int>(partie.nbLettres, 0, maxLettres);
    int16_t somme = 0;
    vide = true;
    for (int k = 0; k < places; ++k) {
        // A zero byte is an empty place, not the end of the rack: letters after a gap still count.
        if (texte[k] == 0)
            continue;
        // Set before the blank test, so a rack holding only '?' is worth 0 yet is not empty and
        // cannot collect the others' losses.
        vide = false;
        if (texte[k] != '?')
            somme = static_cast<int16_t>(somme + partie.valeurs[indiceLettre(texte[k])]);
    }
    return somme;
}

// Each player loses what his rack holds; with several players, the first one whose rack is empty
// gains what the others lost.
std::vector<int16_t> ajustements() {
    const int n = nbJoueurs();
    std::vector<int16_t> ajustement(static_cast<std::size_t>(n), 0);
    int premierVide = -1;
    int16_t pertes = 0;
    for (int i = 0; i < n; ++i) {
        bool vide = false;
        const int16_t valeur = valeurReglette(i, vide);
        // With racks worth 5, nothing and 7, the adjustments are -5, +12 and -7. A second empty
        // rack keeps 0. A lone player never gains.
        if (vide && n > 1) {
            if (premierVide < 0)
                premierVide = i;
            continue;
        }
        ajustement[static_cast<std::size_t>(i)] = static_cast<int16_t>(-valeur);
        pertes = static_cast<int16_t>(pertes + valeur);
    }
    if (premierVide >= 0)
        ajustement[static_cast<std::size_t>(premierVide)] = pertes;
    return ajustement;
}

// The players whose score is the highest of the scores given.
std::vector<int> enTete(const std::vector<int16_t>& scores) {
    // The list must not be empty, since the result of max_element is dereferenced.
    const int16_t haut = *std::max_element(scores.begin(), scores.end());
    std::vector<int> tete;
    for (std::size_t i = 0; i < scores.size(); ++i)
        if (scores[i] == haut)
            tete.push_back(static_cast<int>(i));
    return tete;
}

// The winner, or the players who tie; of several at the top after the adjustment, the one who
// alone led before it wins.
std::string texteVainqueur(const std::vector<int16_t>& avant, const std::vector<int16_t>& apres) {
    const std::vector<int> tete = enTete(apres);
    const std::vector<int> meneurs = enTete(avant);
    int vainqueur = tete.size() == 1 ? tete.front() : -1;
    // Scores of 100 and 95 that both become 95 give the win to the first player; had they also
    // been level before, the tie stands.
    if (vainqueur < 0 && meneurs.size() == 1 &&
        std::find(tete.begin(), tete.end(), meneurs.front()) != tete.end())
        vainqueur = meneurs.front();
    if (vainqueur >= 0)
        return formater("Le vainqueur est: %s", partie.joueurs.noms[vainqueur]);
    std::string texte = traduire("Match nul entre: ");
    for (std::size_t k = 0; k < tete.size(); ++k) {
        if (k > 0)
            texte += k + 1 == tete.size() ? traduire(" et ") : std::string(", ");
        texte += partie.joueurs.noms[tete[k]];
    }
    // Leaves the tie text in the message buffer, as formater does for a single winner; the "%s"
    // keeps a percent sign in a name from being read as a conversion.
    ecrireTampon("%s", texte.c_str());
    return texte;
}

void annoncerFin(const std::string& vainqueur) {
    if (nbJoueurs() > 1)
        ihm().afficherMessage(vainqueur);
    else if (partie.joueurs.niveaux[0] == niveauHumain)
        ihm().afficherMessage(formater("après réajustement de votre score, vous avez %3d pts",
                                       partie.joueurs.scores[0]));
}

} // namespace

void finDePartie() {
    if (partie.partieEnCours) {
        if (!ihm().confirmer(
                traduire("Une partie est en cours,\nVoulez-vous vraiment l'interrompre ? ")))
            return;
        if (!partie.partieEnCours)
            return;
    }
    ihm().activerMenusTour(false);
    ihm().activerMinuterie(false);
    partie.partieEnCours = false;
    if (partie.duplicate) {
        // Nothing to adjust, no winner, no best scores; the message area names nobody's turn.
        afficherNomPeau();
        return;
    }

    const std::string reajustement = traduire("Réajustement des scores");
    ihm().afficherTexte(ZoneTexte::texte1, reajustement);
    const int n = nbJoueurs();
    int16_t* scores = partie.joueurs.scores;
    std::vector<int16_t> avant(scores, scores + n);
    const std::vector<int16_t> ajustement = ajustements();
    ajouterLigneLST(0, reajustement, poseesMarque, "", "");
    for (int i = 0; i < n; ++i) {
        const int16_t a = ajustement[static_cast<std::size_t>(i)];
        scores[i] = static_cast<int16_t>(scores[i] + a);
        ajouterLigneLST(0, formater("j%d %+3d -> %3d pts", i + 1, a, scores[i]), poseesMarque, "",
                        "");
    }
    const std::string vainqueur =
        n > 0 ? texteVainqueur(avant, std::vector<int16_t>(scores, scores + n)) : std::string();
    actualiserReglettes();
    // The strip still shows whoever's turn it last drew, with the letters he then held.
    ihm().actualiserJoueurEnCours();
    afficherNomPeau();
    annoncerFin(vainqueur);
    for (int i = 0; i < maxJoueurs; ++i)
        partie.joueurs.resultats[i].score = scores[i];
    partie.tablesRecords.noterRecordsPartie();
}

bool terminerPartieEnCours() {
    if (partie.partieEnCours)
        finDePartie();
    // True without any question when no game was in progress.
    return !partie.partieEnCours;
}
