#include "platform/ecriture.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Waits for a child process; true when it exited with status 0.
bool filsReussi(pid_t fils) {
    int etat = 0;
    return ::waitpid(fils, &etat, 0) == fils && WIFEXITED(etat) && WEXITSTATUS(etat) == 0;
}

} // namespace

TEST(Ecriture, lesTemporairesDUneEcritureTueeSontSupprimesALaSuivante) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("pb.bst");
    // Left by killed writes of this file; then names that are not such files.
    for (const char* nom : {"pb.bst.~a1B2c3", "pb.bst.~zzzzzz", "pb.bst.~abc12", "pb.bst.~abc1234",
                            "pb.bst.backup", "pb.bst.~ab-c12", "autre.~abc123", "xpb.bst.~abc123"})
        ecrireOctets(dossier.chemin(nom), "reste");
    ASSERT_TRUE(remplacerFichier(chemin, "neuf"));
    EXPECT_EQ(
        nomsDuDossier(dossier.chemin()),
        (std::vector<std::string>{"autre.~abc123", "pb.bst", "pb.bst.backup", "pb.bst.~ab-c12",
                                  "pb.bst.~abc12", "pb.bst.~abc1234", "xpb.bst.~abc123"}));
    EXPECT_EQ(lireOctets(chemin), "neuf");
}

TEST(Ecriture, laPhaseDEcritureDUnAutreProcessusEstAttendueEtGardee) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("mozalik.ini");
    const std::string temporaire = dossier.chemin("mozalik.ini.~Autre1");
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    const pid_t fils = ::fork();
    if (fils == 0) {
        // Another instance in the middle of its write: its temporary file is there, under the
        // lock, until it renames it.
        const VerrouEcriture verrou(chemin);
        ecrireOctets(temporaire, "autre");
        [[maybe_unused]] const auto n = ::write(tube[1], "x", 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::_exit(verrou.tenu() && ::rename(temporaire.c_str(), chemin.c_str()) == 0 ? 0 : 1);
    }
    char octet;
    ASSERT_EQ(::read(tube[0], &octet, 1), 1);
    EXPECT_TRUE(remplacerFichier(chemin, "celui-ci"));
    EXPECT_TRUE(filsReussi(fils));
    EXPECT_EQ(lireOctets(chemin), "celui-ci"); // written after the other one's
    EXPECT_EQ(nomsDuDossier(dossier.chemin()), std::vector<std::string>{"mozalik.ini"});
    ::close(tube[0]);
    ::close(tube[1]);
}

TEST(Ecriture, unLienSymboliqueEstSuiviJusquASaCible) {
    DossierTemporaire dossier;
    fs::create_directories(dossier.chemin("ailleurs"));
    fs::create_directories(dossier.chemin("config"));
    const std::string cible = dossier.chemin("ailleurs/mozalik.ini");
    ecrireOctets(cible, "ancien");
    // A link to a link to the file, relative.
    fs::create_symlink("../ailleurs/mozalik.ini", dossier.chemin("config/relais.ini"));
    fs::create_symlink("relais.ini", dossier.chemin("config/mozalik.ini"));
    ASSERT_TRUE(remplacerFichier(dossier.chemin("config/mozalik.ini"), "nouveau"));
    EXPECT_TRUE(fs::is_symlink(dossier.chemin("config/mozalik.ini")));
    EXPECT_TRUE(fs::is_symlink(dossier.chemin("config/relais.ini")));
    EXPECT_EQ(lireOctets(cible), "nouveau");
    EXPECT_EQ(nomsDuDossier(dossier.chemin("ailleurs")), std::vector<std::string>{"mozalik.ini"});
    // A link to a file not made yet makes it.
    fs::create_symlink("../ailleurs/neuf.ini", dossier.chemin("config/neuf.ini"));
    ASSERT_TRUE(remplacerFichier(dossier.chemin("config/neuf.ini"), "n"));
    EXPECT_TRUE(fs::is_symlink(dossier.chemin("config/neuf.ini")));
    EXPECT_EQ(lireOctets(dossier.chemin("ailleurs/neuf.ini")), "n");
}

TEST(Ecriture, dossierUtilisableSeulementSIlPeutRecevoirUnFichier) {
    DossierTemporaire dossier;
    fs::create_directory(dossier.chemin("la"));
    ecrireOctets(dossier.chemin("simple"), "x");
    ASSERT_EQ(::mkfifo(dossier.chemin("tube").c_str(), 0600), 0);
    const struct {
        std::string chemin;
        bool utilisable;
    } cas[] = {
        {"", true}, // the current directory
        {dossier.chemin("la"), true},
        {dossier.chemin("la/"), true},
        {dossier.chemin("neuf/sous"), true}, // made
        {dossier.chemin("simple"), false},
        {dossier.chemin("simple/sous"), false},
        {dossier.chemin("tube"), false},
        {"/proc/self", false},
        {dossier.chemin(std::string(5000, 'd')), false},
    };
    for (const auto& c : cas)
        EXPECT_EQ(dossierUtilisable(c.chemin), c.utilisable) << c.chemin.substr(0, 80);
    EXPECT_TRUE(fs::is_directory(dossier.chemin("neuf/sous")));
    // The try leaves nothing behind.
    EXPECT_TRUE(fs::is_empty(dossier.chemin("la")));
    EXPECT_TRUE(fs::is_empty(dossier.chemin("neuf/sous")));
    if (::geteuid() != 0) { // root writes in any folder
        fs::permissions(dossier.chemin("la"), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(dossierUtilisable(dossier.chemin("la")));
        fs::permissions(dossier.chemin("la"), fs::perms::owner_all);
    }
}
