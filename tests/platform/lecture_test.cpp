#include "platform/lecture.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Runs lecture in a child process that a hang kills after a few seconds; its result, or
// nullopt when it hung.
std::optional<Lecture> lectureEnTempsLimite(const std::string& chemin, std::size_t tailleMax,
                                            std::size_t* octetsLus = nullptr) {
    int tube[2];
    if (::pipe(tube) != 0)
        return std::nullopt;
    const pid_t fils = ::fork();
    if (fils == 0) {
        ::alarm(5);
        std::string octets;
        const int resultat[2] = {static_cast<int>(lireFichier(chemin, octets, tailleMax)),
                                 static_cast<int>(std::min<std::size_t>(octets.size(), 1 << 30))};
        [[maybe_unused]] const auto n = ::write(tube[1], resultat, sizeof resultat);
        ::_exit(0);
    }
    ::close(tube[1]);
    int resultat[2] = {-1, -1};
    const bool lu = ::read(tube[0], resultat, sizeof resultat) == sizeof resultat;
    ::close(tube[0]);
    int etat = 0;
    ::waitpid(fils, &etat, 0);
    if (!lu || !WIFEXITED(etat))
        return std::nullopt;
    if (octetsLus)
        *octetsLus = static_cast<std::size_t>(resultat[1]);
    return static_cast<Lecture>(resultat[0]);
}

} // namespace

TEST(Lecture, unFichierSpecialEstRefuseCommeTelSansAttendre) {
    DossierTemporaire dossier;
    const std::string fifo = dossier.chemin("tube");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(dossier.chemin("dossier"));
    ecrireOctets(dossier.chemin("vide"), "");
    const struct {
        std::string chemin;
        Lecture attendue;
    } cas[] = {
        {fifo, Lecture::pasOrdinaire}, // no writer: opening it would wait for ever
        {"/dev/zero", Lecture::pasOrdinaire},
        {dossier.chemin("dossier"), Lecture::pasOrdinaire},
        {dossier.chemin("absent"), Lecture::absent},
        {dossier.chemin("absent/sous"), Lecture::absent},
        // Regular files of the system's that state a size of 0 whatever they hold: one
        // answers for the whole address space.
        {"/proc/self/pagemap", Lecture::pasOrdinaire},
        {"/proc/self/status", Lecture::pasOrdinaire},
        {dossier.chemin("vide"), Lecture::lu},
    };
    for (const auto& c : cas) {
        std::size_t octets = 99;
        EXPECT_EQ(lectureEnTempsLimite(c.chemin, tailleMaxTexte, &octets), c.attendue) << c.chemin;
        EXPECT_EQ(verifierFichier(c.chemin, tailleMaxTexte), c.attendue) << c.chemin;
        if (c.attendue == Lecture::lu) {
            EXPECT_EQ(octets, 0u) << c.chemin;
        }
    }
    EXPECT_EQ(ouvrirFichierOrdinaire(fifo, tailleMaxTexte), -1);
    EXPECT_EQ(ouvrirFichierOrdinaire("/proc/self/pagemap", tailleMaxTexte), -1);
}

TEST(Lecture, unFichierPlusGrandQueSaSorteEstRefuse) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("f");
    ecrireOctets(chemin, "0123456789");
    std::string octets = "avant:";
    EXPECT_EQ(lireFichier(chemin, octets, 10), Lecture::lu);
    EXPECT_EQ(octets, "avant:0123456789");
    EXPECT_EQ(lireFichier(chemin, octets, 9), Lecture::illisible);
    EXPECT_EQ(verifierFichier(chemin, 9), Lecture::illisible);
    EXPECT_EQ(octets, "avant:0123456789");
    EXPECT_EQ(ouvrirFichierOrdinaire(chemin, 9), -1);
    // A sparse file of 20 GB is refused by its size, without being read.
    fs::resize_file(chemin, std::uintmax_t{20} << 30);
    EXPECT_EQ(lectureEnTempsLimite(chemin, tailleMaxImage), Lecture::illisible);
}
