// The hidden tools and the outline command: their shortcuts, the outline file, the word list's
// export and its compiler, and the game-record item that each skin load turns off.

#include "dialogs/tfschemin.h"
#include "engine/compresseur.h"
#include "engine/dicopartie.h"
#include "fenetretest.h"
#include "mainwindow/contours.h"
#include "mainwindow/reglagespeau.h"

#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Sorted as the compiler wants them: a word before its extensions, the hyphen after 'z'.
const char* const motsPetiteListe = "ab\nabc\nabri\nbas\nbasalte\nbas-cote\nzoo\n";

class Outils : public AvecFenetre {
protected:
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        Compresseur compresseur;
        ASSERT_TRUE(compresserTexte(compresseur, "petite.txt", motsPetiteListe,
                                    dossier.chemin("petite.dat")));
        dicoPartie.chargerDico(dossier.chemin("petite.dat"));
        ASSERT_EQ(dicoPartie.nomDico, dossier.chemin("petite.dat"));
        fenetre->messages.clear();
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(Outils, chaqueRaccourciDeclencheSaCommande) {
    struct Cas {
        QAction TForm1::*action;
        Qt::Key touche;
        Qt::KeyboardModifiers modificateurs;
        const char* message; // what the command says on its own (nullptr: its window opens)
    };
    const Cas cas[] = {
        {&TForm1::Generercontours1, Qt::Key_F2, Qt::NoModifier,
         "Le fichier 'contours.dat' a été généré dans le répertoire courant"},
        {&TForm1::saisierepertoire1, Qt::Key_F7, Qt::ControlModifier, nullptr},
        {&TForm1::exporterdico1, Qt::Key_Backspace, Qt::ShiftModifier | Qt::AltModifier,
         "fin de l'export du contenu du dico dans 'dico.txt'"},
        {&TForm1::compresserfichier1, Qt::Key_F3, Qt::NoModifier,
         "abandon, vous n'avez rien saisi"}, // the input box is cancelled
        {&TForm1::sauverrecappourtests1, Qt::Key_Backspace, Qt::AltModifier,
         "Il faut avoir effectué au moins un tour complet"},
    };
    std::vector<int> declenchements(std::size(cas));
    for (std::size_t i = 0; i < std::size(cas); ++i)
        QObject::connect(&(fenetre.get()->*cas[i].action), &QAction::triggered,
                         [&declenchements, i] { ++declenchements[i]; });
    // From the window itself, then from its entry field, which keeps none of these keys.
    for (QWidget* cible :
         {static_cast<QWidget*>(fenetre.get()), static_cast<QWidget*>(&fenetre->Edit1)}) {
        for (std::size_t i = 0; i < std::size(cas); ++i) {
            const Cas& c = cas[i];
            SCOPED_TRACE(QKeySequence(c.touche | c.modificateurs).toString().toStdString());
            // Without a window manager, a window that closes gives the activation back to none.
            fenetre->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
            cible->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), cible);
            fenetre->messages.clear();
            bool ouverte = false;
            if (!c.message)
                quandOuvert<TFSChemin>([&ouverte](TFSChemin& d) {
                    ouverte = true;
                    d.reject();
                });
            const std::vector<int> avant = declenchements;
            QTest::keyClick(cible, c.touche, c.modificateurs);
            for (std::size_t j = 0; j < std::size(cas); ++j)
                EXPECT_EQ(declenchements[j], avant[j] + (i == j ? 1 : 0));
            if (c.message)
                EXPECT_EQ(fenetre->messages, std::vector<std::string>{c.message});
            else
                EXPECT_TRUE(ouverte);
        }
    }
}

TEST_F(Outils, leContourEcritEstCeluiDuGenerateur) {
    QImage forme(mini::fond, QImage::Format_RGB32);
    forme.fill(mini::couleurFond());
    forme.setPixel(0, 5, qRgb(200, 0, 0)); // a run at the left edge
    for (int y = 30; y < 90; ++y)
        for (int x = 200 - y; x < 240; ++x) // runs that reach the right edge
            forme.setPixel(x, y, qRgb(0, 200, 0));
    ASSERT_TRUE(forme.save(QString::fromStdString(dossier.chemin("images/forme.bmp")), "BMP"));
    peau.mettre("General", "FondsBmp", "images\\forme.bmp");
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("forme.peau"), false));
    fenetre->messages.clear();
    ecrireOctets(dossier.chemin("contours.dat"), "ancien");

    fenetre->Generercontours1.trigger();
    const std::string attendu = contenuContours(imageFond);
    EXPECT_EQ(attendu.size(), 8u * 61); // one run a row
    EXPECT_EQ(lireOctets(dossier.chemin("contours.dat")), attendu);
    EXPECT_EQ(fenetre->messages,
              std::vector<std::string>{
                  "Le fichier 'contours.dat' a été généré dans le répertoire courant"});
}

TEST_F(Outils, laListeExporteePuisCompileeRedonneLaMemeListe) {
    fenetre->exporterdico1.trigger();
    EXPECT_EQ(lireOctets(dossier.chemin("dico.txt")), motsPetiteListe);
    fenetre->saisies = {"dico.txt"};
    fenetre->compresserfichier1.trigger();
    EXPECT_EQ(lireOctets(dossier.chemin("fic_compress.dat")),
              lireOctets(dossier.chemin("petite.dat")));
    EXPECT_EQ(fenetre->messages,
              (std::vector<std::string>{
                  "fin de l'export du contenu du dico dans 'dico.txt'",
                  "Le fichier 'fic_compress.dat' a été créé dans le répertoire courant, renommez "
                  "le"}));

    // Read back, the compiled list exports the same text.
    fs::remove(dossier.chemin("dico.txt"));
    dicoPartie.chargerDico("fic_compress.dat");
    fenetre->exporterdico1.trigger();
    EXPECT_EQ(lireOctets(dossier.chemin("dico.txt")), motsPetiteListe);
}

TEST_F(Outils, unExportRateNeSeDitPasFiniEtGardeLAncienFichier) {
    ecrireOctets(dossier.chemin("dico.txt"), "ancien\n");
    {
        LimiteTailleFichiers limite(16); // the export's text is longer
        fenetre->exporterdico1.trigger();
    }
    EXPECT_EQ(fenetre->messages, std::vector<std::string>{"Impossible d'écrire dans dico.txt"});
    EXPECT_EQ(lireOctets(dossier.chemin("dico.txt")), "ancien\n");
}

TEST_F(Outils, chaqueChargementDePeauEteintLaSauvegardeDuRecapitulatif) {
    fenetre->SauverRecap.setEnabled(true); // as a game started it
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("autre.peau"), false));
    EXPECT_FALSE(fenetre->SauverRecap.isEnabled());
}

} // namespace
