#include "fenetretest.h"

#include "commun/reglagesfenetre.h"
#include "engine/globales.h"
#include "mainwindow/boutonspeau.h"
#include "mainwindow/dessin.h"
#include "mainwindow/geometrieplateau.h"
#include "mainwindow/lecturepeau.h"
#include "mainwindow/saisiejoueurs.h"
#include "peautest.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QMouseEvent>

#include <algorithm>
#include <stdexcept>

namespace {

// Encodes in memory. BMP keeps the pixels exactly, so a colour painted here can be compared for
// equality once it is read back.
std::string enBmp(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets.toStdString();
}

QImage uni(QSize taille, QRgb couleur) {
    QImage image(taille, QImage::Format_RGB32);
    image.fill(couleur);
    return image;
}

// A font whose glyph cell g is filled with the colour of glyph g of element e.
QImage police(int e, QSize cellule) {
    QImage image(cellule.width() * mini::colonnes, cellule.height() * mini::lignes,
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // Glyphs count from 1, row by row; the integer divisions give the cell's row and
            // column. With 6 by 6 cells, pixel (13, 7) lies in row 1, column 2: 1 * 10 + 2 + 1 =
            // glyph 13.
            const int g = y / cellule.height() * mini::colonnes + x / cellule.width() + 1;
            image.setPixel(x, y, mini::couleurGlyphe(e, g));
        }
    return image;
}

// The last two numbers are width and height, not the right and bottom edges.
std::string texteRect(QRect r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + "," + std::to_string(r.width()) +
           "," + std::to_string(r.height());
}

std::string textePosition(QPoint p) {
    return std::to_string(p.x()) + "," + std::to_string(p.y());
}

} // namespace

void FenetreDeTest::tomber(const std::string& appel) {
    if (panne != appel)
        return;
    // Disarmed before the throw, so the fault strikes once: a redraw made while recovering from it
    // goes through normally.
    panne.clear();
    throw std::runtime_error("panne");
}

void FenetreDeTest::afficherPlateau() {
    // Before the real drawing, so an armed fault leaves the picture as it was.
    tomber("afficherPlateau");
    TForm1::afficherPlateau();
}

void FenetreDeTest::actualiserJoueurEnCours() {
    tomber("actualiserJoueurEnCours");
    TForm1::actualiserJoueurEnCours();
}

bool FenetreDeTest::confirmer(const std::string& texte) {
    // Recorded even when no answer is queued, so a test can check that the question was put.
    questions.push_back(texte);
    if (reponses.empty())
        return false;
    const bool reponse = reponses.front();
    reponses.pop_front();
    return reponse;
}

bool FenetreDeTest::saisirTexte(const std::string& titre, const std::string&, std::string& texte) {
    invites.push_back(titre);
    // On a cancel, texte keeps the value the caller gave it.
    if (saisies.empty())
        return false;
    texte = saisies.front();
    saisies.pop_front();
    return true;
}

namespace mini {
QRgb couleurFond() {
    return qRgb(20, 20, 20);
}
QRgb couleurFondLettre() {
    return qRgb(240, 240, 240);
}
QRgb couleurGlyphe(int element, int glyphe) {
    // Red tells the font and green the glyph: 'R' in font 0 is glyph 1 + 17 = 18, hence (10, 18,
    // 77).
    return qRgb(10 + element, glyphe, 77);
}
QRgb couleurCase(int k) {
    return qRgb(100 + 20 * k, 50, 150);
}
QRgb couleurBouton(int i, bool survole) {
    // Red carries the index and has one byte: button 8 gives 240, while 9 would give 270 and wrap
    // to 14. Green and blue swap when the button is highlighted.
    return qRgb(30 * i, survole ? 0 : 200, survole ? 200 : 0);
}
} // namespace mini

// The folder name must end with a separator, since file names are appended to it directly. Later
// changes to the keys do not touch the images written here.
PeauMiniature::PeauMiniature(std::string dossier) : dossier_(std::move(dossier)) {
    // Writes the image and returns the value for its key, so building the sections below is what
    // creates the files. The value uses a backslash, although the file is written with a slash.
    const auto image = [&](const std::string& nom, const QImage& contenu) {
        ecrireOctets(dossier_ + "images/" + nom, enBmp(contenu));
        return "images\\" + nom;
    };
    const auto cellule = [](int e) {
        return e <= 2             ? mini::celluleBoard
               : e == 4 || e == 5 ? mini::celluleBande
                                  : mini::celluleCompteur;
    };
    // The order of the fields matters; this gives "10,5,1,37,38,39,40,0,0,27,41".
    const std::string caract =
        std::to_string(mini::colonnes) + "," + std::to_string(mini::lignes) + "," +
        std::to_string(mini::indiceA) + "," + std::to_string(mini::indiceTiret) + "," +
        std::to_string(mini::indiceAutre) + "," + std::to_string(mini::indiceExclamation) + "," +
        std::to_string(mini::indiceQuestion) + ",0,0," + std::to_string(mini::indiceZero) + "," +
        std::to_string(mini::indicePoint);
    std::vector<std::pair<std::string, std::string>> general = {
        {"type_jeu", "mozalik"},
        {"infPlateau", "4,4,8,8,1,1"},
        {"Grille", texteRect(mini::grille)},
        {"nbLettres", "7"},
        {"saisie", "150,232,60,8"},
        {"Total", textePosition(mini::total)},
        {"Texte1", texteRect(mini::texte1) + ",255,255,0"},
        {"Texte2", texteRect(mini::texte2) + ",0,255,255"},
        {"CacherContourFenetre", "vrai"},
        {"FondsBmp", image("fond.bmp", uni(mini::fond, mini::couleurFond()))},
        {"Deplact", image("survol.bmp", uni({8, 8}, qRgb(1, 2, 3)))},
        {"FdsLet", image("fondlettre.bmp", uni({8, 8}, mini::couleurFondLettre()))}};
    sections_.push_back({"General", general});
    for (int e = 0; e < nbPolices; ++e) {
        Section s{sectionsPolices[e],
                  {{"caract", caract},
                   {"bmp", image("police" + std::to_string(e) + ".bmp", police(e, cellule(e)))}}};
        // Fonts 4 and 5 draw inside a rectangle, whereas 6 and 7 are given only a starting point.
        if (e == 4)
            s.second.push_back({"rect", texteRect(mini::joueurEnCours)});
        if (e == 5)
            s.second.push_back({"rect", texteRect(mini::lettresJoueurEnCours)});
        if (e == 6)
            s.second.push_back({"position", textePosition(mini::chrono)});
        if (e == 7)
            s.second.push_back({"position", textePosition(mini::reste)});
        sections_.push_back(s);
    }
    for (int k = 0; k < 4; ++k)
        sections_.push_back({"j" + std::to_string(k + 1),
                             {{"nom", texteRect(mini::nom(k))},
                              {"score", texteRect(mini::score(k))},
                              {"lettres", texteRect(mini::lettres(k))},
                              {"rgbn", "255,0,0"},
                              {"rgbs", "0,255,0"},
                              {"rgbl", "0,0,255"}}});
    const std::pair<int, QPoint> boutons[] = {
        {0, mini::bouton0}, {5, mini::bouton5}, {6, mini::bouton6}};
    for (const auto& [i, place] : boutons) {
        Section s{sectionsBoutons[i],
                  {{"Bitmap1", image("bouton" + std::to_string(i) + "a.bmp",
                                     uni(mini::tailleBouton, mini::couleurBouton(i, false)))},
                   {"Hint", "bulle " + std::to_string(i)},
                   {"coord", textePosition(place) + ",0,0"}}};
        // Button 0 goes without a highlighted image, which gives the tests a button whose look
        // cannot change on hover.
        if (i != 0)
            s.second.push_back(
                {"Bitmap2", image("bouton" + std::to_string(i) + "b.bmp",
                                  uni(mini::tailleBouton, mini::couleurBouton(i, true)))});
        sections_.push_back(s);
    }
    sections_.push_back({"Case Depart", {{"coord", "8,8"}}});
    Section cases{"Cases", {}};
    for (int k = 0; k < nbCases; ++k)
        cases.second.push_back({std::to_string(k), image("case" + std::to_string(k) + ".bmp",
                                                         uni({8, 8}, mini::couleurCase(k)))});
    sections_.push_back(cases);
    Section distribution{"Distribution", {}};
    for (char c = 'A'; c <= 'Z'; ++c)
        distribution.second.push_back({std::string(1, c), "3," + std::to_string(c - 'A' + 1)});
    distribution.second.push_back({"?", "2,0"});
    sections_.push_back(distribution);
    // Row 1: word x3, word x2, letter x3, letter x2; the start square is also a word x2.
    Section plateau{"Plateau", {}};
    // A border of zeros surrounds the 15 by 15 squares, so a string index is also the column
    // number from 1. Row 1 becomes "05432" followed by eleven '1' and a closing '0'.
    for (int r = 0; r < 17; ++r) {
        std::string ligne =
            r == 0 || r == 16 ? std::string(17, '0') : "0" + std::string(15, '1') + "0";
        if (r == 1)
            ligne.replace(1, 4, "5432");
        if (r == 8)
            ligne[8] = '4';
        plateau.second.push_back({std::to_string(r), ligne});
    }
    sections_.push_back(plateau);
    sections_.push_back({"dimension", {{"valeur", "15"}}});
    sections_.push_back({"Dictionnaire Utilise", {{"dico", MOZALIK_DICO_DEFAUT}}});
    sections_.push_back({"Fichier des Records", {{"fic", "pb.bst"}}});
}

void PeauMiniature::mettre(const std::string& section, const std::string& cle,
                           std::optional<std::string> valeur) {
    auto s = std::find_if(sections_.begin(), sections_.end(),
                          [&](const Section& x) { return x.first == section; });
    // This happens before the value is looked at, so removing a key from an unknown section still
    // leaves an empty section behind.
    if (s == sections_.end())
        s = sections_.insert(sections_.end(), Section{section, {}});
    auto& cles = s->second;
    auto c = std::find_if(cles.begin(), cles.end(), [&](const auto& x) { return x.first == cle; });
    if (!valeur) {
        if (c != cles.end())
            cles.erase(c);
    } else if (c == cles.end()) {
        cles.push_back({cle, *valeur});
    } else {
        // Replaced in place, so the key keeps its rank in the file.
        c->second = *valeur;
    }
}

// Leaves the sections unchanged, so one skin can be altered and written again under other names.
std::string PeauMiniature::ecrire(const std::string& nom) const {
    std::string texte;
    for (const auto& [section, cles] : sections_) {
        texte += "[" + section + "]\r\n";
        for (const auto& [cle, valeur] : cles)
            texte += cle + "=" + valeur + "\r\n";
    }
    ecrireOctets(dossier_ + nom, texte);
    return dossier_ + nom;
}

AvecFenetre::AvecFenetre() {
    // The temporary folder, environment variables and current directory are members initialised
    // before this body, so they are already in force. The window comes last because it is built on
    // the state reset here.
    initGlobales();
    remettreReglagesFenetre();
    remettreAZeroPeau();
    fenetre = std::make_unique<FenetreDeTest>();
}

AvecFenetre::~AvecFenetre() {
    // Destroyed by hand: left to the members' own destruction, the window would outlive the resets
    // below. The folder and environment are released after this body.
    fenetre.reset();
    remettreAZeroPeau();
    remettreReglagesFenetre();
    initGlobales();
}

void AvecFenetre::cliquer(QPoint point) {
    // Looked up once, so press and release reach the same widget even if the press changes what
    // lies there.
    QWidget* cible = fenetre->childAt(point);
    if (!cible)
        cible = fenetre.get();
    const QPoint local = cible->mapFrom(fenetre.get(), point);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt reports the buttons held after the event, hence none on the release.
        const Qt::MouseButtons tenus =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        QMouseEvent evenement(type, local, cible->mapToGlobal(local), Qt::LeftButton, tenus,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(cible, &evenement);
    }
}

void AvecFenetre::commencerAnneEtLuc() {
    // Queued before the command, which blocks in the dialog's own event loop; the timer fires
    // inside that loop and fills in the dialog.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFSJoueurs*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        for (int k = 0; k < 4; ++k) {
            // Seats 0 and 1 are played by persons; 2 and 3 stay out, though they receive a name
            // too.
            d->sieges[k].Type->setItemIndex(k < 2 ? typeHumain : typeNeJouePas);
            d->TypeClick(k);
            d->sieges[k].Nom->setText(k == 0 ? "Anne" : "Luc");
        }
        d->Button1.click();
    });
    fenetre->BtNouvPartieClick();
}

QRgb AvecFenetre::pixelCase(int ligne, int colonne, int dx, int dy) const {
    return pixel(origineCase(ligne, colonne) + QPoint(dx, dy));
}
