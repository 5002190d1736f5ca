#pragma once
// The settings of the loaded skin (geometry, glyph grids, text areas, player boxes, counters,
// buttons, outline and rule options) and the skin's images. Zero until a skin is loaded;
// changed by the skin loader, the buttons and the mouse handling.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <cstdint>
#include <string>

constexpr int nbPolices = 8; // the eight text elements drawn with bitmap fonts
constexpr int nbCases = 6;   // start square, plain, letter x2, letter x3, word x2, word x3
constexpr int nbBoutons = 7;
constexpr int nbJoueursPeau = 4;

// Colours are kept as r + 256 g + 65536 b, as skins write them.
using CouleurPeau = uint32_t;

inline QColor couleurQt(CouleurPeau c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}
inline CouleurPeau couleurPeau(const QColor& c) {
    return static_cast<CouleurPeau>(c.red()) | static_cast<CouleurPeau>(c.green()) << 8 |
           static_cast<CouleurPeau>(c.blue()) << 16;
}

// Left, top, width and height in pixels of the window's client area.
struct RectPeau {
    int16_t x = 0;
    int16_t y = 0;
    int16_t largeur = 0;
    int16_t hauteur = 0;
};

struct PositionPeau {
    int16_t x = 0;
    int16_t y = 0;
};

// The glyph grid of one bitmap font. Glyphs count from 1, left to right along the first row
// of cells, then the next row.
struct CaractPeau {
    int16_t colonnes = 0;
    int16_t lignes = 0;
    int16_t indiceA = 0; // 'B' to 'Z' follow
    int16_t indiceTiret = 0;
    int16_t indiceAutre = 0; // any character without a glyph of its own
    int16_t indiceExclamation = 0;
    int16_t indiceQuestion = 0;
    int16_t indiceZero = 0;  // '1' to '9' follow
    int16_t indicePoint = 0; // '.' and ':'
};

// The cell of glyph g in a font image of the given size. Empty when the grid has no cell
// there: no column or row, a glyph number below 1 or beyond the grid, or cells of no pixel.
QRect celluleGlyphe(const CaractPeau& caract, QSize police, int g);

struct BoutonPeau {
    bool imageNormale = false; // false while the highlighted image is shown
    std::string bitmap1;       // normal image file; empty = no button
    std::string bitmap2;       // highlighted image file
    std::string hint;
    QRegion region; // reacts to the mouse and clips the drawing; empty = none
    int16_t x = 0;
    int16_t y = 0;
    bool boutonActif = false;
};

struct ReglagesPeau {
    RectPeau texte1; // message area
    CouleurPeau couleurTexte1 = 0;
    RectPeau texte2;
    CouleurPeau couleurTexte2 = 0;
    bool caseDefinie[nbCases] = {};
    // Board: square (r, c) from 1 has its top-left pixel at
    // (x0 + (largeurCase + ecartX)(c - 1) + 1, y0 + (hauteurCase + ecartY)(r - 1) + 1).
    int16_t x0 = 0;
    int16_t y0 = 0;
    int16_t largeurCase = 0;
    int16_t hauteurCase = 0;
    int16_t ecartX = 0;
    int16_t ecartY = 0;
    CaractPeau caract[nbPolices];
    RectPeau rectJoueurEnCours;
    RectPeau rectLettresJoueurEnCours;
    RectPeau grille; // the move log and the found-moves list
    PositionPeau posTotal;
    PositionPeau posChrono; // 0,0 = no clock
    PositionPeau posReste;  // 0,0 = not shown
    bool cacherContour = false;
    bool tracerCadre = false;
    RectPeau rectScore[nbJoueursPeau];
    RectPeau rectNom[nbJoueursPeau];
    RectPeau rectLettres[nbJoueursPeau];
    CouleurPeau couleurScore[nbJoueursPeau] = {};
    CouleurPeau couleurNom[nbJoueursPeau] = {};
    CouleurPeau couleurLettres[nbJoueursPeau] = {};
    int16_t largeurSaisie = 0; // either 0 refuses the solving mode
    int16_t hauteurSaisie = 0;
    BoutonPeau boutons[nbBoutons];
    int16_t boutonSurvole = 0; // -1 for none
};

extern ReglagesPeau reglagesPeau;

// The skin's images, kept by the window for the whole run and filled by the skin loader.
extern QImage policesBmp[nbPolices];
extern QImage imagesCases[nbCases];
extern QImage imageFond; // its size is the window's size
extern QImage imageDeplacement;
extern QImage imageFondLettre;

// Empties every skin image.
void libererImagesPeau();
