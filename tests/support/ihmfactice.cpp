#include "support/ihmfactice.h"

#include "engine/etatpartie.h"
#include "engine/partie.h"

#include <algorithm>

// Counts by prefix, so "afficherTexte" covers both text zones, "afficherTexte1:" just one, and an
// empty prefix the whole log.
int IhmFactice::compter(const std::string& prefixe) const {
    return static_cast<int>(std::count_if(appels.begin(), appels.end(), [&](const std::string& a) {
        return a.compare(0, prefixe.size(), prefixe) == 0;
    }));
}

int IhmFactice::rang(const std::string& prefixe) const {
    for (std::size_t i = 0; i < appels.size(); ++i)
        if (appels[i].compare(0, prefixe.size(), prefixe) == 0)
            return static_cast<int>(i);
    return -1;
}

// The hook is not guarded against re-entry: if it opens a modal box itself, it runs again inside
// that box and needs its own stopping condition.
void IhmFactice::modal() {
    if (pendantModal)
        pendantModal();
}

void IhmFactice::afficherMessage(const std::string& texte) {
    noter("afficherMessage:" + texte);
    // Stored before the hook runs, so pendantModal already finds this text at the end of messages.
    messages.push_back(texte);
    modal();
}

bool IhmFactice::confirmer(const std::string& texte) {
    noter("confirmer:" + texte);
    modal();
    // Each box uses up one answer, in order; with none left the answer is No and nothing is
    // removed.
    if (reponses.empty())
        return false;
    bool r = reponses.front();
    reponses.pop_front();
    return r;
}

bool IhmFactice::saisirTexte(const std::string& titre, const std::string& invite,
                             std::string& texte) {
    noter("saisirTexte:" + titre + "|" + invite);
    modal();
    // On cancel texte keeps the value the caller passed in.
    if (saisies.empty())
        return false;
    texte = saisies.front();
    saisies.pop_front();
    return true;
}

// Shared by the open and save dialogs, which draw on the same queue: script the paths in the order
// the dialogs appear, whichever kind they are. The caller logs its own name first. A cancelled
// dialog leaves chemin untouched.
bool IhmFactice::fichierChoisi(std::string& chemin) {
    modal();
    if (fichiers.empty())
        return false;
    chemin = fichiers.front();
    fichiers.pop_front();
    return true;
}

bool IhmFactice::choisirFichierAOuvrir(const std::string& titre, const std::string& filtre,
                                       const std::string& extension, std::string& chemin) {
    noter("choisirFichierAOuvrir:" + titre + "|" + filtre + "|" + extension);
    return fichierChoisi(chemin);
}

bool IhmFactice::choisirFichierAEnregistrer(const std::string& titre, const std::string& filtre,
                                            const std::string& extension,
                                            const std::string& repertoire, std::string& chemin) {
    noter("choisirFichierAEnregistrer:" + titre + "|" + filtre + "|" + extension + "|" +
          repertoire);
    return fichierChoisi(chemin);
}

void IhmFactice::afficherNombre(int16_t n, int16_t element) {
    noter("afficherNombre:" + std::to_string(n) + "," + std::to_string(element));
}

void IhmFactice::afficherNomJoueur(int16_t joueur) {
    noter("afficherNomJoueur:" + std::to_string(joueur));
}

void IhmFactice::afficherScoreJoueur(int16_t joueur) {
    noter("afficherScoreJoueur:" + std::to_string(joueur));
}

void IhmFactice::afficherRegletteJoueur(int16_t joueur) {
    noter("afficherRegletteJoueur:" + std::to_string(joueur));
}

void IhmFactice::afficherTexte(ZoneTexte zone, const std::string& texte) {
    // Any zone other than texte1 is logged as afficherTexte2.
    noter(std::string(zone == ZoneTexte::texte1 ? "afficherTexte1:" : "afficherTexte2:") + texte);
}

void IhmFactice::activerMenusTour(bool actif) {
    noter(std::string("activerMenusTour:") + (actif ? "1" : "0"));
}

void IhmFactice::activerMinuterie(bool actif) {
    noter(std::string("activerMinuterie:") + (actif ? "1" : "0"));
    minuterieActive = actif;
}

void IhmFactice::modeRecherche(bool actif) {
    noter(std::string("modeRecherche:") + (actif ? "1" : "0"));
}

void IhmFactice::interfaceJeu(bool actif) {
    noter(std::string("interfaceJeu:") + (actif ? "1" : "0"));
}

void IhmFactice::reinitialiserPartie() {
    noter("reinitialiserPartie");
    // Besides being logged, this call really changes the engine's state.
    reinitialiserEtatPartie();
}

void IhmFactice::activerSauverRecap(bool actif) {
    noter(std::string("activerSauverRecap:") + (actif ? "1" : "0"));
    // sauverRecapActif() returns this value, so the engine reads back what it last set.
    sauverRecapActive = actif;
}

bool IhmFactice::chargerPeau(const std::string& chemin, bool garderPartie) {
    // The suffix appears only when the game is kept: "chargerPeau:x,garder" against
    // "chargerPeau:x". A count on the shorter text includes both.
    noter("chargerPeau:" + chemin + (garderPartie ? ",garder" : ""));
    if (pendantChargerPeau)
        pendantChargerPeau(chemin);
    // Unlike the boxes, an empty queue means success here, and pendantModal does not run.
    if (reponsesPeau.empty())
        return true;
    bool r = reponsesPeau.front();
    reponsesPeau.pop_front();
    return r;
}

std::optional<TaillesJeu> IhmFactice::examinerPeau(const std::string& chemin) {
    noter("examinerPeau:" + chemin);
    if (examensPeau.empty())
        return TaillesJeu{partie.nbLettres, partie.dimension};
    const std::optional<TaillesJeu> r = examensPeau.front();
    examensPeau.pop_front();
    return r;
}

bool IhmFactice::choisirRepertoire() {
    noter("choisirRepertoire");
    modal();
    // One fixed answer rather than a queue, so it stays the same until the test changes it.
    return reponseRepertoire;
}
