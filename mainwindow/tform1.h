#pragma once
// The main window. Its picture imgFonds is the whole skinned window: every drawing goes into it
// (mainwindow/dessin.h) and painting only shows it. Over it lie the move log LST, the found-moves
// list ListBox1 in the same place, the hidden trace list ListBox2 and the solving-mode entry
// Edit1. The window is the engine's Ihm: it installs itself when it is built.

#include "engine/ihm.h"
#include "mainwindow/grillelst.h"
#include "mainwindow/lecturepeau.h"

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

class QRegion;

class TForm1 : public QWidget, public Ihm {
    Q_OBJECT
public:
    // Opens the message catalogue "msgmenus.ini" of the current directory, reads the window's
    // settings and the current directory, keeps the grid's own look.
    TForm1();
    ~TForm1() override;

    // Once the window is built, before it is shown: the start-up defaults, the last skin (or
    // the default one), the grid's headings and the greeting. False when no skin could be
    // shown: the window has then given up (abandonnee()).
    bool FormCreate();
    // Whatever closes the window: a running game is ended without a question, the skin's
    // images and extracted files go, the catalogue is deleted.
    void FormClose();

    // Commands.
    void Quitter1Click();
    void Chargerunepeau1Click();
    void actionBouton(int16_t i);
    void BtNouvPartieClick();
    void NouvellePartie1Click();
    void PopPasserClick();
    void EchangerClick();
    void PopRevenirClick();
    void PopVoirClick(); // the duplicate recap; nothing outside duplicate mode
    void Chargerrcapitulatif1Click();
    void SauverRecapClick();
    void AffLetOrdiClick();
    void AffNbLetRestClick();
    void Test1Click();
    void BtTestClick(); // the hidden test-mode button
    // The outline file "contours.dat" of the skin's background, in the start folder.
    void Generercontours1Click();
    // The hidden tools: the save folder window, the word list's text export "dico.txt", the
    // word-list compiler, a game record saved at any moment.
    void saisierepertoire1Click();
    void exporterdico1Click();
    void compresserfichier1Click();
    void sauverrecappourtests1Click();
    // The information windows and the menu's notes.
    void VoirDistribution1Click();
    void Statistiques1Click();
    void MotdansDico1Click();
    void APropos1Click();
    void Consulterlesrecords1Click();
    void Recap1Click();
    void Parametrage1Click();
    // Each second: the engine's turn driver (engine/pilote.h).
    void Timer1Timer();
    // A person passes; in duplicate mode the entry command.
    void PasserClick();
    void LSTSelectCell(int ligne);
    // Solving mode: entered, the typed rack searched, a found move previewed and played; the
    // found-moves window.
    void Moderesolution1Click();
    void BtRechClick();
    void ListBox1Click();
    void BtOkClick();
    void Choix1Click();

    // The game interface (true) or the solving interface (false): the turn buttons or the
    // search buttons, the entry zone hidden or at the skin's size.
    void interfaceJeu(bool actif) override;
    // Captions and shortcuts of the window's commands, in the current language.
    void traduireMenus();
    // What a skin in duplicate mode may not do: open or save a game record, the best scores,
    // the statistics.
    void activerMenusDuplicate(bool duplicate);

    // What a skin load does to the window.
    void preparerChargement();
    void appliquerApparenceGrille(const ApparenceGrille& apparence);
    void placerGrille();
    void choisirCadre(bool sansCadre);
    void prendreFond();
    void centrer();
    void formerFenetre(const std::optional<QRegion>& forme);

    // No skin can be shown: the window closes and the program ends.
    void abandonner();
    bool abandonnee() const { return abandon_; }
    // A skin is in use: its load went through to the end. False from the moment a load starts
    // changing things until it ends.
    bool peauEnService = false;

    // Ihm.
    void afficherMessage(const std::string& texte) override;
    bool confirmer(const std::string& texte) override;
    bool saisirTexte(const std::string& titre, const std::string& invite,
                     std::string& texte) override;
    bool choisirFichierAOuvrir(const std::string& titre, const std::string& filtre,
                               const std::string& extension, std::string& chemin) override;
    bool choisirFichierAEnregistrer(const std::string& titre, const std::string& filtre,
                                    const std::string& extension, const std::string& repertoire,
                                    std::string& chemin) override;
    void afficherPlateau() override;
    void afficherReglettes() override;
    void afficherNombre(int16_t n, int16_t element) override;
    void actualiserJoueurEnCours() override;
    void afficherJoueurEnCours() override;
    void afficherNomJoueur(int16_t joueur) override;
    void afficherScoreJoueur(int16_t joueur) override;
    void afficherRegletteJoueur(int16_t joueur) override;
    void afficherTexte(ZoneTexte zone, const std::string& texte) override;
    void actualiserLST() override;
    void actualiserListeCoups() override;
    void activerMenusTour(bool actif) override;
    void activerMinuterie(bool actif) override;
    void repeindre() override;
    void abandonnerSaisie() override;
    void reinitialiserPartie() override;
    void modeRecherche(bool actif) override;
    void activerSauverRecap(bool actif) override;
    bool sauverRecapActif() const override;
    bool saisirDuplicate() override;
    void cocherOptionsAffichage() override;
    void changerTitre(const std::string& titre) override;
    // True when that very skin is in use afterwards (::chargerPeau also answers true for the
    // skin kept or the default one in its place).
    bool chargerPeau(const std::string& chemin, bool garderPartie) override;
    std::optional<TaillesJeu> examinerPeau(const std::string& chemin) override;
    bool choisirRepertoire() override;

    // Components.
    QImage imgFonds;
    TableLST LST{this};
    QListWidget ListBox1{this};
    QListWidget ListBox2{this};
    QLineEdit Edit1{this};
    QTimer Timer1;
    // The right-click menu (mainwindow/menu.cpp); every item is also the window's, so that its
    // shortcut works while the menu is closed (the items of the sub-menu tt1, never shown, have
    // only their shortcut).
    QMenu PopupCoupHumain{this};
    QMenu Fichier1{&PopupCoupHumain};
    QMenu Records1{&PopupCoupHumain};
    QMenu Options1{&PopupCoupHumain};
    QMenu Aide1{&PopupCoupHumain};
    QMenu tt1{&PopupCoupHumain};
    QAction PopVoir{this};
    QAction PopJouer{this};
    QAction PopPasser{this};
    QAction PopEchanger{this};
    QAction PopRevenir{this};
    QAction Rechercher1{this};
    QAction Ok1{this};
    QAction Chargerunepeau1{this};
    QAction Generercontours1{this};
    QAction NouvellePartie1{this};
    QAction Moderesolution1{this};
    QAction Chargerrcapitulatif1{this};
    QAction SauverRecap{this};
    QAction Consulterlesrecords1{this};
    QAction VoirDistribution1{this};
    QAction AffLetOrdi{this};
    QAction AffNbLetRest{this};
    QAction Parametrage1{this};
    QAction Statistiques1{this};
    QAction MotdansDico1{this};
    QAction APropos1{this};
    QAction Aide2{this};
    QAction Test1{this};
    QAction Recap1{this};
    QAction saisierepertoire1{this};
    QAction exporterdico1{this};
    QAction compresserfichier1{this};
    QAction Choix1{this};
    QAction sauverrecappourtests1{this};
    QAction Quitter1{this};

protected:
    bool event(QEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseMoveEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void contextMenuEvent(QContextMenuEvent* evenement) override;
    bool eventFilter(QObject* objet, QEvent* evenement) override;

    // The skin file the user chooses in the skin folder; nothing when cancelled.
    virtual std::optional<std::string> choisirFichierPeau();

private:
    void imgFondsClick();
    void imgFondsMouseDown(QPoint point);
    void imgFondsMouseUp();
    // The mouse at point of the window (global on the screen), buttons held: the skin button
    // under it, the window's drag, the board square under it.
    void imgFondsMouseMove(QPoint point, QPoint global, Qt::MouseButtons boutons);
    // The pointer enters skin button i: the drag and the square are handled before its hint.
    void survolBouton(int16_t i, QPoint point, QPoint global, Qt::MouseButtons boutons);
    // The board square under the mouse (caseSurvolee) carries the hover image and its text.
    void suivreCase(QPoint point);
    // The pointer has left the background for a child widget or out of the window, where no
    // motion reaches this window: the lit button goes out, as on leaving it for the background.
    void quitterFond();
    struct ElementMenu;
    // The menu's items in display order, with their texts, commands and first state.
    std::vector<ElementMenu> elementsMenu();
    void construireMenu();
    // Playing the found move is offered (Ok1, skin button 4) once one is selected.
    void offrirJeuSolution(bool actif);

    // The mouse-down point of a drag of the window; x = -1: no drag.
    QPoint origineDeplacement{-1, -1};
    // The skin button the pointer entered last, kept across skins.
    int16_t dernierBoutonSurvole = 0;
    bool abandon_ = false;
    std::string dossierOuverture_; // where the game-record dialog was left
};

// The main window while it exists.
extern QPointer<TForm1> Form1;
