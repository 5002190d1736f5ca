/*
 * Reads a value by letting lireNombres write into the fields, then brings those fields back into
 * range.
 */
#include "mainwindow/valeurspeau.h"

#include <algorithm>

int lireRect(std::string_view valeur, RectPeau& rect) {
    const int lus = lireNombres(valeur, {&rect.x, &rect.y, &rect.largeur, &rect.hauteur});
    sansTailleNegative(rect);
    return lus;
}

void sansTailleNegative(RectPeau& rect) {
    rect.largeur = std::max<int16_t>(rect.largeur, 0);
    rect.hauteur = std::max<int16_t>(rect.hauteur, 0);
}

Composantes::Composantes(CouleurPeau couleur)
    : r(static_cast<int16_t>(couleur & 0xFF)), g(static_cast<int16_t>((couleur >> 8) & 0xFF)),
      b(static_cast<int16_t>((couleur >> 16) & 0xFF)) {}

CouleurPeau Composantes::couleur() const {
    // Without the masks a negative component would spill over its neighbours; -1 gives 255 and 256
    // gives 0.
    return static_cast<CouleurPeau>(r & 0xFF) | static_cast<CouleurPeau>(g & 0xFF) << 8 |
           static_cast<CouleurPeau>(b & 0xFF) << 16;
}

void lireCouleur(std::string_view valeur, CouleurPeau& couleur) {
    // With 0x030201 given, "10,20" leaves b at 3 and yields 0x03140A.
    Composantes c(couleur);
    lireNombres(valeur, {&c.r, &c.g, &c.b});
    couleur = c.couleur();
}
