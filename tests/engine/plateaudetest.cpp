#include "plateaudetest.h"

#include "engine/partie.h"

void reglesSimples(int dimension) {
    partie.dimension = static_cast<int16_t>(dimension);
    partie.nbLettres = 7;
    partie.valBonus = 50;
    partie.caseDepart = {8, 8};
    for (int i = 0; i < nbIndices; ++i)
        partie.valeurs[i] = static_cast<int16_t>(i <= 26 ? i : 0);
    for (int r = 0; r < taillePlateau; ++r) {
        for (int c = 0; c < taillePlateau; ++c) {
            const bool dedans = r >= 1 && r <= dimension && c >= 1 && c <= dimension;
            partie.multMot[r][c] = dedans ? 1 : 0;
            partie.multLettre[r][c] = dedans ? 1 : 0;
        }
    }
}

void poserLettre(DicoPartie& dico, int ligne, int colonne, char lettre) {
    dico.plateauH[ligne][colonne] = static_cast<uint8_t>(lettre);
    dico.plateauV[colonne][ligne] = static_cast<uint8_t>(lettre);
}

void poserMot(DicoPartie& dico, int ligne, int colonne, char sens, const std::string& mot) {
    for (char lettre : mot) {
        if (lettre != '.')
            poserLettre(dico, ligne, colonne, lettre);
        (sens == 'H' ? colonne : ligne) += 1;
    }
}
