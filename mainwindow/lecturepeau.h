#pragma once
// Reading a skin file, one group of keys at a time, in the order in which the skin loader
// takes them. Each reader applies its keys' defaults, ranges and messages and writes the
// values into `reglagesPeau`, the skin's images or the game state `partie`; what belongs to
// the window's own controls is returned to the caller. The game's rules are read by the
// engine's readers (engine/reglespeau.h), which the loader calls in their turn.

#include "engine/reglespeau.h"
#include "mainwindow/reglagespeau.h"

#include <QImage>

#include <optional>
#include <string>

class FichierIni;

// The sections of the eight text elements, by index.
inline constexpr const char* sectionsPolices[nbPolices] = {
    "Lettres Proposition", "Lettres Joker",           "Lettres Placees", "compteur",
    "Joueur En Cours",     "Lettres Joueur En Cours", "Chrono",          "Reste"};

// The look of the move-log grid and of the found-moves list.
struct ApparenceGrille {
    CouleurPeau fond = 0;
    CouleurPeau fixe = 0;
    CouleurPeau police = 0;
    int16_t taillePolice = 0;
    std::string nomPolice;
};

// Checks made before anything changes.
// The file is the skin already loaded and its "test" section does not force a reload.
bool peauDejaChargee(const FichierIni& peau);
// The language code `langue` ("fr" when the key is absent); the menus follow it.
void lireLangue(const FichierIni& peau);
// The edition key: warns (when asked to) when it is empty, refuses (false) any other edition.
bool editionAcceptee(const FichierIni& peau, bool avertir = true);
// The archive of the skin's images, as a full path; empty for plain image files. Nothing,
// after a message, when the archive named does not exist.
std::optional<std::string> lireArchiveZip(const FichierIni& peau);

// sansVerification, queOrdi and utiliserRepCourant.
void lireOptions(const FichierIni& peau);
// The board geometry, the grid's place, the entry windows' place, then the rack size and the
// bonus (lireRegletteEtBonus).
void lireGeometrie(const FichierIni& peau);
// The Recap keys; each absent key takes its value from defauts.
ApparenceGrille lireApparenceGrille(const FichierIni& peau, const ApparenceGrille& defauts);
// The solving-mode entry: place holds its place and is changed by the key; false, with place
// unchanged and the entry's size 0 (the solving mode refused), when the key is absent or empty.
bool lireSaisie(const FichierIni& peau, RectPeau& place);
// The glyph grid and the image of each text element.
void lirePolices(const FichierIni& peau);
// The current player's areas, the counters, the board frame, the player boxes, the two
// message areas.
void lireTextes(const FichierIni& peau);
// Whether the window goes without its frame; never in plain-window mode.
void lireCacherContour(const FichierIni& peau, bool fenetreOrdinaire);
// The background, the hover image and the letter background. False when the skin leaves no
// background to show: its image could not be read, or it names none and none was loaded before.
bool lireImagesFond(const FichierIni& peau);
// The six square images.
void lireCases(const FichierIni& peau);
// The word list to load and the best-score file.
std::string lireDico(const FichierIni& peau);
std::string lireFichierRecords(const FichierIni& peau);
// Whether a fresh game shows the welcome banner.
bool lireInvite(const FichierIni& peau);

// Loads one skin image, out of the skin's archive when it has one, else from the file (a
// relative name from the current directory). An empty name does nothing. A failure is told
// with the image's name, and loading goes on. True when an image was loaded.
bool chargerImage(QImage& image, const std::string& nom);
// Loads a BMP file (a regular file of a sensible size only, never a FIFO or a device). True
// when an image was loaded; nothing is told.
bool chargerFichierBmp(QImage& image, const std::string& chemin);

// "(AffRgn) PB lors du chargement de l'image : <nom>".
void signalerImageIllisible(const std::string& nom);
