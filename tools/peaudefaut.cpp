// Draws the program's own default skin and writes it into the data folder given: the images,
// the window outline "contours.dat", the skin files (normal, joker, duplicate, and one whose
// images lie in a zip archive) and that archive. With --apercu <file.png> it also renders a
// game in progress on the skin, to look at.

#include "mainwindow/boutonspeau.h"
#include "mainwindow/contours.h"
#include "mainwindow/lecturepeau.h"
#include "mainwindow/reglagespeau.h"
#include "platform/cp1252.h"
#include "tools/modelepeau.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

#include <zip.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <vector>

namespace {

// The corners get this colour last in imageFond_, and apercu finds them by exact equality, so
// nothing drawn inside the outline may use it.
const QColor cle(255, 0, 255); // the corners, outside the window's outline
const QColor fondFenetre(0x1f, 0x2d, 0x3d);
const QColor fondPanneau(0x2b, 0x3d, 0x52);
const QColor bordPanneau(0x3d, 0x55, 0x70);
const QColor fondMessage(0x16, 0x21, 0x2d);
const QColor grillePlateau(0x3e, 0x4d, 0x46);
const QColor bois(0x8a, 0x6d, 0x3b);
const QColor ecranCompteur(0x10, 0x1b, 0x14);
const QColor libelle(0x9f, 0xb3, 0xc8);
const QColor ivoire(0xfb, 0xf1, 0xd4);
const QColor ombreIvoire(0xc4, 0xa8, 0x72);
const QColor encre(0x2b, 0x21, 0x18);

// Indexed by player from 0, like modele::hautJoueur: the bars in the background, the name and
// score colours in the skin and the preview read the same entry.
const QColor couleursJoueurs[4] = {
    {0xff, 0xd1, 0x66}, {0x6f, 0xd3, 0xff}, {0xff, 0x8f, 0xa3}, {0x9b, 0xe3, 0x8b}};

// French letters: tiles in the bag and points, 'A' to 'Z' then the blank.
const int distribution[27] = {9, 2, 2, 3, 15, 2, 2, 2, 8, 1, 1, 5, 3, 6,
                              6, 2, 1, 6, 6,  6, 6, 2, 1, 1, 1, 1, 2};
// Same order as distribution. valeurLettre reads the first 26 entries; the blank's 0 is used in
// the skin's Distribution section, where it gives "?=2,0".
const int valeurs[27] = {1, 3, 3, 2, 1, 4, 2, 4, 1,  8,  10, 1,  2, 1,
                         1, 3, 8, 1, 1, 1, 1, 4, 10, 10, 10, 10, 0};

// The standard board: '5' word x3, '4' word x2, '3' letter x3, '2' letter x2, '1' plain.
const char* const plateau[15] = {
    "511211151112115", "141113111311141", "114111212111411", "211411121114112", "111141111141111",
    "131113111311131", "112111212111211", "511211141112115", "112111212111211", "131113111311131",
    "111141111141111", "211411121114112", "114111212111411", "141113111311141", "511211151112115"};

// The name appears in two spellings, with '/' for the files that main writes and with '\' in the
// skin text from nomPeau. Both must start with this same string.
const char* const dossierImages = "mozalik640_480";

// Empty until main has registered the fonts and set both names. police receives them from the
// drawing functions, so images() has to run after that.
QString sans;
QString sansMono;

// The size is in pixels, not points, so that a glyph keeps its size in its fixed cell whatever the
// screen's resolution.
QFont police(const QString& famille, int pixels, bool gras = true) {
    QFont f(famille);
    f.setPixelSize(pixels);
    f.setBold(gras);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// A new QImage holds undefined pixels, hence the fill. The format has no alpha: whatever a drawing
// leaves uncovered shows fond, so fond must match what will lie around the image.
QImage image(QSize taille, const QColor& fond) {
    QImage i(taille, QImage::Format_RGB32);
    i.fill(fond);
    return i;
}

// The character of glyph g (from 1); blank cells give a space.
QChar caractereGlyphe(int g) {
    // Glyph numbers start at 1: 1 gives 'A', 26 'Z', 27 '0', 36 '9'. The inverse for the preview
    // is the glyphe lambda in apercu; the two must agree with the indices in modele.
    if (g >= modele::indiceA && g < modele::indiceA + 26)
        return QChar('A' + g - modele::indiceA);
    if (g >= modele::indiceZero && g < modele::indiceZero + 10)
        return QChar('0' + g - modele::indiceZero);
    switch (g) {
    case modele::indiceTiret:
        return '-';
    case modele::indiceExclamation:
        return '!';
    case modele::indiceQuestion:
        return '?';
    case modele::indicePoint:
        return '.';
    default:
        return ' ';
    }
}

// -1 means that no points are to be drawn, which differs from a value of 0; digits, signs and the
// blank '?' all give -1.
int valeurLettre(QChar c) {
    return c >= 'A' && c <= 'Z' ? valeurs[c.unicode() - 'A'] : -1;
}

// A font image: each cell drawn by dessiner(painter, cell, character).
QImage grilleGlyphes(QSize cellule, const QColor& fond,
                     const std::function<void(QPainter&, QRect, QChar)>& dessiner) {
    // With 26 x 26 cells the image is 364 x 78: 14 columns by 3 rows, without any gap between the
    // cells.
    QImage i =
        image(QSize(cellule.width() * modele::colonnes, cellule.height() * modele::lignes), fond);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (int g = 1; g <= modele::colonnes * modele::lignes; ++g) {
        // The number becomes a row and a column after taking 1 away: g = 16 gives column 15 % 14 =
        // 1 and row 15 / 14 = 1, the second cell of the second row, which holds 'P'.
        const QRect cellule_((g - 1) % modele::colonnes * cellule.width(),
                             (g - 1) / modele::colonnes * cellule.height(), cellule.width(),
                             cellule.height());
        // The clip keeps a wide glyph or a smoothed edge out of the neighbouring cell, where it
        // would show up beside another character. The restore also undoes the pen and font that
        // dessiner has set.
        p.save();
        p.setClipRect(cellule_);
        dessiner(p, cellule_, caractereGlyphe(g));
        p.restore();
    }
    return i;
}

// A tile: rounded, lit from the top left.
void tuile(QPainter& p, QRectF r, const QColor& couleur, const QColor& ombre) {
    // Two rounded shapes make the relief: the shadow fills the whole of r, then the face, 1.5
    // pixels shorter on the right and at the bottom, leaves a dark rim there. Outside the rounded
    // corners the ground stays visible.
    QPainterPath forme;
    forme.addRoundedRect(r, 3, 3);
    p.fillPath(forme, ombre);
    QPainterPath dessus;
    dessus.addRoundedRect(r.adjusted(0, 0, -1.5, -1.5), 3, 3);
    QLinearGradient degrade(r.topLeft(), r.bottomRight());
    degrade.setColorAt(0, couleur.lighter(104));
    degrade.setColorAt(1, couleur.darker(104));
    p.fillPath(dessus, degrade);
}

// A letter on a tile, with its points in the bottom right corner when valeur is given.
void lettreSurTuile(QPainter& p, QRect r, QChar c, const QColor& couleur, int taille, bool valeur) {
    if (c == ' ')
        return;
    // When there are points, the letter is centred in a zone cut by 5 pixels on the right and 2 at
    // the bottom, to leave them the corner. Without points, it is centred on the face of the tile.
    const int points = valeur ? valeurLettre(c) : -1;
    p.setPen(couleur);
    p.setFont(police(sans, taille));
    const QRect zoneLettre = points >= 0 ? r.adjusted(1, 0, -5, -2) : r.adjusted(0, 0, -1, -1);
    p.drawText(zoneLettre, Qt::AlignCenter, QString(c));
    if (points >= 0) {
        // Two figures, as for 'K' with 10, take a smaller font to fit in the same corner.
        p.setFont(police(sans, points >= 10 ? 7 : 8));
        p.drawText(r.adjusted(0, 0, -3, -2), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(points));
    }
}

// The three board fonts: tiles that cover a whole square.
QImage policePlateau(const QColor& fondTuile, const QColor& ombre, const QColor& couleurLettre,
                     bool valeurs_) {
    // Cells 0, 1 and 2 have the same size, so one of them serves the three fonts. The tile is
    // drawn before the character is looked at: a blank cell therefore gives an empty tile, not
    // bare ground.
    return grilleGlyphes(modele::cellules[2], grillePlateau, [&](QPainter& p, QRect r, QChar c) {
        tuile(p, QRectF(r).adjusted(0, 0, 0, 0), fondTuile, ombre);
        lettreSurTuile(p, r, c, couleurLettre, 16, valeurs_);
    });
}

// The current rack: tiles with a margin; '-' is a tile face down, '?' the blank.
QImage policeReglette() {
    // Unlike the board fonts, a blank cell stays in the panel's colour, so an unused place in the
    // rack looks like the panel behind it.
    return grilleGlyphes(modele::cellules[5], fondPanneau, [](QPainter& p, QRect r, QChar c) {
        const QRectF t = QRectF(r).adjusted(1, 1, -1, -1);
        if (c == '-') {
            tuile(p, t, QColor(0x8a, 0x5a, 0x2b), QColor(0x5a, 0x3a, 0x1b));
            p.setPen(QPen(QColor(0xb0, 0x80, 0x4a), 1));
            p.drawRoundedRect(t.adjusted(4, 4, -5.5, -5.5), 2, 2);
        } else if (c != ' ') {
            tuile(p, t, ivoire, ombreIvoire);
            if (c == '?')
                lettreSurTuile(p, r, c, QColor(0xb8, 0xa8, 0x88), 15, false);
            else
                lettreSurTuile(p, r, c, encre, 16, true);
        }
    });
}

// Plain characters on a flat ground: the counters and the current player's name.
QImage policeTexte(QSize cellule, const QColor& fond, const QColor& couleur, int taille) {
    // The cells are opaque, so fond must be the colour already under the text in imageFond_:
    // ecranCompteur for the three counters, fondPanneau for the player's name. Otherwise each
    // character would show its box. The fixed-width family suits cells of equal width.
    return grilleGlyphes(cellule, fond, [&](QPainter& p, QRect r, QChar c) {
        p.setPen(couleur);
        p.setFont(police(sansMono, taille));
        p.drawText(r, Qt::AlignCenter, QString(c));
    });
}

// A square kind: its colour, a label or the start star.
QImage imageCase(const QColor& couleur, const QString& texte, const QColor& couleurTexte,
                 bool etoile) {
    QImage i = image(QSize(modele::cote, modele::cote), couleur);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    // Light lines at the top and left, dark ones at the bottom and right: the square seems
    // slightly raised.
    p.setPen(couleur.lighter(112));
    p.drawLine(0, 0, modele::cote - 1, 0);
    p.drawLine(0, 0, 0, modele::cote - 1);
    p.setPen(couleur.darker(112));
    p.drawLine(1, modele::cote - 1, modele::cote - 1, modele::cote - 1);
    p.drawLine(modele::cote - 1, 1, modele::cote - 1, modele::cote - 1);
    if (etoile) {
        QPolygonF branches;
        // Ten points, 36 degrees apart, alternate between radius 10 and radius 4.2, starting
        // straight up. k = 0 gives (13, 3.5), the top of the star; k = 1 falls at about (15.5,
        // 10.1), the hollow to its right.
        for (int k = 0; k < 10; ++k) {
            const double angle = -M_PI / 2 + k * M_PI / 5;
            const double rayon = k % 2 ? 4.2 : 10.0;
            branches << QPointF(13 + rayon * std::cos(angle), 13.5 + rayon * std::sin(angle));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(couleurTexte);
        p.drawPolygon(branches);
    } else if (!texte.isEmpty()) {
        p.setPen(couleurTexte);
        p.setFont(police(sans, 8));
        p.drawText(QRect(0, 0, modele::cote, modele::cote), Qt::AlignCenter, texte);
    }
    return i;
}

QImage imageSurvol() {
    QImage i = image(QSize(modele::cote, modele::cote), QColor(0xff, 0xf0, 0xa8));
    QPainter p(&i);
    // The pen is two pixels wide and centred one pixel inside the edge, so the frame covers the
    // two outer pixels of the square and nothing is cut off.
    p.setPen(QPen(QColor(0xe0, 0x9a, 0x00), 2));
    p.drawRect(QRectF(1, 1, modele::cote - 2, modele::cote - 2));
    return i;
}

QImage imageFondLettre_() {
    QImage i = image(QSize(modele::cote, modele::cote), grillePlateau);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    // The same tile as in the ivory board fonts, with the board's ground in its corners, but
    // without a letter.
    tuile(p, QRectF(0, 0, modele::cote, modele::cote), ivoire, ombreIvoire);
    return i;
}

struct DessinCase {
    // Used after "case_" both for the image in images() and for its entry in the skin's Cases
    // section, so a change here moves both together.
    const char* nom;
    QColor couleur;
    const char* texte;
    QColor couleurTexte;
    bool etoile;
};
// The position is the square's code: typeCase returns it, imageFond_ picks the image with it and
// textePeau writes it as the key in Cases. Reordering the rows means changing typeCase too.
const DessinCase dessinsCases[6] = {
    {"depart", {0xf4, 0xb0, 0xa8}, "", {0xb0, 0x2a, 0x24}, true},
    {"simple", {0xe6, 0xdc, 0xc3}, "", {}, false},
    {"lettre2", {0xa8, 0xd8, 0xea}, "L×2", {0x1c, 0x4e, 0x66}, false},
    {"lettre3", {0x3b, 0x8f, 0xd0}, "L×3", {0xf4, 0xfa, 0xff}, false},
    {"mot2", {0xf4, 0xb0, 0xa8}, "M×2", {0x7a, 0x1f, 0x1a}, false},
    {"mot3", {0xd8, 0x48, 0x3e}, "M×3", {0xff, 0xf4, 0xf0}, false},
};

// The square kind of a board square (row, column from 1).
int typeCase(int ligne, int colonne) {
    // The centre must be tested first: its character in plateau is '4', which would otherwise give
    // the plain word x2 square instead of the start star.
    if (ligne == 8 && colonne == 8)
        return 0;
    switch (plateau[ligne - 1][colonne - 1]) {
    case '2':
        return 2;
    case '3':
        return 3;
    case '4':
        return 4;
    case '5':
        return 5;
    default:
        return 1;
    }
}

QPoint origineCase(int ligne, int colonne) {
    // The added 1 skips the gap before the first square. Square (1, 1) starts at (15, 39) and
    // square (8, 8) at (204, 228), since 7 steps of 27 pixels make 189.
    return {modele::x0 + modele::pas * (colonne - 1) + 1,
            modele::y0 + modele::pas * (ligne - 1) + 1};
}

// The buttons' looks.
struct DessinBouton {
    // Follows "bouton_" in the image's name and precedes the look's digit. The duplicate looks
    // need names of their own, or their images would replace the normal ones in the same folder.
    const char* nom;
    QString texte;
    QColor couleur;
    // Goes into the skin text as it is and is converted with it to Windows-1252 at the end of
    // textePeau, whereas texte is drawn into the image.
    const char* hint;
};
// Same order as modele::boutons and sectionsBoutons: the index links a look to its place and to
// its section in the skin.
const DessinBouton dessinsBoutons[7] = {
    {"passer", "PASSER", {0x3f, 0x6f, 0x9f}, "Passer son tour"},
    {"echanger", "ÉCHANGER", {0x3f, 0x6f, 0x9f}, "Échanger des lettres"},
    {"annuler", "ANNULER", {0x3f, 0x6f, 0x9f}, "Annuler le dernier coup"},
    {"chercher", "CHERCHER", {0x7a, 0x4f, 0xa8}, "Chercher les meilleurs coups"},
    {"ok", "JOUER", {0x2f, 0x8f, 0x5f}, "Jouer le coup choisi"},
    {"quitter", "×", {0xc8, 0x3a, 0x30}, "Quitter Mozalik"},
    {"reduire", "–", {0xd0, 0x94, 0x1c}, "Réduire la fenêtre"},
};
// In a duplicate game buttons 0 and 2 open the entry window and the recap.
const DessinBouton dessinsDuplicate[2] = {
    {"saisir", "SAISIR", {0x3f, 0x6f, 0x9f}, "Saisir votre coup"},
    {"recap", "RÉCAP", {0x3f, 0x6f, 0x9f}, "Voir le récapitulatif de la partie"},
};

QImage imageBouton(int i, const DessinBouton& d, bool survole) {
    const modele::Bouton& b = modele::boutons[i];
    // Shaped buttons lie on the window's ground: it is their surround, outside their region.
    QImage img = image(b.place.size(), b.contours ? fondFenetre : QColor(0x1a, 0x33, 0x50));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(0, 0, b.place.width(), b.place.height());
    const QColor couleur = survole ? d.couleur.lighter(135) : d.couleur;
    QLinearGradient degrade(r.topLeft(), r.bottomLeft());
    degrade.setColorAt(0, couleur.lighter(125));
    degrade.setColorAt(1, couleur.darker(115));
    // Buttons 5 and 6, the 22 x 22 ones in the header, are drawn as discs. Of the others, those
    // with a shape have fully rounded ends and the rest corners of radius 3.
    const bool rond = i >= 5;
    const double rayon = rond ? r.height() / 2 : (b.contours ? r.height() / 2 : 3);
    QPainterPath forme;
    // At half a pixel from the edge, a pen one pixel wide fills the outermost pixels exactly, so a
    // shaped button uses its whole image. The rectangular ones keep a thin line of ground around
    // them.
    const QRectF interieur =
        b.contours ? r.adjusted(0.5, 0.5, -0.5, -0.5) : r.adjusted(1, 1, -1, -1);
    if (rond)
        forme.addEllipse(interieur);
    else
        forme.addRoundedRect(interieur, rayon, rayon);
    p.fillPath(forme, degrade);
    p.setPen(QPen(survole ? QColor(0xff, 0xd1, 0x66) : couleur.darker(150), survole ? 1.6 : 1));
    p.drawPath(forme);
    p.setPen(Qt::white);
    p.setFont(police(sans, rond ? 15 : b.contours ? 10 : 9));
    // Only the top of the zone moves up, by one pixel, so the sign in a disc is centred about half
    // a pixel higher.
    p.drawText(r.adjusted(0, rond ? -1 : 0, 0, 0), Qt::AlignCenter, d.texte);
    return img;
}

// A flat panel with a thin border.
void panneau(QPainter& p, QRect r, const QColor& fond) {
    // The half-pixel inset puts the thin border on whole pixels; on whole coordinates, smoothing
    // would spread it over two. The pen and brush stay set afterwards, so the caller has to choose
    // its own before drawing again.
    p.setPen(QPen(bordPanneau, 1));
    p.setBrush(fond);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}

void libelleCentre(QPainter& p, QRect r, const QString& texte) {
    p.setPen(libelle);
    p.setFont(police(sans, 9));
    p.drawText(r, Qt::AlignCenter, texte);
}

// A counter's screen: the digits' ground, a little wider than its field.
void ecranDe(QPainter& p, QPoint position, int chiffres) {
    // position is the top left corner of the first digit, not of the screen. For the total, at
    // (440, 94) with 4 digits, the screen starts at (436, 92) and measures 64 x 26: 4 x 14 + 8 and
    // 22 + 4. The size of cell 3 also holds for the fonts of chrono and reste, cells 6 and 7.
    const QRect r(position.x() - 4, position.y() - 2, chiffres * modele::cellules[3].width() + 8,
                  modele::cellules[3].height() + 4);
    p.setPen(QPen(bordPanneau, 1));
    p.setBrush(ecranCompteur);
    p.drawRoundedRect(QRectF(r).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

QImage imageFond_(const QImage (&cases)[6], const QImage& titre) {
    QImage fond = image(modele::fenetre, fondFenetre);
    QPainter p(&fond);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The board in its wooden frame, then the message strip under it.
    p.setPen(Qt::NoPen);
    // The frame goes 4 pixels beyond the board on each side. The fill that follows covers its
    // middle, and remains visible in the one-pixel gaps once the squares are laid.
    p.setBrush(bois);
    p.drawRoundedRect(QRectF(modele::plateau).adjusted(-4, -4, 4, 4), 4, 4);
    p.fillRect(modele::plateau, grillePlateau);
    for (int ligne = 1; ligne <= 15; ++ligne)
        for (int colonne = 1; colonne <= 15; ++colonne)
            p.drawImage(origineCase(ligne, colonne), cases[typeCase(ligne, colonne)]);
    // The pen is still off here, so the strip has no border. It is 6 pixels wider than the message
    // area on each side and 3 higher above and below, which keeps the text off its rounded ends.
    p.setBrush(fondMessage);
    p.drawRoundedRect(QRectF(modele::texte1).adjusted(-6, -3, 6, 3), 4, 4);
    p.drawImage(modele::x0, 7, titre);

    // The current player's name in the header; the right-hand column: rack, counters,
    // players and move log.
    for (const QRect& r : {modele::panneauNom, modele::panneauReglette, modele::panneauCompteurs,
                           modele::panneauJoueurs, modele::panneauJournal})
        panneau(p, r, fondPanneau);
    libelleCentre(p, {436, modele::hautLibelles, 64, 13}, "TOTAL");
    libelleCentre(p, {506, modele::hautLibelles, 54, 13}, "TEMPS");
    libelleCentre(p, {568, modele::hautLibelles, 54, 13}, "SAC");
    ecranDe(p, modele::total, 4);
    ecranDe(p, modele::chrono, 3);
    ecranDe(p, modele::reste, 3);
    for (int k = 0; k < 4; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(couleursJoueurs[k]);
        // The bar is 25 pixels high and stands left of the name, which starts at x = 440. It runs
        // along both of the player's lines, the name and the letters, which together take 29
        // pixels.
        p.drawRoundedRect(QRectF(434.5, modele::hautJoueur(k) + 2, 3, 25), 1.5, 1.5);
    }

    // The window's edge, then its corners in the outline's key colour.
    p.setPen(QPen(bordPanneau, 1));
    // Without this, the edge would be filled with the last player's colour and cover the whole
    // window.
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, modele::fenetre.width() - 1, modele::fenetre.height() - 1),
                      modele::rayonCoins, modele::rayonCoins);
    // The painter has to let go of the image before the loop below writes its pixels directly.
    p.end();
    QPainterPath contour;
    contour.addRoundedRect(QRectF(QPointF(0, 0), modele::fenetre), modele::rayonCoins,
                           modele::rayonCoins);
    // Each pixel is judged by its centre and becomes either wholly the key colour or not at all.
    // Drawing the corners with smoothing would leave mixed colours along the curve that no longer
    // equal cle.
    for (int y = 0; y < fond.height(); ++y)
        for (int x = 0; x < fond.width(); ++x)
            if (!contour.contains(QPointF(x + 0.5, y + 0.5)))
                fond.setPixelColor(x, y, cle);
    return fond;
}

// "MOZALIK" in small tiles.
QImage imageTitre() {
    const QString mot = "MOZALIK";
    // Seven letters at 24 pixels each give 168 x 24. The tiles are 22 pixels wide, so 2 pixels of
    // the window's colour separate them, and the image blends into the header where imageFond_
    // lays it.
    QImage i = image(QSize(24 * mot.size(), 24), fondFenetre);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    for (int k = 0; k < mot.size(); ++k) {
        const QRect r(24 * k, 0, 22, 22);
        tuile(p, r, ivoire, ombreIvoire);
        lettreSurTuile(p, r, mot[k], encre, 13, true);
    }
    return i;
}

struct Fichier {
    std::string nom; // relative to the data folder, with '/'
    QByteArray octets;
};

// The image is encoded in memory because main needs the same bytes twice, for the file in the
// folder and for the archive.
QByteArray enBmp(const QImage& i) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    i.save(&tampon, "BMP");
    return octets;
}

// The skin's image names, as a skin written on the original platform gives them.
std::string nomPeau(const std::string& nom) {
    // For "fond" this gives mozalik640_480\fond.bmp, while main writes the file itself with '/'.
    return std::string(dossierImages) + "\\" + nom + ".bmp";
}

std::string rect(QRect r) {
    // Left, top, width, height, not the opposite corner: the move log's area gives
    // "436,320,188,152".
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) +
           "," + std::to_string(r.height());
}

std::string position(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

std::string couleur(const QColor& c) {
    // Decimal components without alpha: the first player's colour gives "255,209,102".
    return std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
           std::to_string(c.blue());
}

// The index is shared by modele::cellules, sectionsPolices, the polices array in images() and the
// font numbers in apercu. Moving one entry here would give a font another one's cells or section.
const char* const nomsPolices[8] = {"proposition", "joker",    "placees", "compteur",
                                    "joueur",      "reglette", "chrono",  "reste"};
// The joker variant changes one value, the archive variant adds one key. The duplicate variant
// changes its value too, takes other looks for buttons 0 and 2 and leaves out the images of button
// 1.
enum class Variante { normale, joker, duplicate, archive };

const DessinBouton& dessinBouton(Variante variante, int i) {
    // Dividing by 2 turns button 0 into entry 0 and button 2 into entry 1 of the shorter table.
    if (variante == Variante::duplicate && (i == 0 || i == 2))
        return dessinsDuplicate[i / 2];
    return dessinsBoutons[i];
}

std::string textePeau(Variante variante) {
    // The text is put together in UTF-8 with CR LF line ends, section by section. A key belongs to
    // the last section opened, so the order of the calls matters.
    std::ostringstream t;
    const auto section = [&](const std::string& nom) { t << "\r\n[" << nom << "]\r\n"; };
    const auto ecrireCle = [&](const std::string& nom, const std::string& valeur) {
        t << nom << "=" << valeur << "\r\n";
    };
    t << "; Mozalik, 640 x 480\r\n";
    section("MsgMenus");
    ecrireCle("langue", "fr");
    section("test");
    ecrireCle("valeur", "non");
    section("General");
    ecrireCle("type_jeu", "mozalik");
    if (variante == Variante::archive)
        ecrireCle("ArchiveZip", "mozalik640_480.zip");
    ecrireCle("Utiliser Repertoire Courant", "oui");
    // Gives "14,38,26,26,1,1": the origin, then the square's size and the gap, each written twice.
    ecrireCle("infPlateau", std::to_string(modele::x0) + "," + std::to_string(modele::y0) + "," +
                                std::to_string(modele::cote) + "," + std::to_string(modele::cote) +
                                "," + std::to_string(modele::ecart) + "," +
                                std::to_string(modele::ecart));
    ecrireCle("Grille", rect(modele::grille));
    ecrireCle("PositionQJV", "0,0");
    ecrireCle("nbLettres", "7");
    ecrireCle("valBonus", "50");
    ecrireCle("saisie", rect(modele::saisie));
    ecrireCle("Total", position(modele::total));
    ecrireCle("tracerCadre", "non");
    ecrireCle("Texte1", rect(modele::texte1) + "," + couleur(QColor(0xf2, 0xe8, 0xcf)));
    ecrireCle("Texte2", rect(modele::texte2) + "," + couleur(libelle));
    ecrireCle("CacherContourFenetre", "vrai");
    ecrireCle("NumberOfWindowShapePoints", "0");
    ecrireCle("Contours", "1");
    ecrireCle("FicContours", "contours.dat");
    ecrireCle("FondsBmp", nomPeau("fond"));
    ecrireCle("Deplact", nomPeau("survol"));
    ecrireCle("FdsLet", nomPeau("fondlettre"));
    ecrireCle("invite", "oui");
    section("verif");
    ecrireCle("valeur", "oui");
    section("queOrdi");
    ecrireCle("valeur", "non");
    section("Recap");
    ecrireCle("RGB", couleur(QColor(0x1b, 0x27, 0x36)));
    ecrireCle("RGBFixe", couleur(fondPanneau));
    ecrireCle("RGBFonte", couleur(QColor(0xe6, 0xec, 0xf2)));
    ecrireCle("taille", "8");
    ecrireCle("police", "DejaVu Sans");
    for (int i = 0; i < 8; ++i) {
        section(sectionsPolices[i]);
        // The order of the fields is not the order of the glyphs: this gives
        // "14,3,1,37,41,38,39,0,0,27,40", with the blank cell ahead of '!' and '?', and the digits
        // and '.' at the end.
        ecrireCle("caract",
                  std::to_string(modele::colonnes) + "," + std::to_string(modele::lignes) + "," +
                      std::to_string(modele::indiceA) + "," + std::to_string(modele::indiceTiret) +
                      "," + std::to_string(modele::indiceAutre) + "," +
                      std::to_string(modele::indiceExclamation) + "," +
                      std::to_string(modele::indiceQuestion) + ",0,0," +
                      std::to_string(modele::indiceZero) + "," +
                      std::to_string(modele::indicePoint));
        ecrireCle("bmp", nomPeau(std::string("police_") + nomsPolices[i]));
        // Fonts 4 to 7 also carry their place on the window. That of font 3, the counter, is the
        // Total key written in General above.
        if (i == 4)
            ecrireCle("rect", rect(modele::joueurEnCours));
        if (i == 5)
            ecrireCle("rect", rect(modele::lettresJoueurEnCours));
        if (i == 6)
            ecrireCle("position", position(modele::chrono));
        if (i == 7)
            ecrireCle("position", position(modele::reste));
    }
    for (int k = 0; k < 4; ++k) {
        section("j" + std::to_string(k + 1));
        ecrireCle("score", rect(modele::scoreJoueur(k)));
        ecrireCle("nom", rect(modele::nomJoueur(k)));
        ecrireCle("lettres", rect(modele::lettresJoueur(k)));
        ecrireCle("rgbs", couleur(couleursJoueurs[k]));
        ecrireCle("rgbn", couleur(couleursJoueurs[k]));
        ecrireCle("rgbl", couleur(QColor(0xc8, 0xd2, 0xdc)));
    }
    for (int i = 0; i < 7; ++i) {
        section(sectionsBoutons[i]);
        const DessinBouton& d = dessinBouton(variante, i);
        // A duplicate turn's draw is everybody's: that skin has no exchange button.
        if (variante != Variante::duplicate || i != 1) {
            ecrireCle("Bitmap1", nomPeau(std::string("bouton_") + d.nom + "1"));
            ecrireCle("Bitmap2", nomPeau(std::string("bouton_") + d.nom + "2"));
        }
        ecrireCle("Hint", d.hint);
        ecrireCle("coord", rect(modele::boutons[i].place));
        ecrireCle("Contours", modele::boutons[i].contours ? "1" : "0");
    }
    section("Case Depart");
    // The same square as the one typeCase draws with the star, counted from 1; the two must change
    // together.
    ecrireCle("coord", "8,8");
    section("Joker Tesselot");
    ecrireCle("joker", variante == Variante::joker ? "oui" : "non");
    section("Duplicate");
    ecrireCle("val", variante == Variante::duplicate ? "oui" : "non");
    section("Cases");
    for (int k = 0; k < 6; ++k)
        ecrireCle(std::to_string(k), nomPeau(std::string("case_") + dessinsCases[k].nom));
    section("Distribution");
    for (int i = 0; i < 27; ++i)
        ecrireCle(i < 26 ? std::string(1, char('A' + i)) : "?",
                  std::to_string(distribution[i]) + "," + std::to_string(valeurs[i]));
    section("Plateau");
    // Seventeen rows of seventeen characters: a border of zeros surrounds the 15 x 15 board, so
    // that plateau's row 0 becomes row 1, "05112111511121150".
    for (int ligne = 0; ligne < 17; ++ligne)
        ecrireCle(std::to_string(ligne), ligne == 0 || ligne == 16
                                             ? std::string(17, '0')
                                             : "0" + std::string(plateau[ligne - 1]) + "0");
    section("dimension");
    ecrireCle("valeur", "15");
    section("Dictionnaire Utilise");
    ecrireCle("dico", "mozalikf.dat");
    section("Fichier des Records");
    ecrireCle("fic", "pb.bst");
    // Converted once, at the very end, for the accents in the hints; callers must write the result
    // as bytes and not convert it again.
    return utf8VersCp1252(t.str());
}

// Every image of the skin, under the names the skin gives them.
std::vector<std::pair<std::string, QImage>> images() {
    std::vector<std::pair<std::string, QImage>> liste;
    // The squares are drawn first and kept, because the background is built from these same
    // images.
    QImage cases[6];
    for (int k = 0; k < 6; ++k) {
        const DessinCase& d = dessinsCases[k];
        cases[k] = imageCase(d.couleur, QString::fromUtf8(d.texte), d.couleurTexte, d.etoile);
        liste.emplace_back(std::string("case_") + d.nom, cases[k]);
    }
    liste.emplace_back("fond", imageFond_(cases, imageTitre()));
    liste.emplace_back("survol", imageSurvol());
    liste.emplace_back("fondlettre", imageFondLettre_());
    // One image for each entry of nomsPolices, in that order.
    const QImage polices[8] = {
        policePlateau(QColor(0xd9, 0xf2, 0xc6), QColor(0x86, 0xa8, 0x6c), QColor(0x1f, 0x55, 0x2a),
                      true),
        policePlateau(ivoire, ombreIvoire, QColor(0xc0, 0x2a, 0x2a), false),
        policePlateau(ivoire, ombreIvoire, encre, true),
        policeTexte(modele::cellules[3], ecranCompteur, QColor(0xff, 0xc8, 0x45), 19),
        policeTexte(modele::cellules[4], fondPanneau, QColor(0xff, 0xe8, 0xa3), 16),
        policeReglette(),
        policeTexte(modele::cellules[6], ecranCompteur, QColor(0x7c, 0xfc, 0x9a), 19),
        policeTexte(modele::cellules[7], ecranCompteur, QColor(0x7f, 0xd8, 0xff), 19),
    };
    for (int i = 0; i < 8; ++i)
        liste.emplace_back(std::string("police_") + nomsPolices[i], polices[i]);
    const auto ajouterBouton = [&liste](int i, const DessinBouton& d) {
        // Look 1 is the button at rest, look 2 the button under the mouse, under the names that
        // textePeau gives to Bitmap1 and Bitmap2.
        for (int look = 1; look <= 2; ++look)
            liste.emplace_back(std::string("bouton_") + d.nom + std::to_string(look),
                               imageBouton(i, d, look == 2));
    };
    for (int i = 0; i < 7; ++i)
        ajouterBouton(i, dessinsBoutons[i]);
    // The two looks of the duplicate skin are added beside the normal ones, not in their place,
    // since the four skins share one folder. The list then holds 35 images: 6 squares, 3 others, 8
    // fonts, 14 buttons and these 4.
    for (int i : {0, 2})
        ajouterBouton(i, dessinBouton(Variante::duplicate, i));
    return liste;
}

bool ecrire(const std::string& chemin, const QByteArray& octets) {
    QFile f(QString::fromStdString(chemin));
    // Without the Text flag the bytes go out unchanged, which the images need and which keeps the
    // skin's own CR LF. A write that is cut short counts as a failure.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(octets) == octets.size();
}

// The archive holds the images under names in capitals, as some tools write them: the skin
// finds them all the same.
bool ecrireArchive(const std::string& chemin, const std::vector<Fichier>& fichiers) {
    int erreur = 0;
    // ZIP_TRUNCATE drops what an earlier run left in the archive, so no old image stays in it.
    zip_t* archive = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!archive)
        return false;
    for (const Fichier& f : fichiers) {
        // The last argument, 0, leaves the bytes with the caller: libzip neither copies nor frees
        // them and reads them at zip_close. The vector must therefore stay alive and unchanged
        // until then.
        zip_source_t* source = zip_source_buffer(archive, f.octets.constData(),
                                                 static_cast<zip_uint64_t>(f.octets.size()), 0);
        const std::string nom = QString::fromStdString(f.nom).toUpper().toStdString();
        if (!source || zip_file_add(archive, nom.c_str(), source, ZIP_FL_OVERWRITE) < 0) {
            // The archive takes over a source only when the addition succeeds; after a failure it
            // still has to be freed here.
            zip_source_free(source);
            zip_discard(archive);
            return false;
        }
    }
    // The archive is really written at this point, so this result, not that of the additions,
    // tells whether the file exists.
    return zip_close(archive) == 0;
}

using Images = std::vector<std::pair<std::string, QImage>>;

QImage imageNommee(const Images& liste, const std::string& nom) {
    // The first match wins. An unknown name gives a null image, not an error, so a misspelt name
    // simply leaves a hole in the preview.
    for (const auto& [n, i] : liste)
        if (n == nom)
            return i;
    return QImage();
}

// A game in progress, drawn the way the window draws it, to look at the skin.
QImage apercu(const Images& liste) {
    const auto trouver = [&](const std::string& nom) { return imageNommee(liste, nom); };
    // The copy shares its pixels until the first stroke, then separates: the "fond" in the list
    // stays intact and can be compared with further down.
    QImage ecran = trouver("fond");
    QPainter p(&ecran);
    CaractPeau caract;
    caract.colonnes = modele::colonnes;
    caract.lignes = modele::lignes;
    const auto glyphe = [&](QChar c) {
        if (c >= 'A' && c <= 'Z')
            return modele::indiceA + (c.unicode() - 'A');
        if (c >= '0' && c <= '9')
            return modele::indiceZero + (c.unicode() - '0');
        // '!' and '.' are not looked up here, though the fonts hold them: they would come out as a
        // blank cell, like any other character.
        return c == '-'   ? modele::indiceTiret
               : c == '?' ? modele::indiceQuestion
                          : modele::indiceAutre;
    };
    const auto ecrireGlyphes = [&](int police, QPoint o, const QString& texte) {
        const QImage fonte = trouver(std::string("police_") + nomsPolices[police]);
        for (int k = 0; k < texte.size(); ++k) {
            const QRect source = celluleGlyphe(caract, fonte.size(), glyphe(texte[k]));
            p.drawImage(o + QPoint(k * source.width(), 0), fonte, source);
        }
    };
    const auto poser = [&](int police, int ligne, int colonne, bool horizontal,
                           const QString& mot) {
        // Rows and columns count from 1, and the word runs to the right or downwards from its
        // first square.
        for (int k = 0; k < mot.size(); ++k)
            ecrireGlyphes(police,
                          origineCase(ligne + (horizontal ? 0 : k), colonne + (horizontal ? k : 0)),
                          QString(mot[k]));
    };
    // The words cross: MOZALIK fills columns 4 to 10 of row 8. J above and UER below its O make
    // JOUER in column 5, A and T follow that R as RAT in row 11, and IWI under the K makes KIWI.
    // The A uses the joker font and IWI the font of a proposed move.
    poser(2, 8, 4, true, "MOZALIK");
    poser(2, 7, 5, false, "J");
    poser(2, 9, 5, false, "UER");
    poser(1, 11, 6, true, "A");
    poser(2, 11, 7, true, "T");
    poser(0, 9, 10, false, "IWI");
    p.drawImage(origineCase(11, 3), trouver("survol"));
    ecrireGlyphes(4, modele::joueurEnCours.topLeft(), "CAMILLE");
    ecrireGlyphes(5, modele::lettresJoueurEnCours.topLeft(), "ESTRA?N");
    ecrireGlyphes(3, modele::total, "0187");
    ecrireGlyphes(6, modele::chrono, "045");
    ecrireGlyphes(7, modele::reste, "064");
    for (int i = 0; i < 7; ++i) {
        // Button 3 is shown in its second look, so that the preview has one button under the
        // mouse.
        const QImage bouton =
            trouver(std::string("bouton_") + dessinsBoutons[i].nom + (i == 3 ? "2" : "1"));
        const QPoint coin = modele::boutons[i].place.topLeft();
        p.save();
        // A shaped button is cut to the region taken from its image, so that its surround does not
        // cover the background; the others are drawn as whole rectangles.
        p.setClipRegion(modele::boutons[i].contours ? regionImage(bouton, coin)
                                                    : QRegion(QRect(coin, bouton.size())));
        p.drawImage(coin, bouton);
        p.restore();
    }
    const char* noms[4] = {"Camille", "Ordinateur (Bon)", "Lou", "Sacha"};
    const int scores[4] = {87, 64, 21, 15};
    for (int k = 0; k < 4; ++k) {
        p.setPen(couleursJoueurs[k]);
        p.drawText(modele::nomJoueur(k), Qt::AlignLeft | Qt::AlignTop, noms[k]);
        p.drawText(modele::scoreJoueur(k), Qt::AlignLeft | Qt::AlignTop,
                   QString::number(scores[k]));
        p.setPen(QColor(0xc8, 0xd2, 0xdc));
        p.drawText(modele::lettresJoueur(k), Qt::AlignLeft | Qt::AlignTop,
                   k == 1 ? "-------" : "ESTRA?N");
    }
    p.setPen(QColor(0xf2, 0xe8, 0xcf));
    p.drawText(modele::texte1, Qt::AlignLeft | Qt::AlignTop, "L*2, M*1 (64)");
    p.setPen(libelle);
    p.drawText(modele::texte2, Qt::AlignLeft | Qt::AlignTop, "mozalikf.dat,pb.bst");
    // The same colour as the RGB key of the skin's Recap section.
    p.fillRect(modele::grille, QColor(0x1b, 0x27, 0x36));
    p.end();
    const QImage fond = trouver("fond");
    for (int y = 0; y < ecran.height(); ++y)
        for (int x = 0; x < ecran.width(); ++x)
            if (fond.pixelColor(x, y) == cle)
                ecran.setPixelColor(x, y, Qt::transparent);
    return ecran;
}

} // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which chooses its platform when it is built. A
    // value already set by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    // Counted after the application has taken Qt's own options out of the arguments. Two forms
    // remain: the folder alone, or the folder, --apercu and a file name. Anything else returns 2,
    // a failed write 1.
    if (argc != 2 && !(argc == 4 && std::string(argv[2]) == "--apercu")) {
        std::fprintf(stderr, "usage: %s <dossier> [--apercu <image.png>]\n", argv[0]);
        return 2;
    }
    const std::string dossier = argv[1];
    const QString dejavu = "/usr/share/fonts/truetype/dejavu/";
    // Registering fonts needs the application object, and the names set below must be the families
    // these files provide, since police looks them up by name.
    for (const char* fichier :
         {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSansMono.ttf", "DejaVuSansMono-Bold.ttf"})
        QFontDatabase::addApplicationFont(dejavu + fichier);
    sans = "DejaVu Sans";
    sansMono = "DejaVu Sans Mono";

    // Drawn once: the files, the archive, the outline and the preview all come from this list, so
    // they cannot differ from one another.
    const auto liste = images();
    std::vector<Fichier> fichiers;
    for (const auto& [nom, img] : liste)
        fichiers.push_back({std::string(dossierImages) + "/" + nom + ".bmp", enBmp(img)});

    // Also creates the data folder itself if needed, and succeeds when both exist. From here on,
    // the first failure leaves ok false and the writes after it are skipped.
    bool ok = QDir().mkpath(QString::fromStdString(dossier + "/" + dossierImages));
    for (const Fichier& f : fichiers)
        ok = ok && ecrire(dossier + "/" + f.nom, f.octets);
    // The outline is worked out from the finished background, corners included, so it follows any
    // change of modele::rayonCoins without a second description of the shape.
    const std::string contours = contenuContours(imageNommee(liste, "fond"));
    ok = ok && ecrire(dossier + "/contours.dat", QByteArray::fromStdString(contours));
    const std::pair<const char*, Variante> peaux[] = {
        {"mozalik640_480.peau", Variante::normale},
        {"mozalik640_480_joker.peau", Variante::joker},
        {"mozalik640_480_duplicate.peau", Variante::duplicate},
        {"mozalik640_480_zip.peau", Variante::archive}};
    for (const auto& [nom, variante] : peaux)
        ok = ok && ecrire(dossier + "/" + nom, QByteArray::fromStdString(textePeau(variante)));
    ok = ok && ecrireArchive(dossier + "/mozalik640_480.zip", fichiers);
    // The preview is made once the whole skin has been written; its own failure to save ends in
    // the same message and the same code 1.
    if (ok && argc == 4)
        ok = apercu(liste).save(argv[3], "PNG");
    if (!ok) {
        std::fprintf(stderr, "peaudefaut: impossible d'écrire dans %s\n", dossier.c_str());
        return 1;
    }
    return 0;
}
