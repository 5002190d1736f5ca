#include "tourdetest.h"

#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/globales.h"
#include "engine/lst.h"
#include "engine/reglages.h"
#include "engine/sac.h"
#include "listesdetest.h"
#include "plateaudetest.h"

const char* const motsDeTest = "as\nbas\nbase\nbat\ncas\ncase\nsa\nta\nzoo\n";

void AvecTour::SetUp() {
    initGlobales();
    reglesSimples();
    for (int i = 1; i < indiceJoker; ++i)
        partie.distribution[i] = 4;
    partie.distribution[indiceJoker] = 2;
    partie.cheminPeau = "/peaux/essai.peau";
    partie.fichierRecords = "pb.bst";
    cheminSauvegarde = dossier.chemin();
    compilerListe(motsDeTest, "liste.dat");
    dicoPartie.chargerDico("liste.dat");
    reinitialiserEtatPartie();
    fenetre.appels.clear();
    fenetre.messages.clear();
}

void AvecTour::TearDown() {
    initGlobales();
}

void AvecTour::jouer(const std::vector<std::pair<std::string, int16_t>>& joueurs) {
    partie.nbJoueurs = static_cast<int16_t>(joueurs.size());
    partie.nbJoueursSaisis = partie.nbJoueurs;
    partie.sansHumain = true;
    for (std::size_t i = 0; i < joueurs.size(); ++i) {
        partie.joueurs.setNom(static_cast<int16_t>(i), joueurs[i].first);
        copierChamp(partie.joueurs.resultats[i].nom, joueurs[i].first, largeurNomResultat);
        partie.joueurs.niveaux[i] = joueurs[i].second;
        partie.sansHumain = partie.sansHumain && joueurs[i].second != niveauHumain;
    }
    partie.partieEnCours = true;
}

std::vector<std::string> AvecTour::lignesLST() const {
    std::vector<std::string> textes;
    for (std::size_t r = 1; r < grilleLST.lignes.size(); ++r)
        textes.push_back(grilleLST.lignes[r][3]);
    return textes;
}

void donner(int joueur, const std::string& lettres) {
    for (char c : lettres)
        lettreVersReglette(indiceLettre(c), partie.reglettes[joueur]);
    actualiserReglettes();
}

std::string texteDe(int joueur) {
    return partie.joueurs.reglettesTexte[joueur];
}
