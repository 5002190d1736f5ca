#pragma once
// The design of the program's own default skin: window, board, glyph grids, text areas and
// buttons. The program that draws the skin and the tests that check it both read it here.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace modele {

constexpr QSize fenetre{640, 480};
constexpr int rayonCoins = 14;

// Board: origin, square size and gap, as the skin's infPlateau gives them.
constexpr int x0 = 14;
constexpr int y0 = 38;
constexpr int cote = 26;
constexpr int ecart = 1;
constexpr int pas = cote + ecart;
constexpr QRect plateau{x0, y0, 15 * pas + 1, 15 * pas + 1}; // squares and the gaps around

// Every font holds the same 14 x 3 grid: 'A' to 'Z', '0' to '9', '-', '!', '?', '.', and two
// blank cells.
constexpr int colonnes = 14;
constexpr int lignes = 3;
constexpr int indiceA = 1;
constexpr int indiceZero = 27;
constexpr int indiceTiret = 37;
constexpr int indiceExclamation = 38;
constexpr int indiceQuestion = 39;
constexpr int indicePoint = 40;
constexpr int indiceAutre = 41;

// The glyph cell of each text element, by index.
constexpr QSize cellules[8] = {{cote, cote}, {cote, cote}, {cote, cote}, {14, 22},
                               {12, 22},     {26, 28},     {14, 22},     {14, 22}};

// Text areas and counters.
constexpr QRect texte1{16, 454, 402, 18};
constexpr QRect texte2{190, 10, 232, 18};
constexpr QRect joueurEnCours{436, 40, 188, 22};
constexpr QRect lettresJoueurEnCours{436, 66, 188, 28};
constexpr QPoint total{440, 118};
constexpr QPoint chrono{512, 118};
constexpr QPoint reste{574, 118};
constexpr QRect saisie{436, 352, 188, 22};
constexpr QRect grille{436, 380, 188, 92};

// Player k's boxes.
constexpr int hautJoueur(int k) {
    return 156 + 31 * k;
}
constexpr QRect nomJoueur(int k) {
    return {440, hautJoueur(k), 128, 15};
}
constexpr QRect scoreJoueur(int k) {
    return {572, hautJoueur(k), 50, 15};
}
constexpr QRect lettresJoueur(int k) {
    return {440, hautJoueur(k) + 15, 180, 14};
}

// The seven buttons, by index: place of their images, and whether the region follows the
// image's shape.
struct Bouton {
    QRect place;
    bool contours;
};
constexpr Bouton boutons[7] = {{{436, 288, 60, 26}, false}, {{500, 288, 62, 26}, false},
                               {{566, 288, 58, 26}, false}, {{436, 320, 92, 26}, true},
                               {{532, 320, 92, 26}, true},  {{606, 8, 22, 22}, true},
                               {{580, 8, 22, 22}, true}};

} // namespace modele
