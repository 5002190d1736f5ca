#include "platform/chemins.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

TEST(Chemins, resoudreCheminTrouveLeFichierMalgreLaCasseEtLesBarres) {
    DossierTemporaire dossier;
    const std::string base = dossier.chemin("jeu");
    for (const char* nom : {"Peaux/Bois/Fond.BMP", "Peaux/Bois/a.txt", "Peaux/Bois/A.txt",
                            "Peaux/Bois/B.txt", "Peaux/Bois/b.TXT"})
        ecrireOctets(base + "/" + nom, "");
    struct Cas {
        std::string chemin;
        std::string base;
        std::string attendu;
    };
    // An absolute path ignores the base, and a base ending in a slash adds no second one. When
    // nothing matches, the path comes back as asked, with only its backslashes turned into
    // slashes.
    const Cas cas[] = {
        {"Peaux/Bois/Fond.BMP", base, base + "/Peaux/Bois/Fond.BMP"},
        {"peaux\\BOIS\\fond.bmp", base, base + "/Peaux/Bois/Fond.BMP"},
        {"peaux\\bois\\fond.bmp", base + "/", base + "/Peaux/Bois/Fond.BMP"},
        {base + "/PEAUX/bois/FOND.bmp", "/ailleurs", base + "/Peaux/Bois/Fond.BMP"},
        {"Peaux/Bois/A.txt", base, base + "/Peaux/Bois/A.txt"}, // the exact name first
        {"peaux/bois/a.txt", base, base + "/Peaux/Bois/a.txt"},
        {"peaux/bois/B.TXT", base, base + "/Peaux/Bois/B.txt"}, // first in name order
        {"peaux\\bois\\absent.bmp", base, base + "/peaux/bois/absent.bmp"},
        {"", base, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(resoudreChemin(c.chemin, c.base), c.attendu) << c.chemin;

    // The working directory belongs to the whole process, so it is put back for the tests that
    // follow. The checks in between are EXPECT, which do not leave the function early.
    const std::string courant = repertoireCourant();
    fs::current_path(base);
    EXPECT_EQ(resoudreChemin("PEAUX\\bois\\fond.bmp"), "Peaux/Bois/Fond.BMP");
    // The lookup must leave the working directory alone. The base is made canonical because the
    // temporary folder may be reached through a link.
    EXPECT_EQ(repertoireCourant(), fs::canonical(base).string());
    fs::current_path(courant);
}

TEST(Chemins, seulUnNomSimpleNommeUnFichierAEcrire) {
    // Three dots are an ordinary name, unlike one or two. A backslash counts as a separator even
    // here, where the system would accept it in a name.
    const std::pair<const char*, bool> cas[] = {
        {"partie.mz2", true}, {"...", true},        {".cache", true},     {"", false},
        {".", false},         {"..", false},        {"../x.ini", false},  {"a/b", false},
        {"/etc/x", false},    {"..\\x.ini", false}, {"dossier\\", false},
    };
    for (const auto& [nom, attendu] : cas)
        EXPECT_EQ(estNomSimple(nom), attendu) << nom;
}

TEST(Chemins, unNomDansUnDossierTapeAvecOuSansBarreFinale) {
    const std::pair<const char*, const char*> cas[] = {
        {"/jeux/scores", "/jeux/scores/pb.bst"},
        {"/jeux/scores/", "/jeux/scores/pb.bst"},
        {"/jeux/scores//", "/jeux/scores/pb.bst"},
        {"scores", "scores/pb.bst"},
        {"/", "/pb.bst"},
        {"", "pb.bst"},
    };
    for (const auto& [dossier, attendu] : cas)
        EXPECT_EQ(dansDossier(dossier, "pb.bst"), attendu) << dossier;
}

TEST(Chemins, repertoireDesDonneesFaitSeulementPourYEcrire) {
    DossierTemporaire dossier;
    VariableEnvironnement maison("HOME", dossier.chemin("maison"));
    {
        VariableEnvironnement donnees("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(repertoireDonnees(), dossier.chemin("maison/.local/share/mozalik/"));
    }
    VariableEnvironnement donnees("XDG_DATA_HOME", dossier.chemin("donnees"));
    EXPECT_EQ(repertoireDonnees(), dossier.chemin("donnees/mozalik/"));
    EXPECT_FALSE(fs::exists(dossier.chemin("donnees")));
    // Another folder is not made.
    assurerDossierDonnees(dossier.chemin("ailleurs/"));
    EXPECT_FALSE(fs::exists(dossier.chemin("ailleurs")));
    for (const char* nom : {"donnees/mozalik", "donnees/mozalik/"}) {
        fs::remove_all(dossier.chemin("donnees"));
        assurerDossierDonnees(dossier.chemin(nom));
        EXPECT_TRUE(fs::is_directory(dossier.chemin("donnees/mozalik"))) << nom;
    }
}

TEST(Chemins, repertoireTemporairePropreAuProcessus) {
    const std::string temporaire = repertoireTemporaire();
    ASSERT_EQ(temporaire.back(), '/');
    EXPECT_EQ(repertoireTemporaire(), temporaire);
    EXPECT_EQ(fs::status(temporaire).permissions(), fs::perms::owner_all);
    // The path ends in a slash, so the first parent_path only removes that slash and the second
    // one goes up a folder.
    EXPECT_EQ(fs::path(temporaire).parent_path().parent_path(), fs::temp_directory_path());
}

namespace {

// A child process that makes its private folder; it ends (without its clean-up, as when killed)
// once a byte comes on fin. Returns its pid once the folder is made.
pid_t processusAvecDossierPrive(int fin) {
    int pret[2];
    if (::pipe(pret) != 0)
        return -1;
    const pid_t fils = ::fork();
    if (fils == 0) {
        const DossierPrive dossier;
        [[maybe_unused]] const auto n = ::write(pret[1], "x", 1);
        char octet;
        [[maybe_unused]] const auto m = ::read(fin, &octet, 1);
        ::_exit(0);
    }
    char octet;
    const bool fait = ::read(pret[0], &octet, 1) == 1;
    ::close(pret[0]);
    ::close(pret[1]);
    return fait ? fils : -1;
}

} // namespace

TEST(Chemins, auDemarrageLesDossiersPrivesDesProcessusFinisSontSupprimes) {
    DossierTemporaire dossier;
    VariableEnvironnement temporaire("TMPDIR", dossier.chemin("tmp"));
    fs::create_directory(dossier.chemin("tmp"));
    int fin[2];
    ASSERT_EQ(::pipe(fin), 0);
    // One process ended, one still running.
    const pid_t fini = processusAvecDossierPrive(fin[0]);
    ASSERT_GT(fini, 0);
    [[maybe_unused]] const auto n = ::write(fin[1], "x", 1);
    ASSERT_EQ(::waitpid(fini, nullptr, 0), fini);
    const std::vector<std::string> laisses = nomsDuDossier(dossier.chemin("tmp"));
    ASSERT_EQ(laisses.size(), 1u);
    EXPECT_EQ(lireOctets(dossier.chemin("tmp/" + laisses[0] + "/proprietaire")),
              std::to_string(fini) + "\n");
    const pid_t vivant = processusAvecDossierPrive(fin[0]);
    ASSERT_GT(vivant, 0);
    std::vector<std::string> restent = nomsDuDossier(dossier.chemin("tmp"));
    std::erase(restent, laisses[0]);
    ASSERT_EQ(restent.size(), 1u);
    // Folders of that name that tell no owner (another program's, an older one's) and a file.
    fs::create_directory(dossier.chemin("tmp/mozalik-abc123"));
    ecrireOctets(dossier.chemin("tmp/mozalik-Fic456"), "x");
    ecrireOctets(dossier.chemin("tmp/mozalik-test-abc123/proprietaire"), "1\n");
    restent.insert(restent.end(), {"mozalik-Fic456", "mozalik-abc123", "mozalik-test-abc123"});
    std::sort(restent.begin(), restent.end());

    supprimerDossiersPrivesAbandonnes();
    EXPECT_EQ(nomsDuDossier(dossier.chemin("tmp")), restent);
    // Once the other ends too, its folder goes at the next start.
    [[maybe_unused]] const auto m = ::write(fin[1], "x", 1);
    ASSERT_EQ(::waitpid(vivant, nullptr, 0), vivant);
    supprimerDossiersPrivesAbandonnes();
    EXPECT_EQ(
        nomsDuDossier(dossier.chemin("tmp")),
        (std::vector<std::string>{"mozalik-Fic456", "mozalik-abc123", "mozalik-test-abc123"}));
    ::close(fin[0]);
    ::close(fin[1]);
}
