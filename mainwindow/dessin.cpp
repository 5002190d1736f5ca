#include "mainwindow/dessin.h"

#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/partie.h"
#include "engine/sac.h"
#include "mainwindow/geometrieplateau.h"
#include "platform/chemins.h"
#include "platform/cp1252.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

// The painter of the run of copies under way (LotDeCopies).
QPainter* peintreDuLot = nullptr;

// Copies the rectangle source of image to the window's picture at cible, pixels as they stand.
void copier(QPoint cible, const QImage& image, QRect source) {
    if (image.isNull() || source.isEmpty())
        return;
    if (peintreDuLot) {
        peintreDuLot->drawImage(cible, image, source);
        return;
    }
    QImage* ecran = imageFenetre();
    if (!ecran || ecran->isNull())
        return;
    QPainter peintre(ecran);
    peintre.setCompositionMode(QPainter::CompositionMode_Source);
    peintre.drawImage(cible, image, source);
}

bool estPlace(int16_t x, int16_t y) {
    return x != 0 || y != 0;
}

bool estPlace(const RectPeau& r) {
    return estPlace(r.x, r.y);
}

// The size of one glyph cell of a font; 0 when the grid has no column or row.
QSize celluleDe(const CaractPeau& caract, const QImage& police) {
    if (caract.colonnes <= 0 || caract.lignes <= 0)
        return {0, 0};
    return {police.width() / caract.colonnes, police.height() / caract.lignes};
}

// A player's rack as his boxes show it: the characters of his rack text that are plain ASCII,
// each hidden as '-' for a computer unless the computer's letters are shown.
std::string texteRegletteAffiche(int i) {
    const bool cacher = partie.joueurs.niveaux[i] != niveauHumain && !partie.affLetOrdi;
    const int n = std::clamp<int>(partie.nbLettres, 0, nbIndices);
    std::string texte;
    for (int k = 0; k < n; ++k) {
        const auto c = static_cast<unsigned char>(partie.joueurs.reglettesTexte[i][k]);
        if (c >= 1 && c <= 127)
            texte += cacher ? '-' : static_cast<char>(c);
    }
    return texte;
}

void restaurer(const RectPeau& r) {
    copierZone(r.x, r.y, r.largeur, r.hauteur, r.x, r.y);
}

// Image k of the square kinds at a square's place; the background there when the skin gives
// no image of that kind.
void imageDeCase(int k, QPoint o) {
    const ReglagesPeau& r = reglagesPeau;
    if (r.caseDefinie[k])
        copier(o, imagesCases[k], QRect(0, 0, r.largeurCase, r.hauteurCase));
    else
        copier(o, imageFond, QRect(o.x(), o.y(), r.largeurCase, r.hauteurCase));
}

void afficherCaseVide(int ligne, int colonne, QPoint o) {
    if (partie.caseDepart.ligne == ligne && partie.caseDepart.colonne == colonne) {
        imageDeCase(0, o);
        return;
    }
    // One test after the other, as the kinds were always drawn: a square of two kinds shows the
    // last one.
    const int lettre = partie.multLettre[ligne][colonne];
    const int mot = partie.multMot[ligne][colonne];
    if (lettre == 1 && mot == 1)
        imageDeCase(1, o);
    if (lettre == 2)
        imageDeCase(2, o);
    if (lettre == 3)
        imageDeCase(3, o);
    if (mot == 2)
        imageDeCase(4, o);
    if (mot == 3)
        imageDeCase(5, o);
}

// A letter of a preview, in the proposals' font, a blank as its capital.
void afficherLettreApercu(char lettre, int ligne, int colonne) {
    const QPoint o = origineCase(ligne, colonne);
    afficherCaractere(static_cast<unsigned char>(majuscule(lettre)), o.x(), o.y(), policesBmp[0], 0,
                      0);
}

} // namespace

LotDeCopies::LotDeCopies() {
    QImage* ecran = imageFenetre();
    if (peintreDuLot || !ecran || ecran->isNull())
        return;
    peintre_.emplace(ecran);
    peintre_->setCompositionMode(QPainter::CompositionMode_Source);
    peintreDuLot = &*peintre_;
}

LotDeCopies::~LotDeCopies() {
    if (peintre_)
        peintreDuLot = nullptr;
}

int numeroGlyphe(char32_t c, const CaractPeau& caract) {
    int g = caract.indiceAutre;
    if (c >= 'A' && c <= 'Z')
        g = caract.indiceA + static_cast<int>(c - 'A');
    else if (c >= '0' && c <= '9')
        g = caract.indiceZero + static_cast<int>(c - '0');
    else if (c == '-')
        g = caract.indiceTiret;
    else if (c == '!')
        g = caract.indiceExclamation;
    else if (c == '?')
        g = caract.indiceQuestion;
    else if (c == '.' || c == ':')
        g = caract.indicePoint;
    return g == 0 ? caract.indiceAutre : g;
}

void copierZone(int16_t x, int16_t y, int16_t largeur, int16_t hauteur, int16_t sx, int16_t sy,
                const QImage* source) {
    copier(QPoint(x, y), source ? *source : imageFond, QRect(sx, sy, largeur, hauteur));
}

void afficherCaractere(char32_t c, int16_t x, int16_t y, const QImage& police, int16_t k,
                       int16_t e) {
    if (e < 0 || e >= nbPolices)
        return;
    const ReglagesPeau& r = reglagesPeau;
    const CaractPeau& caract = r.caract[e];
    const QSize cellule = celluleDe(caract, police);
    const QRect glyphe = celluleGlyphe(caract, police.size(), numeroGlyphe(c, caract));
    const int gauche = x + k * cellule.width();
    if (e == 4 || e == 5) {
        // Bare glyphs, cut at the area's right edge.
        const RectPeau& zone = e == 4 ? r.rectJoueurEnCours : r.rectLettresJoueurEnCours;
        const int droite = std::min(gauche + cellule.width(), zone.x + zone.largeur);
        if (droite > gauche)
            copier(QPoint(gauche, y), police,
                   QRect(glyphe.x(), glyphe.y(), droite - gauche, glyphe.height()));
        return;
    }
    copier(QPoint(gauche, y), imageFondLettre, imageFondLettre.rect());
    const int dx = std::max(0, (r.largeurCase - cellule.width()) / 2);
    const int dy = std::max(0, (r.hauteurCase - cellule.height()) / 2);
    copier(QPoint(gauche + dx, y + dy), police, glyphe);
}

void afficherTexte(int16_t x, int16_t y, int16_t largeur, int16_t hauteur, const std::string& texte,
                   CouleurPeau couleur) {
    if (!estPlace(x, y))
        return;
    const LotDeCopies lot; // the area restored and its text through one painter
    copierZone(x, y, largeur, hauteur, x, y);
    if (texte.empty() || !peintreDuLot)
        return;
    // The text is laid over the area as by a painter of its own, which the run's painter is
    // again afterwards.
    QPainter& peintre = *peintreDuLot;
    peintre.save();
    peintre.setCompositionMode(QPainter::CompositionMode_SourceOver);
    const QRect zone(x, y, largeur, hauteur);
    peintre.setClipRect(zone);
    peintre.setPen(couleurQt(couleur));
    peintre.drawText(zone, Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(texte));
    peintre.restore();
}

void afficherTexte(const RectPeau& zone, const std::string& texte, CouleurPeau couleur) {
    afficherTexte(zone.x, zone.y, zone.largeur, zone.hauteur, texte, couleur);
}

void afficherNomJoueur(int16_t i) {
    if (!estJoueur(i))
        return;
    afficherTexte(reglagesPeau.rectNom[i], std::string(texteChamp(partie.joueurs.resultats[i].nom)),
                  reglagesPeau.couleurNom[i]);
}

void afficherScoreJoueur(int16_t i) {
    if (!estJoueur(i))
        return;
    const int16_t score = partie.joueurs.scores[i];
    const bool montre = i < partie.nbJoueurs && score != 0;
    afficherTexte(reglagesPeau.rectScore[i], montre ? std::to_string(score) : std::string(),
                  reglagesPeau.couleurScore[i]);
}

void afficherRegletteJoueur(int16_t i) {
    if (!estJoueur(i))
        return;
    afficherTexte(reglagesPeau.rectLettres[i], texteRegletteAffiche(i),
                  reglagesPeau.couleurLettres[i]);
}

namespace {
// What each counter shows, place by place: the digit drawn there last, or a blank where none has
// been drawn since the picture was last taken from the background (a minus sign draws nothing).
std::string facesCompteurs[8];

// The field of counter e (3 the total, 6 the clock, 7 the letters left); none for another
// element or a field not placed.
const PositionPeau* champCompteur(int16_t e) {
    const ReglagesPeau& r = reglagesPeau;
    const PositionPeau* champ = e == 3   ? &r.posTotal
                                : e == 6 ? &r.posChrono
                                : e == 7 ? &r.posReste
                                         : nullptr;
    return champ && estPlace(champ->x, champ->y) ? champ : nullptr;
}

// The digits of texte in counter e's field, each at its place.
void dessinerChiffres(int16_t e, const std::string& texte) {
    const PositionPeau* champ = champCompteur(e);
    if (!champ)
        return;
    const ReglagesPeau& r = reglagesPeau;
    const QImage& police = policesBmp[e];
    const int largeur = celluleDe(r.caract[e], police).width();
    const LotDeCopies lot;
    for (size_t k = 0; k < texte.size(); ++k) {
        // A minus sign has no glyph here: its place keeps what it showed.
        if (texte[k] < '0' || texte[k] > '9')
            continue;
        const QRect glyphe =
            celluleGlyphe(r.caract[e], police.size(), r.caract[e].indiceZero + (texte[k] - '0'));
        copier(QPoint(champ->x + static_cast<int>(k) * largeur, champ->y), police, glyphe);
    }
}
} // namespace

void afficherNombre(int16_t n, int16_t e) {
    if (!champCompteur(e))
        return;
    const size_t chiffres = e == 3 ? 4 : 3;
    std::string texte = std::to_string(n);
    if (texte.size() < chiffres)
        texte.insert(0, chiffres - texte.size(), '0');
    std::string& face = facesCompteurs[e];
    face.resize(std::max(face.size(), texte.size()), ' ');
    for (size_t k = 0; k < texte.size(); ++k)
        if (texte[k] >= '0' && texte[k] <= '9')
            face[k] = texte[k];
    dessinerChiffres(e, texte);
}

void afficherCompteurs() {
    for (const int16_t e : {3, 6, 7})
        dessinerChiffres(e, facesCompteurs[e]);
}

void oublierCompteurs() {
    for (std::string& face : facesCompteurs)
        face.clear();
}

void afficherRegletteEnCours() {
    const RectPeau& zone = reglagesPeau.rectLettresJoueurEnCours;
    const int p = partie.joueurCourant;
    if (!estPlace(zone) || !estJoueur(p))
        return;
    const std::string texte = texteRegletteAffiche(p);
    const LotDeCopies lot;
    restaurer(zone);
    for (size_t k = 0; k < texte.size(); ++k)
        afficherCaractere(static_cast<unsigned char>(texte[k]), zone.x, zone.y, policesBmp[5],
                          static_cast<int16_t>(k), 5);
}

void afficherJoueurEnCours() {
    const int p = partie.joueurCourant;
    if (partie.duplicate) {
        afficherRegletteEnCours();
        return;
    }
    const RectPeau& zone = reglagesPeau.rectJoueurEnCours;
    if (!estPlace(zone) || !estJoueur(p))
        return;
    const LotDeCopies lot;
    restaurer(zone);
    // One glyph per character: an accented letter is one character without a glyph of its own.
    const std::u32string nom =
        QString::fromUtf8(texteChamp(partie.joueurs.resultats[p].nom)).toStdU32String();
    for (size_t k = 0; k < nom.size(); ++k) {
        const char32_t c = nom[k] >= U'a' && nom[k] <= U'z' ? nom[k] - U'a' + U'A' : nom[k];
        afficherCaractere(c, zone.x, zone.y, policesBmp[4], static_cast<int16_t>(k), 4);
    }
    afficherRegletteEnCours();
}

void actualiserJoueurEnCours() {
    afficherJoueurEnCours();
}

void afficherCase(int ligne, int colonne) {
    if (ligne < 0 || ligne >= taillePlateau || colonne < 0 || colonne >= taillePlateau)
        return;
    const QPoint o = origineCase(ligne, colonne);
    const uint8_t c0 = dicoPartie.plateauH[ligne][colonne];
    if (c0 >= 'a' && c0 <= 'z')
        afficherCaractere(static_cast<unsigned char>(majuscule(static_cast<char>(c0))), o.x(),
                          o.y(), policesBmp[1], 0, 1);
    else if (c0 >= 'A' && c0 <= 'Z')
        afficherCaractere(c0, o.x(), o.y(), policesBmp[2], 0, 2);
    else if (!estLettre(c0))
        afficherCaseVide(ligne, colonne, o);
}

void afficherSurvol(int ligne, int colonne) {
    const ReglagesPeau& r = reglagesPeau;
    const QImage& image = imageDeplacement;
    const QPoint decalage((r.largeurCase - image.width()) / 2,
                          (r.hauteurCase - image.height()) / 2);
    copier(origineCase(ligne, colonne) + decalage, image,
           QRect(0, 0, r.largeurCase, r.hauteurCase).intersected(image.rect()));
}

void afficherPlateau() {
    {
        const LotDeCopies lot;
        const int n = dimensionPlateau();
        for (int ligne = 1; ligne <= n; ++ligne)
            for (int colonne = 1; colonne <= n; ++colonne)
                afficherCase(ligne, colonne);
    }
    repeindreFenetre();
}

void afficherReglettes() {
    const LotDeCopies lot;
    const int n = std::clamp<int>(partie.nbJoueurs, 0, maxJoueurs);
    for (int16_t i = 0; i < n; ++i) {
        afficherRegletteJoueur(i);
        afficherNomJoueur(i);
        afficherScoreJoueur(i);
    }
    const int16_t* scores = partie.joueurs.scores;
    const auto total = partie.duplicate
                           ? std::max(scores[0], scores[1])
                           : static_cast<int16_t>(scores[0] + scores[1] + scores[2] + scores[3]);
    afficherNombre(total, 3);
    afficherNombre(partie.totalSac, 7);
}

void apercuSolution(int16_t i) {
    if (i < 0 || static_cast<size_t>(i) >= solutions.size())
        return;
    const solution& s = solutions[i];
    if (s.r < 0 || s.r >= taillePlateau)
        return;
    const bool horizontal = s.sens == 'H';
    const Vue& vue = horizontal ? dicoPartie.plateauH : dicoPartie.plateauV;
    // From the word's last square backwards, a new letter (they are kept right to left) on each
    // square of the line that the board leaves empty.
    const LotDeCopies lot;
    size_t suivante = 0;
    int dessinees = 0;
    for (int position = std::min<int>(s.c - 1, taillePlateau - 1);
         position >= 1 && dessinees < s.nb && suivante < s.mot.size(); --position) {
        if (estLettre(vue[s.r][position]))
            continue;
        const char lettre = s.mot[suivante++];
        if (horizontal)
            afficherLettreApercu(lettre, s.r, position);
        else
            afficherLettreApercu(lettre, position, s.r);
        ++dessinees;
    }
}

void apercuHistorique(int16_t i) {
    if (i < 1 || static_cast<size_t>(i) > historique.size())
        return;
    const c_historique& entree = historique[i - 1];
    if (entree.Type != typeCoup)
        return;
    const int n = std::clamp<int>(entree.nbPlaces, 0, 15);
    for (int k = 1; k <= n; ++k) {
        // The letters are stored from the last tile to the first.
        const char lettre = entree.lettre[n - k];
        if (entree.Horiz == 1)
            afficherLettreApercu(lettre, entree.Y[k], entree.X[k]);
        else
            afficherLettreApercu(lettre, entree.X[k], entree.Y[k]);
        repeindreFenetre();
    }
}

void infoCase(int16_t colonne, int16_t ligne) {
    std::string texte;
    if (partie.caseSurvolee.colonne == -1 || partie.caseSurvolee.ligne == -1) {
        texte = nomSansDossier(partie.cheminPeau);
    } else {
        if (colonne < 0 || colonne >= taillePlateau || ligne < 0 || ligne >= taillePlateau)
            return;
        const uint8_t c0 = dicoPartie.plateauH[ligne][colonne];
        const int multLettre = partie.multLettre[ligne][colonne];
        const int multMot = partie.multMot[ligne][colonne];
        if ((c0 >= 'A' && c0 <= 'Z') || (c0 >= 'a' && c0 <= 'z')) {
            const bool joker = c0 >= 'a';
            const int indice = joker ? indiceJoker : c0 - 'A' + 1;
            texte = formater("%c (%d,%d,%d): L*%d, M*%d (%d)", joker ? '?' : static_cast<char>(c0),
                             partie.valeurs[indice], partie.distribution[indice],
                             partie.sac[indice], multLettre, multMot, partie.totalSac);
        } else {
            texte = formater("L*%d, M*%d (%d)", multLettre, multMot, partie.totalSac);
        }
    }
    afficherTexte(reglagesPeau.texte1, texte, reglagesPeau.couleurTexte1);
}
