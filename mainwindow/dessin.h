#pragma once
// Everything the main window shows of a game, apart from its grid and lists, is drawn into one
// picture, the window's own (imageFenetre()). The board's letters, the current player's name and
// rack and the counters are glyphs copied out of the skin's bitmap fonts; the player boxes and
// the message areas are plain text in the skin's colours. The skin's background `imageFond` is
// never drawn into: every area is restored from it before it is drawn again. None of these
// operations changes the game state, and an area or position at 0,0 is not on the window: what
// would be drawn into it is not drawn at all.

#include "mainwindow/reglagespeau.h"

#include <QImage>
#include <QPainter>
#include <QPoint>

#include <cstdint>
#include <optional>
#include <string>

// The picture drawn into: the main window's, or none while there is no window.
QImage* imageFenetre();
// Shows the picture on the screen at once.
void repeindreFenetre();

// While it lasts, what the functions below draw into the picture goes through one painter:
// starting a painter costs far more than copying one square. Nothing else may paint the
// picture meanwhile, nor show it (afficherPlateau shows it: not inside a run); a run inside
// another adds nothing.
class LotDeCopies {
public:
    LotDeCopies();
    ~LotDeCopies();
    LotDeCopies(const LotDeCopies&) = delete;
    LotDeCopies& operator=(const LotDeCopies&) = delete;

private:
    std::optional<QPainter> peintre_;
};

// The glyph number of a character in a font's grid ('A'..'Z', '0'..'9', '-', '!', '?', '.', ':'
// have their own; any other character, and a number that works out as 0, is indiceAutre).
int numeroGlyphe(char32_t c, const CaractPeau& caract);

// Copies the largeur x hauteur rectangle at (sx, sy) of source (imageFond when none) to (x, y)
// of the window's picture, pixels as they stand.
void copierZone(int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t sx, int16_t sy,
                const QImage* source = nullptr);

// Character c of text element e, the k-th of its text (from 0), drawn from x, y. The board
// elements lay the letter background first and centre the glyph in a square; the current
// player's name (4) and rack (5) lay bare glyphs cut at their area's right edge.
void afficherCaractere(char32_t c, int16_t x, int16_t y, const QImage& police, int16_t k,
                       int16_t e);

// Restores the area from the background, then writes the text in it (left-aligned from the
// top, a new line at each line break, no wrapping, clipped). An empty text clears the area.
void afficherTexte(int16_t x, int16_t y, int16_t largeur, int16_t hauteur, const std::string& texte,
                   CouleurPeau couleur);
void afficherTexte(const RectPeau& zone, const std::string& texte, CouleurPeau couleur);

// The boxes of player i (0 to 3): name, score (empty for 0 and for a player not in the game)
// and rack (a computer's letters hidden as '-' unless they are shown).
void afficherNomJoueur(int16_t i);
void afficherScoreJoueur(int16_t i);
void afficherRegletteJoueur(int16_t i);

// Counter e (3 the total, 6 the clock, 7 the letters left) showing n, padded with zeros to
// its field's digits; a longer number keeps all its digits.
void afficherNombre(int16_t n, int16_t e);
// The three counters drawn again as they showed, each place with the digit drawn there last: a
// game kept over a skin loaded anew shows the same. Forgotten once the picture shows none of them.
void afficherCompteurs();
void oublierCompteurs();

// The current player's rack (element 5), and his name in capitals (element 4) followed by
// his rack; in duplicate mode only the rack.
void afficherRegletteEnCours();
void afficherJoueurEnCours();
void actualiserJoueurEnCours();

// One board square as the board shows it: its letter, or the image of its kind.
void afficherCase(int ligne, int colonne);
// The skin's hover image centred on a board square, cut to the square's size.
void afficherSurvol(int ligne, int colonne);
// The whole board, then the window on the screen at once.
void afficherPlateau();
// Rebuilds the players' rack texts and redraws their boxes, the total and the letters left.
void afficherReglettes();

// Previews on the board, which itself stays as it is: found move i, the move of grid row i.
void apercuSolution(int16_t i);
void apercuHistorique(int16_t i);

// The text of the square under the mouse in the message area; off the board, the skin's name.
void infoCase(int16_t colonne, int16_t ligne);
