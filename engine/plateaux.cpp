// The board views of DicoPartie and their cross-check tables.

#include "engine/dicopartie.h"

#include <algorithm>
#include <cstring>

void DicoPartie::viderPlateaux() {
    std::memset(plateauH, 0, sizeof plateauH);
    std::memset(plateauV, 0, sizeof plateauV);
    std::memset(scoresCroisesH, 0, sizeof scoresCroisesH);
    std::memset(scoresCroisesV, 0, sizeof scoresCroisesV);
    std::memset(masquesH, 0, sizeof masquesH);
    std::memset(masquesV, 0, sizeof masquesV);
    controlesAJour = false;
}

// Square [i][j] of the other view is square [j][i] of the view whose tables are filled. Every
// square outside the board gets mask 0, so no search lays a letter there, even after the board
// size changed.
void DicoPartie::calculerControles(const Vue& autre, Masques& masques,
                                   ScoresCroises& scores) const {
    const int n = dimensionPlateau();
    for (int i = 0; i < taillePlateau; ++i)
        for (int j = 0; j < taillePlateau; ++j)
            if (i < 1 || i > n || j < 1 || j > n)
                masques[i][j] = 0;
    for (int i = 1; i <= n; ++i)
        calculerControlesLigne(autre, masques, scores, i);
}

void DicoPartie::calculerControlesLigne(const Vue& autre, Masques& masques, ScoresCroises& scores,
                                        int i) const {
    const int n = dimensionPlateau();
    for (int j = 1; j <= n; ++j) {
        scores[j][i] = sansCroisement;
        if (estLettre(autre[i][j]))
            masques[j][i] = 0;
        else if (!estLettre(autre[i][j - 1]) && !estLettre(autre[i][j + 1]))
            masques[j][i] = toutesLettres;
        else
            masques[j][i] = controleCroise(&autre[i][j], scores[j][i]);
    }
}

void DicoPartie::calculerTousControles() {
    calculerControles(plateauV, masquesH, scoresCroisesH);
    calculerControles(plateauH, masquesV, scoresCroisesV);
    dimensionControles = dimensionPlateau();
    std::copy_n(partie.valeurs, nbIndices, valeursControles);
    controlesAJour = true;
    rangeesModifiees = 0;
    colonnesModifiees = 0;
}

// A new list clears controlesAJour; the rules are compared with those the tables were made for.
// Only the lines of the board have entries to make: a letter written outside it changes none.
void DicoPartie::assurerControles() {
    const int n = dimensionPlateau();
    if (!controlesAJour || dimensionControles != n ||
        !std::equal(valeursControles, valeursControles + nbIndices, partie.valeurs)) {
        calculerTousControles();
        return;
    }
    for (int k = 1; k <= n; ++k) {
        if (colonnesModifiees >> k & 1)
            calculerControlesLigne(plateauV, masquesH, scoresCroisesH, k);
        if (rangeesModifiees >> k & 1)
            calculerControlesLigne(plateauH, masquesV, scoresCroisesV, k);
    }
    rangeesModifiees = 0;
    colonnesModifiees = 0;
}

// A letter may go on the square exactly when the letters before it, the letter and the letters
// after it make a word of the list. The line's border squares are empty, so both walks stop
// inside it.
uint32_t DicoPartie::controleCroise(const uint8_t* caseVide, int32_t& score) const {
    score = 0;
    const uint8_t* debut = caseVide;
    while (estLettre(debut[-1])) {
        --debut;
        score += valeurSurPlateau(*debut);
    }
    // The prefix ends at the empty square, which ends the text.
    const uint32_t prefixe = trielookup(racine, debut);
    uint32_t i = indexFils(prefixe);
    if (i == 0)
        return 0;
    const uint8_t* suffixe = caseVide + 1;
    uint32_t masque = 0;
    for (;; ++i) {
        const uint32_t arc = arcsIndexes[i].arc;
        if (finDeMot(trielookup(arc, suffixe)))
            masque |= 1u << codeArc(arc);
        if (dernierArc(arc))
            break;
    }
    for (const uint8_t* c = suffixe; estLettre(*c); ++c)
        score += valeurSurPlateau(*c);
    return masque;
}

uint32_t DicoPartie::trielookup(uint32_t arc, const uint8_t* texte) const {
    for (; *texte != 0 && arc != 0; ++texte)
        arc = arcSuivant(arc, *texte & masqueCode);
    return arc;
}
