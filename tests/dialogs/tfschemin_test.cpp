// The save folder window: what it shows, what OK and Annuler store, its folder dialog, and the
// best-score save that opens it when the file cannot be written.

#include "dialogs/tfschemin.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "mainwindow/fenetretest.h"
#include "platform/registre.h"

#include <QApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

class Chemin : public AvecFenetre {
protected:
    // The fallback "absent" differs from the values the tests expect, so a key that was never
    // written cannot pass for a stored one.
    static std::string registre(const char* section, const char* cle) {
        return lireRegistre(section, cle, "absent");
    }
};

// OK must write both settings even when the user changed nothing, and each pair of values must
// come back as it was shown.
TEST_F(Chemin, montreLesReglagesEtOkLesEcritMemeInchanges) {
    const std::pair<std::string, bool> cas[] = {{"/jeux/scores/", true}, {"/ailleurs", false}};
    for (const auto& [chemin, courant] : cas) {
        // Without the registry file, the values read after OK can only come from this window's own
        // write, not from the previous round.
        fs::remove(cheminRegistre());
        cheminSauvegarde = chemin;
        utiliserRepCourant = courant;
        TFSChemin d(fenetre.get());
        d.show();
        EXPECT_EQ(d.EdChemin.text().toStdString(), chemin);
        // Option 0 stands for the current directory, stored as "oui"; option 1 for the typed
        // folder, stored as "non".
        EXPECT_EQ(d.RGOption.itemIndex(), courant ? 0 : 1);
        d.OK.click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Accepted);
        EXPECT_EQ(registre("Chemin", "Rep"), chemin);
        EXPECT_EQ(registre("RepCourant", "Courant"), courant ? "oui" : "non");
        EXPECT_EQ(cheminSauvegarde, chemin);
        EXPECT_EQ(utiliserRepCourant, courant);
    }

    // A folder typed without its final '/' is stored as typed; the second option means "non".
    TFSChemin d(fenetre.get());
    d.show();
    d.EdChemin.setText("/jeux/autres");
    d.RGOption.setItemIndex(1);
    d.OK.click();
    EXPECT_EQ(cheminSauvegarde, "/jeux/autres");
    EXPECT_FALSE(utiliserRepCourant);
    EXPECT_EQ(registre("Chemin", "Rep"), "/jeux/autres");
    EXPECT_EQ(registre("RepCourant", "Courant"), "non");
    EXPECT_TRUE(fenetre->messages.empty());
}

TEST_F(Chemin, okRefuseUnDossierInutilisableEtFaitUnDossierManquant) {
    cheminSauvegarde = "/avant/";
    utiliserRepCourant = true;
    ecrireOctets(dossier.chemin("simple"), "x");
    ASSERT_EQ(::mkfifo(dossier.chemin("tube").c_str(), 0600), 0);
    const std::string tresLong = dossier.chemin(std::string(5000, 'd'));
    for (const std::string& mauvais :
         {dossier.chemin("simple"), dossier.chemin("simple/sous"), dossier.chemin("tube"),
          std::string("/proc/self"), tresLong}) {
        fenetre->messages.clear();
        TFSChemin d(fenetre.get());
        d.show();
        d.EdChemin.setText(QString::fromStdString(mauvais));
        d.RGOption.setItemIndex(1);
        d.OK.click();
        EXPECT_TRUE(d.isVisible()) << mauvais.substr(0, 80);
        ASSERT_EQ(fenetre->messages.size(), 1u);
        const std::string message = "Le dossier '" + mauvais + "' n'est pas utilisable";
        if (mauvais == tresLong) // the message is cut
            EXPECT_EQ(fenetre->messages[0], message.substr(0, fenetre->messages[0].size()));
        else
            EXPECT_EQ(fenetre->messages[0], message);
    }
    EXPECT_EQ(cheminSauvegarde, "/avant/");
    EXPECT_TRUE(utiliserRepCourant);
    EXPECT_FALSE(fs::exists(cheminRegistre()));

    // A folder not there yet is made; an empty text is the current folder.
    fenetre->messages.clear();
    for (const std::string& bon : {dossier.chemin("neuf/scores"), std::string()}) {
        TFSChemin d(fenetre.get());
        d.show();
        d.EdChemin.setText(QString::fromStdString(bon));
        d.OK.click();
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(cheminSauvegarde, bon);
        EXPECT_EQ(registre("Chemin", "Rep"), bon);
    }
    EXPECT_TRUE(fs::is_directory(dossier.chemin("neuf/scores")));
    EXPECT_TRUE(fenetre->messages.empty());
}

TEST_F(Chemin, annulerOuEchapNeChangentRien) {
    cheminSauvegarde = "/avant/";
    utiliserRepCourant = true;
    // The two ways out must behave alike: both reject the dialog and drop the edited text and
    // option.
    const std::function<void(TFSChemin&)> fermetures[] = {
        [](TFSChemin& d) { d.Button2.click(); },
        [](TFSChemin& d) {
            // Sending the event straight to the dialog handles it before the next line runs and
            // does not depend on which window has the focus.
            QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&d, &echap);
        },
    };
    for (const auto& fermer : fermetures) {
        TFSChemin d(fenetre.get());
        d.show();
        d.EdChemin.setText("/apres/");
        d.RGOption.setItemIndex(1);
        fermer(d);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.result(), QDialog::Rejected);
    }
    EXPECT_EQ(cheminSauvegarde, "/avant/");
    EXPECT_TRUE(utiliserRepCourant);
    // The registry file must not even be created, which also rules out a write of unchanged
    // values.
    EXPECT_FALSE(fs::exists(cheminRegistre()));
}

TEST_F(Chemin, leDossierChoisiFinitParUneBarre) {
    fs::create_directory(dossier.chemin("scores"));
    // The canonical form resolves symbolic links, so the expected text does not depend on how the
    // temporary folder's path is spelled.
    const QString scores = QString::fromStdString(fs::canonical(dossier.chemin("scores")).string());
    TFSChemin d(fenetre.get());
    d.show();
    d.EdChemin.setText("tapé");
    // The answer is prepared before the click, because the text is checked as soon as the click
    // returns and the folder dialog must have been closed by then.
    quandOuvert<QFileDialog>([&](QFileDialog& f) {
        EXPECT_EQ(f.windowTitle(), "déplacez vous dans un répertoire puis validez");
        f.setDirectory(scores);
        // QFileDialog makes accept protected, while QDialog has it public. The cast gets past the
        // access check, and the virtual call still runs the file dialog's own version.
        static_cast<QDialog&>(f).accept(); // as its own button does
    });
    d.Button1.click();
    EXPECT_EQ(d.EdChemin.text(), scores + "/");
    // Cancelled, the text stays.
    d.EdChemin.setText("tapé");
    quandOuvert<QFileDialog>([](QFileDialog& f) { f.reject(); });
    d.Button1.click();
    EXPECT_EQ(d.EdChemin.text(), "tapé");
    EXPECT_TRUE(fs::is_empty(dossier.chemin("scores")));             // no file made by the choice
    EXPECT_EQ(cheminSauvegarde, dossier.chemin("donnees/mozalik/")); // nothing stored before OK
}

// One call to note a record goes through the whole chain: the write fails, the window asks for a
// folder, OK stores it, and the file is written there before the call returns.
TEST_F(Chemin, unRecordQuiNePeutEtreEcritDemandeUnDossierPuisSyEcrit) {
    PeauMiniature peau(dossier.chemin());
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
    fenetre->messages.clear();
    // Neither the current directory nor the save folder: the folder lies under a plain file.
    ecrireOctets(dossier.chemin("simple"), "x");
    utiliserRepCourant = false;
    // A path below a plain file can be neither opened nor created, so the save fails whatever
    // rights the test runs with.
    cheminSauvegarde = dossier.chemin("simple/");
    fs::create_directory(dossier.chemin("scores"));
    const std::string tape = dossier.chemin("scores"); // without its final '/'
    int ouvertures = 0;
    quandOuvert<TFSChemin>([&](TFSChemin& d) {
        ++ouvertures;
        EXPECT_EQ(d.EdChemin.text().toStdString(), dossier.chemin("simple/"));
        d.EdChemin.setText(QString::fromStdString(tape));
        d.RGOption.setItemIndex(1);
        d.OK.click();
    });
    // Player 0 is given the human level before the record is noted.
    partie.joueurs.niveaux[0] = niveauHumain;
    partie.tablesRecords.noterRecordCoup(50, "MOT");
    // A single opening shows that the write to the new folder succeeded without asking again.
    EXPECT_EQ(ouvertures, 1);
    EXPECT_TRUE(fenetre->messages.empty());
    // The file lands inside the folder although the typed path has no final '/'; the registry
    // still keeps the path as typed.
    EXPECT_EQ(nomsDuDossier(tape), std::vector<std::string>{"pb.bst"});
    EXPECT_EQ(registre("Chemin", "Rep"), tape);
}

} // namespace
