#pragma once
// The seven skin buttons: their sections, their image files (extracted out of the skin's
// archive when it has one), hints, positions and regions.

#include "commun/executer.h"
#include "mainwindow/reglagespeau.h"

#include <QImage>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

class FichierIni;

// The button sections, by index: pass, exchange, undo, search, OK, quit, minimise.
inline constexpr const char* sectionsBoutons[nbBoutons] = {
    "Bouton Passer", "Bouton Echanger", "Bouton Annuler", "Bouton Chercher",
    "Bouton OK",     "Bouton Quitter",  "Bouton Reduire"};

// Bitmap1 and Bitmap2 of the seven buttons.
void lireImagesBoutons(const FichierIni& peau);
void lireImagesBouton(const FichierIni& peau, int16_t i, const std::string& section);

// Hint, coord and Contours of the seven buttons; each button with a normal image gets its
// region and is drawn into ecran (the window's picture).
void lireBoutons(const FichierIni& peau, QImage& ecran);
void lireBouton(const FichierIni& peau, int16_t i, const std::string& section, QImage& ecran);

// Deletes the button images extracted out of the skin's archive.
void effacerImagesBoutons();
void effacerImagesBouton(int16_t i);

// Builds button i's region from the image file at the button's place (the image's runs of
// pixels that differ from its top-left pixel with contours, its rectangle without) and
// draws the image into ecran, clipped to it. An image that cannot be read is told, and the
// button is left without a region.
void AffRgn(QImage& ecran, const std::string& image, int16_t i, bool contours);

// A button image that could not be read when the button was drawn (already told).
class ImageBoutonIllisible : public ErreurSignalee {
public:
    explicit ImageBoutonIllisible(const std::string& nom);
};

// At run time, in the window's picture (imageFenetre()):
// The background shows again over button i's region; nothing when it has none.
void restaurerFondBouton(int16_t i);
// Draws the image file as button i's look, clipped to its region (unclipped without one), after
// writing the button's hint in the message area while it is highlighted, or clearing the area.
// An empty name draws nothing; a file that cannot be read throws ImageBoutonIllisible.
void afficherImageBouton(const std::string& image, int16_t i);
// The enabled look (the normal image) or the disabled look (the background).
void afficherBoutonPeau(int16_t i, bool actif);
// The button under the point: the first active one whose region holds it; -1 for none.
int16_t boutonTouche(QPoint point);
// Follows the mouse at point: the button it leaves takes its normal look again, the button it
// enters its highlighted look with its hint, after entree(button) has run, so that the hint is
// the last text written in the message area.
void survolerBoutons(QPoint point, const std::function<void(int16_t)>& entree = {});
// The hovered button, if any, takes its normal look again and none is hovered.
void eteindreBoutonSurvole();
