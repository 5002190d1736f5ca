// Qt's own texts in the window's standard boxes and file dialogs, in French; the titles stay
// the program's.

#include "fenetretest.h"
#include "mainwindow/traductionsqt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class TraductionsQt : public AvecFenetre {
protected:
    void SetUp() override { ASSERT_TRUE(installerTraductionsQt(traductions)); }
    void TearDown() override { QLocale::setDefault(avant); }

    // Runs lire on the box that ouvrir opens, then closes it.
    template <typename Boite>
    static void lireBoite(const std::function<void()>& ouvrir,
                          const std::function<void(Boite&)>& lire) {
        // Records that the box did open. The label checks run only inside the callback, so without
        // this flag a box that never appeared would let the test pass.
        bool vue = false;
        // Registered before ouvrir is called, because a modal box holds that call until it is
        // closed. The reject at the end is what lets it return.
        quandOuvert<Boite>([&vue, lire](Boite& boite) {
            vue = true;
            lire(boite);
            boite.reject();
        });
        ouvrir();
        EXPECT_TRUE(vue);
    }

    // Removes the mnemonic marker, so the comparison does not depend on which letter is the
    // shortcut. The parameter is a copy, so the caller's text is untouched.
    static QString sansAcces(QString texte) { return texte.remove('&'); }

    const QLocale avant;     // the default locale, as the other tests have it
    QTranslator traductions; // uninstalled when it goes
};

TEST_F(TraductionsQt, lesBoitesStandardEtLesDialoguesDeFichiersParlentFrancais) {
    // Naming TForm1 explicitly bypasses any override in the test window, so the program's own box
    // is the one opened.
    lireBoite<QMessageBox>([this] { fenetre->TForm1::confirmer("Vraiment ?"); },
                           [](QMessageBox& boite) {
                               EXPECT_EQ(boite.windowTitle(), "Confirmation");
                               EXPECT_EQ(sansAcces(boite.button(QMessageBox::Yes)->text()), "Oui");
                               EXPECT_EQ(sansAcces(boite.button(QMessageBox::No)->text()), "Non");
                           });
    lireBoite<QInputDialog>(
        [this] {
            std::string texte;
            fenetre->TForm1::saisirTexte("Changer des lettres", "Lettres à rejeter", texte);
        },
        [](QInputDialog& boite) {
            EXPECT_EQ(boite.windowTitle(), "Changer des lettres");
            const auto* boutons = boite.findChild<QDialogButtonBox*>();
            // A failed assertion here leaves only this lambda; lireBoite still rejects the box
            // afterwards, so the test does not hang.
            ASSERT_NE(boutons, nullptr);
            EXPECT_EQ(sansAcces(boutons->button(QDialogButtonBox::Cancel)->text()), "Annuler");
        });
    lireBoite<QFileDialog>(
        [this] {
            std::string chemin;
            fenetre->choisirFichierAOuvrir("Ouvrir un récapitulatif", "Récapitulatifs|*.mz2", "mz2",
                                           chemin);
        },
        [](QFileDialog& boite) {
            EXPECT_EQ(boite.windowTitle(), "Ouvrir un récapitulatif");
            EXPECT_EQ(sansAcces(boite.labelText(QFileDialog::Accept)), "Ouvrir");
            EXPECT_EQ(boite.labelText(QFileDialog::LookIn), "Voir dans :");
            EXPECT_EQ(sansAcces(boite.labelText(QFileDialog::FileName)), "Nom de fichier :");
            EXPECT_EQ(boite.labelText(QFileDialog::FileType), "Fichiers de type :");
        });
}

// What the file dialog lists of the files, in French: their sizes and dates as the French
// write them, and the types of a folder and of a file of no known type.
TEST_F(TraductionsQt, lesFichiersDuDialogueEnFrancais) {
    EXPECT_EQ(QLocale().name().toStdString(), "fr_FR");
    EXPECT_EQ(QLocale().formattedDataSize(3000).toStdString(), "2,93 Kio");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dossier.chemin("choix/sous-dossier"))));
    const QString fichier = QString::fromStdString(dossier.chemin("choix/partie.mz2"));
    ecrireOctets(fichier.toStdString(), std::string(3000, '\0'));
    lireBoite<QFileDialog>(
        [this] {
            std::string chemin;
            fenetre->choisirFichierAEnregistrer("Enregistrer", "Récapitulatifs|*.mz2", "mz2",
                                                dossier.chemin("choix"), chemin);
        },
        [&fichier](QFileDialog& boite) {
            auto* vue = boite.findChild<QTreeView*>();
            ASSERT_NE(vue, nullptr);
            const QAbstractItemModel& modele = *vue->model();
            const auto cellule = [&](const QString& nom, int colonne) {
                for (int r = 0; r < modele.rowCount(vue->rootIndex()); ++r)
                    if (modele.index(r, 0, vue->rootIndex()).data().toString() == nom)
                        return modele.index(r, colonne, vue->rootIndex())
                            .data()
                            .toString()
                            .toStdString();
                return std::string();
            };
            ASSERT_TRUE(QTest::qWaitFor([&] { return !cellule("partie.mz2", 1).empty(); }));
            ASSERT_TRUE(QTest::qWaitFor([&] { return !cellule("sous-dossier", 2).empty(); }));
            EXPECT_EQ(cellule("partie.mz2", 1), "2,93 Kio");
            EXPECT_EQ(cellule("partie.mz2", 2), "inconnu");
            EXPECT_EQ(cellule("sous-dossier", 2), "Dossier");
            const QLocale francais(QLocale::French, QLocale::France);
            EXPECT_EQ(cellule("partie.mz2", 3),
                      francais.toString(QFileInfo(fichier).lastModified(), QLocale::ShortFormat)
                          .toStdString());
        });
}

} // namespace
