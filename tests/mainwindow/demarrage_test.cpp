// The window's start and stop: its settings, its first start with the program's own data, the
// quit command and the closing.

#include "commun/reglagesfenetre.h"
#include "engine/fichprof.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "fenetretest.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/dessin.h"
#include "peautest.h"
#include "platform/chemins.h"
#include "platform/registre.h"
#include "tools/modelepeau.h"

#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using Messages = std::vector<std::string>;

bool existe(const std::string& chemin) {
    return QFileInfo::exists(QString::fromStdString(chemin));
}

// Follows the window through its life: building it reads the stored settings, FormCreate loads the
// menu catalogue and the skin, and closing it ends the game and releases what was loaded. Many
// results are read from globals, so a test that needs other settings or another directory changes
// them first and then builds a new window.
class Demarrage : public AvecFenetre {};

} // namespace

TEST_F(Demarrage, reglagesLusSansRienEcrire) {
    // Nothing stored: the defaults.
    EXPECT_TRUE(utiliserRepCourant);
    EXPECT_EQ(cheminSauvegarde, dossier.chemin("donnees/mozalik/"));
    EXPECT_FALSE(sansBoutons);
    EXPECT_EQ(repCourant + "/", dossier.chemin());
    EXPECT_FALSE(existe(cheminRegistre()));
    EXPECT_FALSE(existe(dossier.chemin("donnees"))); // made when a file is first written there

    const struct {
        const char* section;
        const char* nom;
        const char* valeur;
        bool utiliser;
        std::string sauvegarde;
        bool sansBoutons;
    } cas[] = {{"pas de bouton", "valeur", "oui", true, dossier.chemin("donnees/mozalik/"), true},
               {"pas de bouton", "valeur", "OUI", true, dossier.chemin("donnees/mozalik/"), false},
               {"RepCourant", "Courant", "non", false, dossier.chemin("donnees/mozalik/"), false},
               {"RepCourant", "Courant", "Oui", false, dossier.chemin("donnees/mozalik/"), false},
               {"Chemin", "Rep", "/ailleurs/", true, "/ailleurs/", false}};
    for (const auto& c : cas) {
        std::filesystem::remove(cheminRegistre());
        ecrireRegistre(c.section, c.nom, c.valeur);
        fenetre = std::make_unique<FenetreDeTest>();
        EXPECT_EQ(utiliserRepCourant, c.utiliser) << c.valeur;
        EXPECT_EQ(cheminSauvegarde, c.sauvegarde) << c.valeur;
        EXPECT_EQ(sansBoutons, c.sansBoutons) << c.valeur;
    }
}

TEST_F(Demarrage, premierDemarrageAvecLesDonneesDuProgramme) {
    RepertoireCourant dansDonnees(dossierDonnees());
    // The fixture's window was built before the directory changed, so a new one is built to start
    // from the program's data.
    fenetre = std::make_unique<FenetreDeTest>();
    ASSERT_TRUE(fenetre->FormCreate());
    EXPECT_EQ(fenetre->messages, Messages{});
    EXPECT_EQ(partie.cheminPeau, repCourant + "/mozalik640_480.peau");
    EXPECT_EQ(partie.fichierParametres, "defaut.mzd");
    EXPECT_EQ(fenetre->size(), modele::fenetre);
    EXPECT_FALSE(fenetre->mask().contains(QPoint(0, 0))); // the rounded corners are cut off
    EXPECT_TRUE(fenetre->mask().contains(QPoint(320, 240)));
    EXPECT_EQ(fenetre->Timer1.interval(), 1000);
    EXPECT_FALSE(fenetre->Timer1.isActive());
    // isVisibleTo tells whether the list would show if its window did, so the check holds without
    // the window being on screen.
    EXPECT_TRUE(fenetre->LST.isVisibleTo(fenetre.get()));
    EXPECT_EQ(fenetre->LST.horizontalHeaderItem(7)->text(), "Durée");
    EXPECT_NE(fichierMessages, nullptr);
    // The greeting in both text areas: writing it again changes nothing.
    const QImage ecran = fenetre->imgFonds;
    // The area is restored before the text is drawn, so a different text on the screen would be
    // wiped out here and make the pictures differ.
    afficherTexte(reglagesPeau.texte1, "Mozalik v3.6", reglagesPeau.couleurTexte1);
    afficherTexte(reglagesPeau.texte2, "Mozalik v3.6", reglagesPeau.couleurTexte2);
    EXPECT_EQ(fenetre->imgFonds, ecran);
    // A first start writes no setting.
    EXPECT_FALSE(existe(cheminRegistre()));

    // The last skin chosen is the one loaded at the next start.
    ecrireRegistre("PeauSC", "Derniere", dossierDonnees() + "mozalik640_480_duplicate.peau");
    fenetre = std::make_unique<FenetreDeTest>();
    ASSERT_TRUE(fenetre->FormCreate());
    // Only the stored skin has changed since the first start, so the duplicate mode and the hidden
    // list both follow from it.
    EXPECT_TRUE(partie.duplicate);
    EXPECT_FALSE(fenetre->LST.isVisibleTo(fenetre.get()));
}

TEST_F(Demarrage, uneDernierePeauAbsenteLeDitUneFoisPuisPrendLaPeauParDefaut) {
    RepertoireCourant dansDonnees(dossierDonnees());
    ecrireRegistre("PeauSC", "Derniere", dossier.chemin("absente.peau"));
    fenetre = std::make_unique<FenetreDeTest>();
    ASSERT_TRUE(fenetre->FormCreate());
    // The whole list is compared, so a second message would fail. The missing skin does not stop
    // the start: FormCreate has returned true.
    EXPECT_EQ(fenetre->messages,
              Messages{"Le fichier '" + dossier.chemin("absente.peau") + "' est introuvable"});
    EXPECT_EQ(partie.cheminPeau, repCourant + "/mozalik640_480.peau");
}

TEST_F(Demarrage, unCatalogueRefuseEstDitEtLaPeauSeCharge) {
    // A FIFO with no writer would hang the start for ever; a file past the bound is not read.
    PeauMiniature(dossier.chemin()).ecrire("mozalik640_480.peau");
    const std::string catalogue = dossier.chemin("msgmenus.ini");
    ASSERT_EQ(::mkfifo(catalogue.c_str(), 0600), 0);
    for (const char* message : {"Le fichier 'msgmenus.ini' n'est pas un fichier ordinaire",
                                "je ne peux ouvrir le fichier msgmenus.ini"}) {
        fenetre = std::make_unique<FenetreDeTest>();
        ASSERT_TRUE(fenetre->FormCreate());
        EXPECT_EQ(fenetre->messages, Messages{message});
        EXPECT_EQ(partie.cheminPeau, dossier.chemin("mozalik640_480.peau"));
        std::filesystem::remove(catalogue);
        ecrireOctets(catalogue, "[Fichier]\nen=File\n");
        std::filesystem::resize_file(catalogue, tailleMaxTexte + 1);
    }
}

TEST_F(Demarrage, ceQueQtGardeVaDansLeDossierDesReglages) {
    // Must come before the QSettings object, which settles its file when it is built.
    placerReglagesQt();
    // The file dialogs' own settings.
    EXPECT_EQ(QFileInfo(QSettings(QSettings::UserScope, "QtProject").fileName()).absoluteFilePath(),
              QString::fromStdString(dossier.chemin("config/mozalik/QtProject.conf")));
}

TEST_F(Demarrage, quitterEtFermer) {
    PeauMiniature peau(dossier.chemin());
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
    const char* const question = "Une partie est en cours,\nVoulez-vous vraiment l'interrompre ? ";

    // Quit during a game, answered No: the window stays, the game goes on.
    partie.setPartieEnCours(true);
    // No answer is queued, which counts as No.
    fenetre->Quitter1Click();
    EXPECT_EQ(fenetre->questions, Messages{question});
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_TRUE(partie.partieEnCours);
    // Answered Yes: the game ends once and the window closes without asking again.
    fenetre->reponses = {true};
    fenetre->Quitter1Click();
    // The list still holds the question answered No, so two entries mean that the second quit
    // asked once and the closing asked nothing.
    EXPECT_EQ(fenetre->questions, (Messages{question, question}));
    EXPECT_FALSE(fenetre->isVisible());
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_EQ(fichierMessages, nullptr);
    EXPECT_TRUE(imageFond.isNull());

    // Closed in any other way during a game: no question.
    fenetre = std::make_unique<FenetreDeTest>();
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini2.peau"), false));
    partie.setPartieEnCours(true);
    fenetre->close();
    EXPECT_EQ(fenetre->questions, Messages{});
    EXPECT_FALSE(partie.partieEnCours);
}

TEST_F(Demarrage, fermerEffaceLesImagesExtraitesDeLArchive) {
    RepertoireCourant dansDonnees(dossierDonnees());
    fenetre = std::make_unique<FenetreDeTest>();
    ASSERT_TRUE(fenetre->chargerPeau("mozalik640_480_zip.peau", false));
    ASSERT_FALSE(archivePeau.empty());
    // Keeps its own copy of the path, so the check after the closing does not depend on the skin
    // settings still holding it.
    const std::string bouton = reglagesPeau.boutons[0].bitmap1;
    ASSERT_TRUE(existe(bouton));
    fenetre->close();
    EXPECT_FALSE(existe(bouton));
    EXPECT_TRUE(existe(dossierDonnees() + "mozalik640_480.zip"));
}
