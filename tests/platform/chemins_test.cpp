/*
 * Exercises the path helpers against real folders and tables of cases. Lookup is tried on a
 * temporary tree holding names that differ only by case, so the expected string shows which file
 * was picked. The name tests are pure string checks that touch no disk. The directory tests set
 * environment variables first, because the data folder is worked out from them and created by the
 * call itself.
 */
#include "platform/chemins.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <filesystem>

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

TEST(Chemins, repertoireDesDonneesCreeAuBesoin) {
    DossierTemporaire dossier;
    // HOME points into the temporary folder, so the fallback used without XDG_DATA_HOME is created
    // there.
    VariableEnvironnement maison("HOME", dossier.chemin("maison"));
    {
        VariableEnvironnement donnees("XDG_DATA_HOME", std::nullopt);
        EXPECT_EQ(repertoireDonnees(), dossier.chemin("maison/.local/share/mozalik/"));
    }
    VariableEnvironnement donnees("XDG_DATA_HOME", dossier.chemin("donnees"));
    EXPECT_EQ(repertoireDonnees(), dossier.chemin("donnees/mozalik/"));
    EXPECT_TRUE(fs::is_directory(dossier.chemin("donnees/mozalik")));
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
