/*
 * Holds the loaded skin's settings and images, and finds glyph cells within a font image.
 */
#include "mainwindow/reglagespeau.h"

ReglagesPeau reglagesPeau;

QImage policesBmp[nbPolices];
QImage imagesCases[nbCases];
QImage imageFond;
QImage imageDeplacement;
QImage imageFondLettre;

QRect celluleGlyphe(const CaractPeau& caract, QSize police, int g) {
    if (caract.colonnes <= 0 || caract.lignes <= 0 || g < 1 || g > caract.colonnes * caract.lignes)
        return {};
    // Division rounds down, leaving spare pixels at the right and bottom unused. In a 200 x 40
    // image of 10 columns and 2 rows, glyph 12 gives the 20 x 20 cell at (20, 20).
    const int largeur = police.width() / caract.colonnes;
    const int hauteur = police.height() / caract.lignes;
    if (largeur <= 0 || hauteur <= 0)
        return {};
    return {largeur * ((g - 1) % caract.colonnes), hauteur * ((g - 1) / caract.colonnes), largeur,
            hauteur};
}

void libererImagesPeau() {
    for (QImage& image : policesBmp)
        image = QImage();
    for (QImage& image : imagesCases)
        image = QImage();
    imageFond = QImage();
    imageDeplacement = QImage();
    imageFondLettre = QImage();
}
