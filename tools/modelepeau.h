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

// The header, right of the title: the current player's name, then the second text area.
constexpr QRect joueurEnCours{190, 8, 180, 22};
constexpr QRect texte2{380, 10, 194, 18};
// The message area under the board.
constexpr QRect texte1{16, 454, 402, 18};

// The right-hand column, from the top: the current rack, the counters, the players' boxes, the
// two rows of buttons, the move log.
constexpr QRect panneauNom{186, 5, 188, 28};
constexpr QRect panneauReglette{432, 36, 196, 36};
constexpr QRect panneauCompteurs{432, 76, 196, 48};
constexpr QRect panneauJoueurs{432, 128, 196, 124};
constexpr QRect panneauJournal{432, 316, 196, 160};

constexpr QRect lettresJoueurEnCours{436, 40, 188, 28};
constexpr int hautLibelles = 78; // TOTAL, TEMPS, SAC
constexpr QPoint total{440, 94};
constexpr QPoint chrono{512, 94};
constexpr QPoint reste{574, 94};
// The move log shows six rows below its heading, above its horizontal scroll bar.
constexpr QRect grille{436, 320, 188, 152};

// Player k's boxes.
constexpr int hautJoueur(int k) {
    return 131 + 30 * k;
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
constexpr Bouton boutons[7] = {{{436, 256, 60, 26}, false}, {{500, 256, 62, 26}, false},
                               {{566, 256, 58, 26}, false}, {{436, 286, 92, 26}, true},
                               {{532, 286, 92, 26}, true},  {{606, 8, 22, 22}, true},
                               {{580, 8, 22, 22}, true}};

// The solving-mode entry: it shows only in solving mode, where the first row's buttons (pass,
// exchange, undo) are neither drawn nor active, so it takes their place.
constexpr QRect saisie{436, 258, 188, 22};

} // namespace modele
