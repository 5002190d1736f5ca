#pragma once
// The main window for the tests, and a small skin whose every glyph cell, square image and
// background has a colour of its own, so that sampling the window's picture tells what was
// drawn where.

#include "mainwindow/tform1.h"
#include "support/fichierstest.h"

#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QTimer>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Boxes answered from scripts and recorded (TForm1:: reaches the real ones); the skin dialog
// answers fichierPeau.
class FenetreDeTest : public TForm1 {
public:
    std::vector<std::string> messages;  // message boxes, in order
    std::vector<std::string> questions; // Yes/No boxes, in order
    std::deque<bool> reponses;          // "No" when empty
    std::vector<std::string> invites;   // input boxes, by title, in order
    std::deque<std::string> saisies;    // their answers; cancelled when empty
    std::optional<std::string> fichierPeau;

    void afficherMessage(const std::string& texte) override { messages.push_back(texte); }
    bool confirmer(const std::string& texte) override;
    bool saisirTexte(const std::string& titre, const std::string& invite,
                     std::string& texte) override;
    // The next call of this name ("afficherPlateau", "actualiserJoueurEnCours") throws
    // std::runtime_error("panne"), as a fault deep in a command would.
    std::string panne;
    void afficherPlateau() override;
    void actualiserJoueurEnCours() override;

protected:
    std::optional<std::string> choisirFichierPeau() override { return fichierPeau; }

private:
    void tomber(const std::string& appel);
};

// Runs action on the modal window of kind T once it is open (the one a command is about to
// open); any other window is closed, so that a test never hangs.
template <class T> void quandOuvert(std::function<void(T&)> action) {
    QTimer::singleShot(0, [action] {
        QWidget* modale = QApplication::activeModalWidget();
        if (auto* fenetre = qobject_cast<T*>(modale)) {
            action(*fenetre);
            return;
        }
        ADD_FAILURE() << "not the window expected";
        if (modale)
            modale->close();
    });
}

// The small skin's design.
namespace mini {
constexpr int x0 = 4, y0 = 4, cote = 8, ecart = 1; // squares of 8 pixels, 1 apart
constexpr QSize fond{240, 240};
constexpr QSize celluleBoard{6, 6}, celluleCompteur{5, 7}, celluleBande{4, 6};
constexpr int colonnes = 10, lignes = 5; // every font: 50 glyphs
constexpr int indiceA = 1, indiceZero = 27, indiceTiret = 37, indiceAutre = 38,
              indiceExclamation = 39, indiceQuestion = 40, indicePoint = 41;
constexpr QRect joueurEnCours{150, 5, 30, 6}; // 7 glyphs and a half
constexpr QRect lettresJoueurEnCours{150, 15, 60, 6};
constexpr QPoint total{150, 25}, chrono{150, 35}, reste{190, 35};
constexpr QRect texte1{4, 145, 140, 12}, texte2{4, 160, 140, 12};
constexpr QRect grille{150, 150, 85, 79};
constexpr QRect nom(int k) {
    return {150, 50 + 20 * k, 40, 9};
}
constexpr QRect score(int k) {
    return {195, 50 + 20 * k, 40, 9};
}
constexpr QRect lettres(int k) {
    return {150, 59 + 20 * k, 80, 9};
}
// Buttons: 0 (normal image only), 5 and 6 (both images, 6 overlapping 5).
constexpr QPoint bouton0{200, 5}, bouton5{200, 130}, bouton6{206, 134};
constexpr QSize tailleBouton{10, 8};

QRgb couleurFond();
QRgb couleurFondLettre();
QRgb couleurGlyphe(int element, int glyphe); // glyph g of font e
QRgb couleurCase(int k);                     // square image k
QRgb couleurBouton(int i, bool survole);
constexpr QRgb couleurTexte1 = 0xFFFFFF00;
} // namespace mini

// Writes the skin's images into a folder and skin files made of its sections, which a test may
// change before writing.
class PeauMiniature {
public:
    explicit PeauMiniature(std::string dossier);

    // Sets (or, with nullopt, removes) a key; a section that is missing is added at the end.
    void mettre(const std::string& section, const std::string& cle,
                std::optional<std::string> valeur);
    // The skin file under that name in the folder; its full path.
    std::string ecrire(const std::string& nom) const;

private:
    using Section = std::pair<std::string, std::vector<std::pair<std::string, std::string>>>;
    std::string dossier_;
    std::vector<Section> sections_;
};

// Fresh globals and skin state, the settings and the player's data in a temporary folder that
// is also the current directory (the start folder), and a window built there.
class AvecFenetre : public testing::Test {
protected:
    AvecFenetre();
    ~AvecFenetre() override;

    // The pixel of the window's picture.
    QRgb pixel(QPoint p) const { return fenetre->imgFonds.pixel(p); }
    // A left click at a point of the window, delivered as the platform delivers it: to the
    // widget under the point, from which Qt passes it up when that widget does not take it.
    void cliquer(QPoint point);
    // The pixel at (dx, dy) of the board square of row and column (from 1).
    QRgb pixelCase(int ligne, int colonne, int dx, int dy) const;
    // A new game of two persons, Anne and Luc, through the players dialog.
    void commencerAnneEtLuc();

    DossierTemporaire dossier;
    VariableEnvironnement configuration{"XDG_CONFIG_HOME", dossier.chemin("config")};
    VariableEnvironnement donnees{"XDG_DATA_HOME", dossier.chemin("donnees")};
    RepertoireCourant ici{dossier.chemin()};
    std::unique_ptr<FenetreDeTest> fenetre;
};
