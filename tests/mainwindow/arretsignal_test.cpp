// The real program ended from outside: SIGTERM, SIGHUP and SIGINT end it cleanly and at once,
// also while a box is open, its private folder (a skin archive's images) removed; its start
// removes the private folders that ended processes left.

#include "peautest.h"
#include "support/fichierstest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Whether the condition holds within a few seconds.
bool attendre(const std::function<bool()>& condition) {
    for (int k = 0; k < 300; ++k) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

// The archive skin, its letter background missing from the archive: its message shows while
// the buttons' images, taken out first, lie in the private folder.
std::string peauAvecBoite(const DossierTemporaire& dossier) {
    std::string texte = lireOctets(dossierDonnees() + "mozalik640_480_zip.peau");
    const std::string cle = "FdsLet=";
    const auto debut = texte.find(cle);
    const auto fin = texte.find('\n', debut);
    texte.replace(debut, fin - debut, cle + "absent.bmp\r");
    ecrireOctets(dossier.chemin("boite.peau"), texte);
    return dossier.chemin("boite.peau");
}

} // namespace

TEST(ArretSignal, leProgrammeSeFermeAussitotMemeSousUneBoiteEtEffaceSonDossierPrive) {
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        for (const bool boite : {false, true}) {
            SCOPED_TRACE(std::to_string(signal) + (boite ? " with a box open" : ""));
            DossierTemporaire dossier;
            // Left by a process killed before its clean-up, and a folder that tells no owner.
            ecrireOctets(dossier.chemin("tmp/mozalik-ab12CD/proprietaire"), "1\n");
            fs::create_directories(dossier.chemin("tmp/mozalik-zz99ZZ"));
            // The last skin has an archive: its buttons' images are extracted at start-up.
            const std::string peau =
                boite ? peauAvecBoite(dossier) : dossierDonnees() + "mozalik640_480_zip.peau";
            ecrireOctets(dossier.chemin("config/mozalik/mozalik.ini"),
                         "[PeauSC]\r\nDerniere=" + peau + "\r\n");
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("QT_QPA_PLATFORM", "offscreen");
            env.insert("XDG_CONFIG_HOME", QString::fromStdString(dossier.chemin("config")));
            env.insert("XDG_DATA_HOME", QString::fromStdString(dossier.chemin("donnees")));
            env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dossier.chemin("")));
            env.insert("TMPDIR", QString::fromStdString(dossier.chemin("tmp")));
            env.insert("MOZALIK_JOURNAL", QString::fromStdString(dossier.chemin("boites.txt")));
            QProcess programme;
            programme.setProcessEnvironment(env);
            programme.setWorkingDirectory(QString::fromStdString(dossierDonnees()));
            programme.start(MOZALIK_PROGRAMME, QStringList());
            ASSERT_TRUE(programme.waitForStarted());
            // The abandoned folder gone, the program's own made.
            ASSERT_TRUE(attendre([&] {
                const auto noms = nomsDuDossier(dossier.chemin("tmp"));
                return noms.size() == 2 && noms.front() != "mozalik-ab12CD";
            }));
            if (boite) {
                ASSERT_TRUE(attendre([&] {
                    return lireOctets(dossier.chemin("boites.txt")).find("absent.bmp") !=
                           std::string::npos;
                }));
            }
            ::kill(static_cast<pid_t>(programme.processId()), signal);
            ASSERT_TRUE(programme.waitForFinished(10000));
            EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(programme.exitCode(), 0);
            EXPECT_EQ(nomsDuDossier(dossier.chemin("tmp")),
                      std::vector<std::string>{"mozalik-zz99ZZ"});
            // No box shown after the signal.
            const std::string boites = lireOctets(dossier.chemin("boites.txt"));
            EXPECT_EQ(std::count(boites.begin(), boites.end(), '\n'), boite ? 1 : 0) << boites;
        }
    }
}
