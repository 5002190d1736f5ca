#include "mainwindow/tform1.h"
#include "engine/findepartie.h"

#include "dialogs/affdistrib.h"
#include "dialogs/apropos.h"
#include "dialogs/existe.h"
#include "dialogs/recapitulatif.h"
#include "dialogs/stat.h"
#include "dialogs/tchx.h"
#include "dialogs/tfschemin.h"
#include "dialogs/trecapduplicate.h"
#include "dialogs/tsaisieduplicate.h"
#include "dialogs/vrtesselot.h"
#include "engine/compresseur.h"

#include "engine/dicopartie.h"
#include "engine/echange.h"
#include "engine/modetest.h"
#include "engine/pilote.h"
#include "engine/resolution.h"
#include "engine/tour.h"
#include "mainwindow/coupsaisi.h"
#include "mainwindow/nouvellepartie.h"
#include "mainwindow/quejouezvous.h"
#include "records/recapbinaire.h"
#include "records/recapini.h"

#include "commun/colonnesfichiers.h"
#include "commun/executer.h"
#include "commun/outilsfenetre.h"
#include "commun/reglagesfenetre.h"
#include "commun/saisiemajuscules.h"
#include "engine/fichprof.h"
#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/hasard.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/arretsignal.h"
#include "mainwindow/boutonspeau.h"
#include "mainwindow/chargementpeau.h"
#include "mainwindow/contours.h"
#include "mainwindow/dessin.h"
#include "mainwindow/geometrieplateau.h"
#include "mainwindow/reglagespeau.h"
#include "mainwindow/reinitialisation.h"
#include "platform/chemins.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainter>
#include <QThread>

#include <cstdlib>
#include <cstring>

QPointer<TForm1> Form1;

namespace {

// The end-to-end tests name a file in MOZALIK_JOURNAL: each box opened is told there in one
// line (its class and text), so that a scenario knows which box it faces.
void journaliserBoite(const QDialog& boite) {
    // Read once, at the first box: a later change of the variable has no effect.
    static const QString chemin = qEnvironmentVariable("MOZALIK_JOURNAL");
    if (chemin.isEmpty())
        return;
    QString texte = boite.windowTitle();
    if (const auto* message = qobject_cast<const QMessageBox*>(&boite))
        texte = message->text();
    else if (const auto* saisie = qobject_cast<const QInputDialog*>(&boite))
        texte = saisie->labelText();
    QFile journal(chemin);
    if (journal.open(QIODevice::Append | QIODevice::Text))
        journal.write(QString("%1: %2\n")
                          .arg(boite.metaObject()->className(), texte.replace('\n', " | "))
                          .toUtf8());
}

// A box opened while the window is hidden (during a skin load) must not end the program when it
// closes, as the last window of the program would. Once the program is asked to end, no box
// shows: each answers at once, as cancelled.
int ouvrirBoite(QDialog& boite) {
    if (arretDemande())
        return QDialog::Rejected;
    boite.setAttribute(Qt::WA_QuitOnClose, false);
    journaliserBoite(boite);
    return boite.exec();
}

// "caption|pattern|caption|pattern..." as the dialogs of this platform write their filters.
QString filtreQt(const std::string& filtre) {
    const QStringList parties = QString::fromStdString(filtre).split('|');
    QStringList filtres;
    // Works by pairs: "Peau|*.peau" becomes "Peau (*.peau)", semicolons between patterns become
    // spaces, and a last caption without a pattern is dropped.
    for (qsizetype i = 0; i + 1 < parties.size(); i += 2)
        filtres << parties[i] + " (" + QString(parties[i + 1]).replace(';', ' ') + ")";
    return filtres.join(";;");
}

// A file chosen in a dialog that starts in dossier; nothing when cancelled. dossier receives
// the folder the dialog was left in.
std::optional<std::string> choisirFichier(QWidget* parent, QFileDialog::AcceptMode mode,
                                          const std::string& titre, const std::string& filtre,
                                          const std::string& extension, std::string& dossier) {
    QFileDialog boite(parent, QString::fromStdString(titre), QString::fromStdString(dossier),
                      filtreQt(filtre));
    boite.setAcceptMode(mode);
    boite.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                      : QFileDialog::AnyFile);
    boite.setDefaultSuffix(QString::fromStdString(extension));
    colonnesEnFrancais(boite);
    if (ouvrirBoite(boite) != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return std::nullopt;
    dossier = boite.directory().absolutePath().toStdString();
    return boite.selectedFiles().front().toStdString();
}

} // namespace

// Null before the window is built and once its destructor has run, so a caller must test the
// result. The image is a member of the window and is not the caller's to delete.
QImage* imageFenetre() {
    if (!Form1)
        return nullptr;
    Form1->update(); // what is drawn shows at the next paint
    return &Form1->imgFonds;
}

// repaint draws at once, where the update in imageFenetre waits for the event loop; this suits
// progress shown during long work.
void repeindreFenetre() {
    if (Form1)
        Form1->repaint();
}

TForm1::TForm1() {
    Form1 = this;
    installerIhm(this);
    setWindowTitle("Mozalik");
    setMouseTracking(true);
    delete fichierMessages;
    fichierMessages = new FichProf("msgmenus.ini", 1, 1);
    lireReglagesFenetre();
    repCourant = repertoireCourant();
    libererImagesPeau();
    peauChoisie = false;
    const ApparenceGrille grille = LST.apparence();
    couleurLST = grille.fond;
    couleurFixeLST = grille.fixe;
    couleurPoliceLST = grille.police;
    taillePoliceLST = grille.taillePolice;
    policeLST = grille.nomPolice;

    ListBox1.hide();
    // The board previews the found move of the current row however it is chosen (a click, the
    // arrow keys), so that OK plays the move shown. An emptied list has no row: whoever empties
    // it draws the board.
    connect(&ListBox1, &QListWidget::currentRowChanged, this, [this](int ligne) {
        if (ligne >= 0)
            executer([this] { ListBox1Click(); });
    });
    connect(&ListBox1, &QListWidget::itemClicked, this,
            [this] { executer([this] { ListBox1Click(); }); });
    ListBox2.hide();
    Edit1.setMaxLength(maxLettres);
    Edit1.installEventFilter(this);
    saisirEnMajuscules(Edit1);
    connect(&LST, &TableLST::ligneChoisie, this, [this](int ligne) {
        executer([this, ligne] {
            grilleLST.choisirLigne(ligne);
            LSTSelectCell(ligne);
        });
    });
    connect(&Timer1, &QTimer::timeout, this, [this] { executer([this] { Timer1Timer(); }); });
    construireMenu();
    // The pointer entering a child widget leaves the background unseen (see eventFilter).
    for (QWidget* enfant : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!enfant->isWindow())
            enfant->installEventFilter(this);
    FQJouezVous = new TFQJouezVous(this);
    FExiste = new TFExiste(this);
}

TForm1::~TForm1() {
    // Each global is cleared only if it still points at this window, as another may have replaced
    // it since.
    if (&ihm() == this)
        installerIhm(nullptr);
    // Before the child widgets go: nothing drawn while they are destroyed reaches this window.
    if (Form1 == this)
        Form1 = nullptr;
}

bool TForm1::FormCreate() {
    partie.setNomParametres("vokalfr");
    Timer1.setInterval(1000);
    ListBox1.move(LST.pos());
    partie.setRetourEnCours(false);
    partie.caseDepart = {8, 8};
    partie.setModeResolution(0);
    initHasard();
    partie.setFichierParametres("defaut.mzd");
    // A missing catalogue leaves the texts in French; one that is there but refused is told.
    if (fichierMessages && fichierMessages->lectureFichier() != Lecture::lu &&
        fichierMessages->lectureFichier() != Lecture::absent)
        signalerLectureImpossible(fichierMessages->getNom(), fichierMessages->lectureFichier());
    std::string chemin = lireDernierePeau();
    if (chemin.empty())
        chemin = cheminPeauDefaut();
    traduireMenus();
    if (!::chargerPeau(this, chemin, false))
        return false;
    traduireEntetesLST();
    LST.setVisible(!partie.duplicate);
    ::afficherTexte(reglagesPeau.texte2, nomEtVersion, reglagesPeau.couleurTexte2);
    ::afficherTexte(reglagesPeau.texte1, nomEtVersion, reglagesPeau.couleurTexte1);
    return true;
}

void TForm1::FormClose() {
    if (partie.partieEnCours) {
        // Cleared first, so finDePartie runs with no game marked as going on.
        partie.setPartieEnCours(false);
        finDePartie();
    }
    // Stopped before the images are released, so that no later tick draws with them.
    Timer1.stop();
    libererImagesPeau();
    if (!archivePeau.empty())
        effacerImagesBoutons();
    zipPeau.fermer();
    delete fichierMessages;
    // Set to null so that a second close, or the delete in the constructor, does not free it
    // twice.
    fichierMessages = nullptr;
}

void TForm1::Quitter1Click() {
    // When terminerPartieEnCours answers false the command is dropped and the window stays.
    // Otherwise close leads to FormClose through closeEvent.
    if (!terminerPartieEnCours())
        return;
    close();
}

void TForm1::Chargerunepeau1Click() {
    if (!terminerPartieEnCours())
        return;
    const std::optional<std::string> chemin = choisirFichierPeau();
    if (!chemin)
        return;
    peauChoisie = true;
    ::chargerPeau(this, *chemin, false);
}

std::optional<std::string> TForm1::choisirFichierPeau() {
    // choisirFichier writes to this argument, hence a copy: repCourant itself must not change.
    std::string dossier = repCourant; // the skin dialog always starts in the start folder
    return choisirFichier(this, QFileDialog::AcceptOpen, "", "Peau|*.peau", "peau", dossier);
}

// i is the button's index in reglagesPeau.boutons. interfaceJeu shows 0 to 2 during play and 3 and
// 4 in solving mode; 5 and 6 act on the window itself. The entry field takes the focus first, so
// that typing goes there after a click.
void TForm1::actionBouton(int16_t i) {
    Edit1.setFocus();
    switch (i) {
    case 0:
        PasserClick();
        break;
    case 1:
        EchangerClick();
        break;
    case 2:
        PopRevenirClick();
        break;
    case 3:
        BtRechClick();
        break;
    case 4:
        BtOkClick();
        break;
    case 5:
        Quitter1Click();
        break;
    case 6:
        showMinimized();
        break;
    default:
        break;
    }
}

void TForm1::BtNouvPartieClick() {
    nouvellePartie(this);
}

void TForm1::NouvellePartie1Click() {
    nouvellePartie(this);
}

void TForm1::PopPasserClick() {
    PasserClick();
}

void TForm1::EchangerClick() {
    if (tourHumainEnCours())
        echangerLettres();
}

void TForm1::PopRevenirClick() {
    // A duplicate turn is never taken back: the command shows the recap, also between turns.
    if (partie.duplicate)
        PopVoirClick();
    else if (tourHumainEnCours())
        revenirEnArriere();
}

void TForm1::PopVoirClick() {
    if (!partie.duplicate)
        return;
    TRecapDuplicate recap(this);
    recap.exec();
}

void TForm1::Chargerrcapitulatif1Click() {
    chargerRecap();
}

void TForm1::SauverRecapClick() {
    ecrireRecap();
}

void TForm1::AffLetOrdiClick() {
    partie.affLetOrdi = AffLetOrdi.isChecked();
    ::afficherReglettes();
}

void TForm1::AffNbLetRestClick() {
    partie.affNbLetRest = AffNbLetRest.isChecked();
}

void TForm1::Test1Click() {
    BtTestClick();
}

void TForm1::BtTestClick() {
    modeTest();
}

void TForm1::Generercontours1Click() {
    genererContours(imageFond, repCourant);
}

void TForm1::saisierepertoire1Click() {
    choisirRepertoire();
}

void TForm1::exporterdico1Click() {
    afficherTexte(ZoneTexte::texte1, "export du contenu du dico dans 'dico.txt'");
    repaint(); // the export can take long: its text shows first
    const bool ecrit = dicoPartie.exporterDico("");
    // Puts the skin's name back in place of the progress text, whether or not the export worked.
    afficherNomPeau();
    // A failure has been told by the export.
    if (ecrit)
        afficherMessage("fin de l'export du contenu du dico dans 'dico.txt'");
}

void TForm1::compresserfichier1Click() {
    Compresseur compresseur;
    compresserFichier(compresseur);
}

void TForm1::sauverrecappourtests1Click() {
    SauverRecapClick();
}

void TForm1::VoirDistribution1Click() {
    TFAffDistrib fenetre(this);
    ouvrirBoite(fenetre);
}

void TForm1::Statistiques1Click() {
    TFStat fenetre(this);
    ouvrirBoite(fenetre);
}

void TForm1::MotdansDico1Click() {
    // This box is not modal and is built once, in the constructor: show alone would leave one
    // already open behind other windows.
    FExiste->show();
    FExiste->raise();
    FExiste->activateWindow();
}

void TForm1::APropos1Click() {
    TFAPropos fenetre(this);
    ouvrirBoite(fenetre);
}

void TForm1::Consulterlesrecords1Click() {
    TFVRTesselot fenetre(this); // built on its first tab
    ouvrirBoite(fenetre);
}

void TForm1::Recap1Click() {
    TRecapitulatif fenetre(this);
    ouvrirBoite(fenetre);
}

void TForm1::Parametrage1Click() {
    afficherMessage(traduire("Depuis le 06/03/1999, Il faut utiliser le programme de paramétrage "
                             "(disponible sur mon site)"));
}

void TForm1::Timer1Timer() {
    tic();
}

void TForm1::PasserClick() {
    if (!tourHumainEnCours())
        return;
    // In a duplicate game the pass button opens the move entry instead.
    if (partie.duplicate) {
        saisirCoupDuplicate();
        return;
    }
    passer();
}

void TForm1::LSTSelectCell(int ligne) {
    ::afficherPlateau();
    // Row 0 and rows outside the grid have no move to preview; the board has just been redrawn,
    // which removes an earlier preview.
    if (ligne < 1 || ligne >= grilleLST.nbLignes())
        return;
    // strtol yields 0 for an empty cell or a word, so only a row whose second column starts with a
    // positive number is previewed.
    if (std::strtol(grilleLST.lignes[ligne][1].c_str(), nullptr, 10) > 0)
        apercuHistorique(static_cast<int16_t>(ligne));
}

void TForm1::Moderesolution1Click() {
    // resolutionPermise is asked first: if it refuses, the current game is not touched.
    if (!resolutionPermise(reglagesPeau.largeurSaisie, reglagesPeau.hauteurSaisie) ||
        !terminerPartieEnCours())
        return;
    QCursor::setPos(mapToGlobal(QPoint(0, 0)));
    reglagesPeau.boutonSurvole = -1;
    activerMenusTour(false);
    interfaceJeu(false);
    reinitialiserPartie();
    modeRecherche(true);
    // modeRecherche has just enabled the OK command; it is turned off until ListBox1Click picks a
    // solution.
    offrirJeuSolution(false);
    commencerResolution();
}

void TForm1::BtRechClick() {
    rechercherSolutions(Edit1.text().toStdString());
    offrirJeuSolution(false);
}

void TForm1::ListBox1Click() {
    ::afficherPlateau();
    const int choisi = ListBox1.currentRow();
    if (choisi < 0)
        return;
    apercuSolution(static_cast<int16_t>(choisi));
    offrirJeuSolution(true);
}

void TForm1::BtOkClick() {
    // With no row chosen, -1 is passed on. A false answer leaves the OK command as it was.
    if (jouerSolutionChoisie(static_cast<int16_t>(ListBox1.currentRow())))
        offrirJeuSolution(false);
}

void TForm1::Choix1Click() {
    TChx Chx(this);
    ouvrirBoite(Chx);
}

// The menu entry and skin button 4 give the same command, so they are enabled together.
void TForm1::offrirJeuSolution(bool actif) {
    Ok1.setEnabled(actif);
    reglagesPeau.boutons[4].boutonActif = actif;
}

void TForm1::interfaceJeu(bool actif) {
    // Buttons 0 to 2 follow actif, 3 and 4 its opposite: with actif false, only the search and OK
    // buttons of these five are shown.
    for (int16_t i = 0; i < 5; ++i)
        afficherBoutonPeau(i, i < 3 ? actif : !actif);
    PopPasser.setVisible(actif && !partie.duplicate);
    PopEchanger.setVisible(actif && !partie.duplicate);
    PopRevenir.setVisible(actif && !partie.duplicate);
    PopJouer.setVisible(actif && partie.duplicate);
    PopVoir.setVisible(actif && partie.duplicate);
    Ok1.setVisible(!actif);
    Rechercher1.setVisible(!actif);
    // Shrunk rather than hidden, because a hidden field could not take the focus that actionBouton
    // gives it.
    if (actif)
        Edit1.resize(0, 0);
    else
        Edit1.resize(reglagesPeau.largeurSaisie, reglagesPeau.hauteurSaisie);
    activerMenusTour(actif);
}

void TForm1::preparerChargement() {
    // The window stays hidden while its parts change, and the stopped timer cannot draw with a
    // half-loaded skin.
    hide();
    Timer1.stop();
}

void TForm1::appliquerApparenceGrille(const ApparenceGrille& apparence) {
    LST.appliquer(apparence);
    // The list of solutions takes the grid's place on screen, so it takes its look too; the font
    // is read from LST after appliquer has set it.
    QPalette couleurs = ListBox1.palette();
    couleurs.setColor(QPalette::Base, couleurQt(apparence.fond));
    couleurs.setColor(QPalette::Text, couleurQt(apparence.police));
    ListBox1.setPalette(couleurs);
    ListBox1.setFont(LST.font());
}

void TForm1::placerGrille() {
    const RectPeau& g = reglagesPeau.grille;
    // Both widgets share one rectangle, as modeRecherche shows one or the other. The visible rows
    // are counted last, once the grid has its new height.
    ListBox1.setGeometry(g.x, g.y, g.largeur, g.hauteur);
    LST.setGeometry(ListBox1.geometry());
    grilleLST.lignesVisibles = LST.lignesAffichees();
}

void TForm1::choisirCadre(bool sansCadre) {
    // Qt hides a window whose flags change, so it must be shown again afterwards.
    setWindowFlags(sansCadre ? Qt::Window | Qt::FramelessWindowHint : Qt::Window);
}

void TForm1::prendreFond() {
    // A picture of the same kind, held by nothing else, takes the background's pixels in place:
    // a new picture at each load costs far more.
    const bool memeGenre = imgFonds.isDetached() && imgFonds.size() == imageFond.size() &&
                           imgFonds.format() == imageFond.format() &&
                           imgFonds.bytesPerLine() == imageFond.bytesPerLine() &&
                           imgFonds.colorTable() == imageFond.colorTable();
    // A single memcpy is right only because size, format, line length and colour table are equal;
    // the table is not among the bytes copied. In both branches imgFonds gets pixels of its own,
    // so drawing on it leaves imageFond as loaded.
    if (memeGenre && !imageFond.isNull())
        std::memcpy(imgFonds.bits(), imageFond.constBits(),
                    static_cast<size_t>(imageFond.sizeInBytes()));
    else
        imgFonds = imageFond.copy();
    setFixedSize(imgFonds.size());
}

void TForm1::centrer() {
    centrerSurEcran(*this);
    QCursor::setPos(pos());
}

void TForm1::formerFenetre(const std::optional<QRegion>& forme) {
    // Three cases: no value keeps the current shape, an empty region gives back the full
    // rectangle, another region cuts the window to it.
    if (!forme)
        return;
    if (forme->isEmpty())
        clearMask();
    else
        setMask(*forme);
}

void TForm1::abandonner() {
    abandon_ = true;
    close();
    // Before the event loop runs, FormCreate's answer ends the program: an exit asked then
    // would stay pending and end at once every modal box opened afterwards.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(EXIT_FAILURE);
}

void TForm1::afficherMessage(const std::string& texte) {
    QMessageBox boite(QMessageBox::NoIcon, windowTitle(), QString::fromStdString(texte),
                      QMessageBox::Ok, this);
    ouvrirBoite(boite);
}

bool TForm1::confirmer(const std::string& texte) {
    QMessageBox boite(QMessageBox::Question, "Confirmation", QString::fromStdString(texte),
                      QMessageBox::Yes | QMessageBox::No, this);
    // Closing the box or pressing Escape counts as No.
    return ouvrirBoite(boite) == QMessageBox::Yes;
}

bool TForm1::saisirTexte(const std::string& titre, const std::string& invite, std::string& texte) {
    QInputDialog boite(this);
    boite.setWindowTitle(QString::fromStdString(titre));
    boite.setLabelText(QString::fromStdString(invite));
    // texte is the value proposed at first, and it changes only on acceptance.
    boite.setTextValue(QString::fromStdString(texte));
    if (ouvrirBoite(boite) != QDialog::Accepted)
        return false;
    texte = boite.textValue().toStdString();
    return true;
}

bool TForm1::choisirFichierAOuvrir(const std::string& titre, const std::string& filtre,
                                   const std::string& extension, std::string& chemin) {
    // The folder is remembered from one opening to the next and starts at repCourant.
    if (dossierOuverture_.empty())
        dossierOuverture_ = repCourant;
    const std::optional<std::string> choisi =
        choisirFichier(this, QFileDialog::AcceptOpen, titre, filtre, extension, dossierOuverture_);
    if (choisi)
        chemin = *choisi;
    return choisi.has_value();
}

bool TForm1::choisirFichierAEnregistrer(const std::string& titre, const std::string& filtre,
                                        const std::string& extension, const std::string& repertoire,
                                        std::string& chemin) {
    // A copy, as the folder the dialog ends in is not kept: each save starts in the folder given.
    std::string dossier = repertoire;
    const std::optional<std::string> choisi =
        choisirFichier(this, QFileDialog::AcceptSave, titre, filtre, extension, dossier);
    if (choisi)
        chemin = *choisi;
    return choisi.has_value();
}

// Here and in the methods below, the leading :: calls the free function of the same name; without
// it the method would call itself without end.
void TForm1::afficherPlateau() {
    ::afficherPlateau();
}

void TForm1::afficherReglettes() {
    ::afficherReglettes();
}

void TForm1::afficherNombre(int16_t n, int16_t element) {
    ::afficherNombre(n, element);
}

void TForm1::actualiserJoueurEnCours() {
    ::actualiserJoueurEnCours();
}

void TForm1::afficherJoueurEnCours() {
    ::afficherJoueurEnCours();
}

void TForm1::afficherNomJoueur(int16_t joueur) {
    ::afficherNomJoueur(joueur);
}

void TForm1::afficherScoreJoueur(int16_t joueur) {
    ::afficherScoreJoueur(joueur);
}

void TForm1::afficherRegletteJoueur(int16_t joueur) {
    ::afficherRegletteJoueur(joueur);
}

void TForm1::afficherTexte(ZoneTexte zone, const std::string& texte) {
    const ReglagesPeau& r = reglagesPeau;
    if (zone == ZoneTexte::texte1)
        ::afficherTexte(r.texte1, texte, r.couleurTexte1);
    else
        ::afficherTexte(r.texte2, texte, r.couleurTexte2);
}

void TForm1::actualiserLST() {
    // When montrer answers true, the current row is handled as if just selected, which redraws the
    // board; otherwise the board is left alone.
    if (LST.montrer(grilleLST))
        LSTSelectCell(grilleLST.ligneCourante);
}

void TForm1::actualiserListeCoups() {
    ListBox1.clear();
    for (const std::string& ligne : lignesListBox1)
        ListBox1.addItem(QString::fromStdString(ligne));
}

void TForm1::activerMenusTour(bool actif) {
    BoutonPeau* b = reglagesPeau.boutons;
    b[0].boutonActif = actif;
    b[1].boutonActif = actif;
    // Button 2 takes back a move, or shows the recap in a duplicate game. Between turns it
    // therefore stays active in a duplicate game only, and during a turn it is off in a joker
    // game.
    b[2].boutonActif = actif ? !partie.joker : partie.duplicate;
    PopPasser.setEnabled(actif && !partie.duplicate);
    PopEchanger.setEnabled(actif && !partie.duplicate);
    PopJouer.setEnabled(actif && partie.duplicate);
    PopVoir.setEnabled(actif && partie.duplicate);
    PopRevenir.setEnabled(actif && !partie.joker && !partie.duplicate);
}

void TForm1::activerMinuterie(bool actif) {
    if (actif)
        Timer1.start();
    else
        Timer1.stop();
}

void TForm1::repeindre() {
    repaint();
}

void TForm1::abandonnerSaisie() {
    // The window closes with nothing accepted (its OK handler does not run): the command that
    // opened it finds no entry when its modal loop returns.
    for (QDialog* saisie :
         {static_cast<QDialog*>(FQJouezVous), static_cast<QDialog*>(SaisieDuplicate)})
        if (saisie && saisie->isVisible())
            saisie->done(QDialog::Accepted);
}

void TForm1::reinitialiserPartie() {
    ListBox1.clear();
    ListBox2.clear();
    ::reinitialiserPartie();
}

void TForm1::modeRecherche(bool actif) {
    reglagesPeau.boutons[3].boutonActif = actif;
    reglagesPeau.boutons[4].boutonActif = actif;
    Ok1.setEnabled(actif);
    Rechercher1.setEnabled(actif);
    ListBox1.setEnabled(actif);
    ListBox1.setVisible(actif);
    // A duplicate game keeps no move log: its grid stays hidden.
    LST.setVisible(!actif && !partie.duplicate);
}

bool TForm1::saisirDuplicate() {
    TSaisieDuplicate saisie(this);
    // 0, 0 means that no place has been remembered, and place is then not set.
    if (partie.posSaisieDuplicate.gauche != 0 || partie.posSaisieDuplicate.haut != 0) {
        saisie.place = true;
        saisie.posGauche = partie.posSaisieDuplicate.gauche;
        saisie.posHaut = partie.posSaisieDuplicate.haut;
    }
    // Lets abandonnerSaisie close this dialog while exec is running.
    SaisieDuplicate = &saisie;
    saisie.exec();
    // valide is returned, not the result of exec: abandonnerSaisie closes the dialog with Accepted
    // although nothing was entered.
    return saisie.valide;
}

void TForm1::activerSauverRecap(bool actif) {
    SauverRecap.setEnabled(actif);
}

bool TForm1::sauverRecapActif() const {
    return SauverRecap.isEnabled();
}

void TForm1::cocherOptionsAffichage() {
    AffLetOrdi.setChecked(partie.affLetOrdi);
    AffNbLetRest.setChecked(partie.affNbLetRest);
}

void TForm1::changerTitre(const std::string& titre) {
    setWindowTitle(QString::fromStdString(titre));
}

bool TForm1::chargerPeau(const std::string& chemin, bool garderPartie) {
    // A successful load is not enough: the skin now in service must be the one asked for, its path
    // resolved from repCourant. If another is in service instead, the answer is false.
    return ::chargerPeau(this, chemin, garderPartie) &&
           partie.cheminPeau == resoudreChemin(chemin, repCourant);
}

std::optional<TaillesJeu> TForm1::examinerPeau(const std::string& chemin) {
    return ::examinerPeau(*this, chemin);
}

bool TForm1::choisirRepertoire() {
    TFSChemin boite(this);
    return ouvrirBoite(boite) == QDialog::Accepted;
}

void TForm1::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.drawImage(0, 0, imgFonds);
}

void TForm1::closeEvent(QCloseEvent* evenement) {
    // The close is not refused here; a game still going on is ended by FormClose.
    executer([this] { FormClose(); });
    evenement->accept();
}

bool TForm1::event(QEvent* evenement) {
    // A modal box has closed: the pointer may have moved while it was open, unseen here. Boxes
    // also close while a skin loads, the window hidden, its buttons and board not yet set.
    if (evenement->type() == QEvent::WindowUnblocked && isVisible() && peauEnService)
        executer([this] {
            imgFondsMouseMove(mapFromGlobal(QCursor::pos()), QCursor::pos(), Qt::NoButton);
        });
    // This covers the pointer leaving the window; eventFilter covers its entry into a child
    // widget.
    if (evenement->type() == QEvent::Leave)
        quitterFond();
    return QWidget::event(evenement);
}

void TForm1::mousePressEvent(QMouseEvent* evenement) {
    imgFondsMouseDown(evenement->position().toPoint());
}

void TForm1::mouseMoveEvent(QMouseEvent* evenement) {
    // An image that could not be read is told once; the button keeps its look.
    executer([this, point = evenement->position().toPoint(),
              global = evenement->globalPosition().toPoint(),
              boutons = evenement->buttons()] { imgFondsMouseMove(point, global, boutons); });
}

void TForm1::mouseReleaseEvent(QMouseEvent* evenement) {
    // Done before the tests, so that a drag ends whichever button is released and wherever. The
    // release can lie outside the window, since Qt keeps sending mouse events to the widget that
    // was pressed.
    imgFondsMouseUp();
    const QPoint point = evenement->position().toPoint();
    // A click that a child (the move log's scroll corner, the found-moves list) did not take
    // comes here too: only a click on the background itself acts.
    if (evenement->button() != Qt::LeftButton || !rect().contains(point) || childAt(point))
        return;
    executer([this, point] {
        // The button and the square under the pointer at the click, whatever the last move left.
        imgFondsMouseMove(point, mapToGlobal(point), Qt::NoButton);
        imgFondsClick();
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent* evenement) {
    PopupCoupHumain.popup(evenement->globalPos());
}

void TForm1::imgFondsClick() {
    // A button wins over the board. The index is fresh because mouseReleaseEvent repeats the move
    // just before the click.
    const int16_t bouton = reglagesPeau.boutonSurvole;
    if (bouton >= 0 && bouton < nbBoutons) {
        actionBouton(bouton);
        return;
    }
    // Duplicate moves are typed in their own window.
    if (partie.duplicate)
        return;
    if (partie.modeResolution) {
        editerCase(partie.caseSurvolee);
        return;
    }
    if (tourHumainEnCours())
        jouerCoupSaisi(this);
}

void TForm1::imgFondsMouseDown(QPoint point) {
    origineDeplacement = point;
}

void TForm1::imgFondsMouseUp() {
    // An x of -1 marks that no drag is under way; a press inside the window has an x of 0 or more.
    origineDeplacement.setX(-1);
}

void TForm1::imgFondsMouseMove(QPoint point, QPoint global, Qt::MouseButtons boutons) {
    if (boutonTouche(point) >= 0)
        origineDeplacement.setX(-1); // a press on a button is a click, never a drag
    survolerBoutons(point, [&](int16_t i) { survolBouton(i, point, global, boutons); });
    // Example: pressed at 10, 10 with the window at 100, 100, and the pointer now at 130, 115. The
    // pressed point is at 110, 110 on the screen, so the window moves by 20, 5 to 120, 105.
    if (boutons & Qt::LeftButton && origineDeplacement.x() != -1) {
        // The press point stays under the pointer, from the pointer's place on the screen: a
        // move not yet done by the window system when the next event comes adds nothing. The
        // window keeps its shape and its place among the others, and the release still comes
        // here, so a click that shakes the pointer a little still acts.
        move(pos() + global - mapToGlobal(origineDeplacement));
        return;
    }
    suivreCase(point);
}

void TForm1::survolBouton(int16_t i, QPoint point, QPoint global, Qt::MouseButtons boutons) {
    if (i == dernierBoutonSurvole)
        return;
    imgFondsMouseMove(point, global, boutons);
    dernierBoutonSurvole = i;
}

void TForm1::suivreCase(QPoint point) {
    Case& survolee = partie.caseSurvolee;
    Case& ancienne = partie.ancienneCaseSurvolee;
    survolee = caseSousPoint(point);
    if (survolee == ancienne)
        return;
    // The old square is redrawn before the new one is highlighted; either may be off the board,
    // where there is nothing to draw.
    if (estSurPlateau(ancienne))
        afficherCase(ancienne.ligne, ancienne.colonne);
    if (estSurPlateau(survolee))
        afficherSurvol(survolee.ligne, survolee.colonne);
    ancienne = survolee;
    // infoCase takes the column first, unlike the two calls above. It is called for a place off
    // the board too.
    infoCase(survolee.colonne, survolee.ligne);
}

void TForm1::quitterFond() {
    // While a skin loads its buttons are not ready, so there is none to turn off.
    if (peauEnService)
        executer([] { eteindreBoutonSurvole(); });
}

bool TForm1::eventFilter(QObject* objet, QEvent* evenement) {
    if (evenement->type() == QEvent::Enter)
        quitterFond();
    // The entry field keeps no key that is one of the window's shortcuts.
    if (objet == &Edit1 && evenement->type() == QEvent::ShortcutOverride) {
        const auto* touche = static_cast<QKeyEvent*>(evenement);
        const QKeySequence sequence(touche->keyCombination());
        for (const QAction* action : actions())
            if (action->shortcut() == sequence) {
                // Refused here, the key is handled as a shortcut; passed on, the field could
                // accept it as input and the shortcut would not run.
                evenement->ignore();
                return true;
            }
    }
    return QWidget::eventFilter(objet, evenement);
}
