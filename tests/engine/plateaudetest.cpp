/*
 * Prepares a plain game for tests of the move search and turns its results into text. charger
 * comes first; the test then lays letters on the board, calls chercherCoups with a rack and
 * compares coupsTrouves with the moves it expects.
 */
#include "plateaudetest.h"

#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/partie.h"
#include "engine/sac.h"
#include "listesdetest.h"

#include <algorithm>

void reglesSimples(int dimension) {
    partie.dimension = static_cast<int16_t>(dimension);
    partie.nbLettres = 7;
    partie.valBonus = 50;
    partie.caseDepart = {8, 8};
    // A letter is worth its rank, A 1 up to Z 26, and other indices 0, so CAB scores 3 + 1 + 2 =
    // 6.
    for (int i = 0; i < nbIndices; ++i)
        partie.valeurs[i] = static_cast<int16_t>(i <= 26 ? i : 0);
    for (int r = 0; r < taillePlateau; ++r) {
        for (int c = 0; c < taillePlateau; ++c) {
            // Squares count from 1; those outside the board get multiplier 0.
            const bool dedans = r >= 1 && r <= dimension && c >= 1 && c <= dimension;
            partie.multMot[r][c] = dedans ? 1 : 0;
            partie.multLettre[r][c] = dedans ? 1 : 0;
        }
    }
}

void poserLettre(DicoPartie& dico, int ligne, int colonne, char lettre) {
    dico.ecrireCase(ligne, colonne, static_cast<uint8_t>(lettre));
}

// A dot skips a square and leaves its content alone: "A.B" from column 3 writes columns 3 and 5.
void poserMot(DicoPartie& dico, int ligne, int colonne, char sens, const std::string& mot) {
    for (char lettre : mot) {
        if (lettre != '.')
            poserLettre(dico, ligne, colonne, lettre);
        (sens == 'H' ? colonne : ligne) += 1;
    }
}

void remplirReglette(uint8_t (&reglette)[nbIndices], const std::string& texte) {
    std::fill(std::begin(reglette), std::end(reglette), 0);
    for (char c : texte)
        ++reglette[indiceLettre(c)];
}

// The cross tables must match the board before the search, and the best score and ties of an
// earlier search must not weigh on this one. An empty start square means a first move, which has
// its own search.
void chercherCoups(const std::string& reglette) {
    remplirReglette(partie.regletteRecherche, reglette);
    dicoPartie.calculerTousControles();
    goodMove.meilleurScore = scoreAucun;
    partie.nbEgalites = 0;
    if (estLettre(dicoPartie.plateauH[partie.caseDepart.ligne][partie.caseDepart.colonne]))
        dicoPartie.genererTousCoups();
    else
        dicoPartie.premierCoup();
}

std::vector<std::string> coupsTrouves() {
    std::vector<std::string> coups;
    for (const solution& s : solutions)
        coups.push_back(s.lsens + " " + s.lmot + " " + std::to_string(s.score));
    return coups;
}

void PlateauDeTest::charger(const std::string& liste) {
    // The list must be on disk before initGlobales, which loads it; the simple rules come after,
    // so they replace what it sets.
    compilerListe(liste, "mozalikf.dat");
    initGlobales();
    ASSERT_EQ(dicoPartie.nomDico, "mozalikf.dat");
    reglesSimples();
    dicoPartie.viderPlateaux();
    partie.joueurs.niveaux[0] = niveauExcellent;
}

void PlateauDeTest::TearDown() {
    detruireGlobales();
}
