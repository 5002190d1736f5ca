#pragma once
// The window's value syntaxes of a skin file: rectangles and colours, read as lists of numbers
// (engine/reglespeau.h holds the syntaxes that the rules share with the engine).

#include "engine/reglespeau.h"
#include "mainwindow/reglagespeau.h"

#include <cstdint>
#include <string_view>

// A rectangle "x,y,largeur,hauteur"; a negative width or height becomes 0.
int lireRect(std::string_view valeur, RectPeau& rect);
// A negative width or height becomes 0.
void sansTailleNegative(RectPeau& rect);

// The three components of a colour, to be read as numbers and put back together.
struct Composantes {
    int16_t r, g, b;
    explicit Composantes(CouleurPeau couleur);
    CouleurPeau couleur() const; // each component cut to its low 8 bits
};

// A colour "r,g,b": each component keeps its low 8 bits; the components that the list does
// not reach keep those of the colour given.
void lireCouleur(std::string_view valeur, CouleurPeau& couleur);
