// The real program ended from outside: SIGTERM and SIGHUP close its window and end it cleanly,
// its private folder (a skin archive's images) removed.

#include "peautest.h"
#include "support/fichierstest.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Whether something appears under the folder within a few seconds.
bool attendreContenu(const std::string& dossier) {
    for (int k = 0; k < 300; ++k) {
        if (!fs::is_empty(dossier))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

} // namespace

TEST(ArretSignal, leProgrammeSeFermeProprementEtEffaceSonDossierPrive) {
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        DossierTemporaire dossier;
        fs::create_directories(dossier.chemin("tmp"));
        // The last skin has an archive: its buttons' images are extracted at start-up.
        ecrireOctets(dossier.chemin("config/mozalik/mozalik.ini"),
                     "[PeauSC]\r\nDerniere=" + dossierDonnees() + "mozalik640_480_zip.peau\r\n");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_CONFIG_HOME", QString::fromStdString(dossier.chemin("config")));
        env.insert("XDG_DATA_HOME", QString::fromStdString(dossier.chemin("donnees")));
        env.insert("XDG_RUNTIME_DIR", QString::fromStdString(dossier.chemin("")));
        env.insert("TMPDIR", QString::fromStdString(dossier.chemin("tmp")));
        QProcess programme;
        programme.setProcessEnvironment(env);
        programme.setWorkingDirectory(QString::fromStdString(dossierDonnees()));
        programme.start(MOZALIK_PROGRAMME, QStringList());
        ASSERT_TRUE(programme.waitForStarted());
        ASSERT_TRUE(attendreContenu(dossier.chemin("tmp")));
        ::kill(static_cast<pid_t>(programme.processId()), signal);
        ASSERT_TRUE(programme.waitForFinished(30000));
        EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programme.exitCode(), 0);
        EXPECT_TRUE(fs::is_empty(dossier.chemin("tmp")));
    }
}
