#include "engine/lst.h"

#include "engine/dates.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/traduire.h"
#include "platform/horloge.h"

#include <algorithm>

namespace {
// The row to write: the one empty data row left by a reset, else a new last row.
LigneLST& ligneAEcrire() {
    std::vector<LigneLST>& l = grilleLST.lignes;
    if (!(l.size() == 2 && l[1][2].empty()))
        l.emplace_back();
    return l.back();
}

// Keeps the newest rows in view: once the data rows outnumber the V rows the grid shows, the
// selection moves to the first of the last V rows, which the window puts at the top of its view
// (the rule of a grid whose heading row and scroll bar each take a row's height: row count -
// (V + 2) + 2). A grid that shows no row keeps the last row selected.
void faireDefiler() {
    const int donnees = grilleLST.nbLignes() - 1;
    if (donnees > grilleLST.lignesVisibles)
        grilleLST.choisirLigne(donnees - grilleLST.lignesVisibles + 1);
}

bool joueurEstHumain() {
    const int j = partie.joueurCourant;
    return estJoueur(j) && partie.joueurs.niveaux[j] == niveauHumain;
}

// The time taken by the turn being logged, also kept in the open entry; after a record was
// read (no turn start) the entry's stored duration.
std::string dureeDuTour(c_historique* ouverte) {
    if (partie.heureDebutTour == 0)
        return ouverte ? std::string(texteChamp(ouverte->Duree)) : std::string();
    const std::time_t fin = joueurEstHumain() ? maintenant() : partie.heureFinRecherche;
    const std::string duree = dureeTexte(static_cast<double>(fin - partie.heureDebutTour));
    if (ouverte)
        copierChamp(ouverte->Duree, duree, largeurDuree);
    return duree;
}
} // namespace

void GrilleLST::choisirLigne(int ligne) {
    ligneCourante = std::clamp(ligne, 1, std::max(1, nbLignes() - 1));
}

void traduireEntetesLST() {
    const std::string entetes = traduire("J|Pts|Coup joué|P|Sens|Réglette|Durée");
    for (short k = 1; k <= 7; ++k)
        grilleLST.lignes[0][k] = champListe(entetes, k);
    ihm().actualiserLST();
}

void viderLST() {
    grilleLST.lignes.resize(2);
    grilleLST.lignes[1] = LigneLST();
    grilleLST.ligneCourante = 1;
    ihm().actualiserLST();
}

void retirerLigneLST() {
    std::vector<LigneLST>& l = grilleLST.lignes;
    if (l.size() > 2)
        l.pop_back();
    else
        l.back() = LigneLST();
    grilleLST.choisirLigne(grilleLST.ligneCourante);
    ihm().actualiserLST();
}

std::string regletteLST(const char* texte) {
    std::string rangee(7, '-');
    for (std::size_t k = 0; k < rangee.size(); ++k)
        if ((texte[k] >= 'A' && texte[k] <= 'Z') || texte[k] == '?')
            rangee[k] = texte[k];
    return rangee;
}

void ajouterLigneLST(int points, const std::string& texte, int posees, const std::string& position,
                     const std::string& reglette) {
    if (partie.duplicate)
        return;
    LigneLST& ligne = ligneAEcrire();
    faireDefiler();
    const int r = grilleLST.nbLignes() - 1;
    ligne[0] = std::to_string(r);
    ligne[3] = texte;
    if (posees == poseesMarque) {
        for (int c : {1, 2, 4, 5, 6, 7})
            ligne[c].assign(1, ' ');
    } else {
        c_historique* ouverte = historique.empty() ? nullptr : &entreeOuverte();
        ligne[1] = std::to_string(partie.joueurCourant + 1);
        ligne[2] = std::to_string(points);
        ligne[4] = std::to_string(posees);
        ligne[5] = position;
        ligne[6] = reglette;
        ligne[7] = dureeDuTour(ouverte);
        ligne[8] = ouverte ? std::string(texteChamp(ouverte->MotVlx)) : std::string();
        ligne[9] =
            ouverte && joueurEstHumain() ? std::string(texteChamp(ouverte->Best)) : std::string();
    }
    ihm().actualiserLST();
}
