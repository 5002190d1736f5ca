/*
 * Pins down how an INI file is read, changed and saved, by comparing exact bytes on disk with the
 * UTF-8 values handed back. Reading is tried on one deliberately irregular text, looked up through
 * tables of cases. Writing is immediate by default: each call replaces the file through a
 * temporary one, and throws when it cannot. In deferred mode changes stay in the object until
 * sauver is called. Most writing tests open a second reader on the same path, to tell what is on
 * disk from what the first object holds in memory.
 */
#include "platform/fichierini.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Windows-1252 on disk, CR LF and LF mixed.
const char* const fichierDeLecture = "; en-t\xEAte\r\n"
                                     "avant=hors section\r\n"
                                     "[Peau]\r\n"
                                     "  Nom  =  Bois clair  \r\n"
                                     "CLE=premi\xE8re\n"
                                     "cle=seconde\r\n"
                                     "Guillemets=\"  entre doubles  \"\r\n"
                                     "Apostrophes='simples'\n"
                                     "Melange=\"ouvert'\r\n"
                                     "Seul=\"\r\n"
                                     "Egal=a=b\r\n"
                                     "sans egal\r\n"
                                     "; Commentee=oui\r\n"
                                     "Vide=\r\n"
                                     "[peau]\r\n"
                                     "Nom=deuxi\xE8me section\r\n"
                                     "Autre=1\r\n"
                                     "[ Espaces ]\n"
                                     "x = 1\n"
                                     "[Vide]\n";

// The order of a directory iteration is unspecified, so callers compare a single name or just the
// number of entries.
std::vector<std::string> fichiersDe(const std::string& dossier) {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(dossier))
        noms.push_back(entree.path().filename().string());
    return noms;
}

} // namespace

TEST(FichierIni, reglesDeLecture) {
    DossierTemporaire dossier;
    ecrireOctets(dossier.chemin("peau.ini"), fichierDeLecture);
    const FichierIni ini(dossier.chemin("peau.ini"));
    struct Cas {
        const char* section;
        const char* cle;
        const char* attendu;
    };
    // The default given here is a word absent from the file, which tells a missing key from an
    // empty one: Vide gives an empty string, Absente gives the default. A line without an equals
    // sign and a commented line define no key.
    const Cas cas[] = {
        {"peau", "nom", "Bois clair"}, // case and blanks
        {"PEAU", "Cle", "première"},   // the first key wins; Windows-1252 decoded
        {"Peau", "Guillemets", "  entre doubles  "},
        {"Peau", "Apostrophes", "simples"},
        {"Peau", "Melange", "\"ouvert'"}, // quotes that do not match stay
        {"Peau", "Seul", "\""},
        {"Peau", "Egal", "a=b"},
        {"Peau", "sans egal", "défaut"},
        {"Peau", "Commentee", "défaut"},
        {"Peau", "; Commentee", "défaut"},
        {"Peau", "Vide", ""},
        {"Peau", "Absente", "défaut"},
        {"Peau", "Autre", "défaut"}, // only in the second section of the name
        {"Absente", "Nom", "défaut"},
        {"", "avant", "défaut"}, // before any section
        {"espaces", "X", "1"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(ini.lireChaine(c.section, c.cle, "défaut"), c.attendu)
            << c.section << "/" << c.cle;
}

TEST(FichierIni, sectionsEtLeursCles) {
    DossierTemporaire dossier;
    ecrireOctets(dossier.chemin("peau.ini"), fichierDeLecture);
    const FichierIni ini(dossier.chemin("peau.ini"));
    // Names come back in file order with the spelling of the file. The repeated cle is listed
    // once, under its first spelling, and the keys of the second [peau] section are not merged in.
    EXPECT_EQ(ini.lireSection("PEAU"),
              (std::vector<std::string>{"Nom", "CLE", "Guillemets", "Apostrophes", "Melange",
                                        "Seul", "Egal", "Vide"}));
    EXPECT_TRUE(ini.sectionExiste("espaces"));
    // A header with no key under it still makes a section, so an empty list alone does not mean
    // that the section is missing.
    EXPECT_TRUE(ini.sectionExiste("vide"));
    EXPECT_TRUE(ini.lireSection("Vide").empty());
    EXPECT_FALSE(ini.sectionExiste("Absente"));
    EXPECT_TRUE(ini.lireSection("Absente").empty());
}

TEST(FichierIni, unFichierAbsentDonneLesValeursParDefaut) {
    DossierTemporaire dossier;
    ecrireOctets(dossier.chemin("fichier"), "");
    // The second path goes through a regular file as if it were a folder, so opening it fails for
    // another reason than a missing name. Both must give the defaults without throwing.
    for (const std::string& chemin :
         {dossier.chemin("absent.ini"), dossier.chemin("fichier/x.ini")}) {
        const FichierIni ini(chemin);
        EXPECT_EQ(ini.lireChaine("S", "c", "rien"), "rien");
        EXPECT_EQ(ini.lireEntier("S", "c", 7), 7);
        EXPECT_FALSE(ini.sectionExiste("S"));
    }
}

TEST(FichierIni, lireEntierPrendLeTexteDecimal) {
    struct Cas {
        const char* valeur;
        int attendu;
    };
    // The whole text must be a decimal number, after blanks and matching quotes are removed: " 42
    // " gives 42, but "12abc" gives the default and not 12. The last value does not fit in an int
    // and gives the default as well.
    const Cas cas[] = {{"12", 12},  {"-7", -7},    {"+3", 3},    {" 42 ", 42},       {"'5'", 5},
                       {"0", 0},    {"12abc", -1}, {"abc", -1},  {"", -1},           {"-", -1},
                       {"+-3", -1}, {"1 2", -1},   {"0x10", -1}, {"99999999999", -1}};
    DossierTemporaire dossier;
    std::string texte = "[N]\r\n";
    // The position in the table serves as the key name, c0, c1 and so on, so the reading loop
    // below finds each value again.
    for (size_t k = 0; k < std::size(cas); ++k)
        texte += "c" + std::to_string(k) + "=" + cas[k].valeur + "\r\n";
    ecrireOctets(dossier.chemin("n.ini"), texte);
    const FichierIni ini(dossier.chemin("n.ini"));
    for (size_t k = 0; k < std::size(cas); ++k)
        EXPECT_EQ(ini.lireEntier("N", "c" + std::to_string(k), -1), cas[k].attendu)
            << cas[k].valeur;
}

TEST(FichierIni, uneValeurEstCoupeeA1023Caracteres) {
    DossierTemporaire dossier;
    // The limit counts characters, not UTF-8 bytes. The file holds 1100 one-byte letters; 1023 of
    // them are kept, which makes 2046 bytes once decoded, since é takes two.
    ecrireOctets(dossier.chemin("long.ini"), "[L]\r\nc=" + std::string(1100, '\xE9') + "\r\n");
    std::string attendu;
    for (int k = 0; k < 1023; ++k)
        attendu += "é";
    EXPECT_EQ(FichierIni(dossier.chemin("long.ini")).lireChaine("L", "c", ""), attendu);
}

TEST(FichierIni, ecrireGardeLeResteDuFichierEnPlace) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("partie.mz2");
    // The text starts with bare LF endings, and the first write turns them all into CR LF.
    ecrireOctets(chemin, "; r\xE9glages\n"
                         "[Un]\n"
                         "A=1\n"
                         "; note sur B\n"
                         "B=2\n"
                         "\n"
                         "; fin de Un\n"
                         "[Deux]\n"
                         "C=3\n");
    FichierIni ini(chemin);
    // The lookup ignores case, but the replaced line takes the caller's spelling of the key: B=2
    // becomes b=vingt, in the same place under its comment. The header stays [Un].
    ini.ecrireChaine("un", "b", "vingt");
    EXPECT_EQ(FichierIni(chemin).lireChaine("Un", "B", ""), "vingt"); // on disk at once
    // A new key goes right after the last key of its section, so the blank line and the comment
    // that end the section stay below it.
    ini.ecrireChaine("Un", "D", "4");
    // A section that does not exist yet is added at the end of the file.
    ini.ecrireEntier("Trois", "E", -5);
    ini.ecrireChaine("Deux", "C", "élève « ça »");
    // In the expected bytes the letter a is written \x61, because a plain a after \xE7 would be
    // taken as part of the escape.
    EXPECT_EQ(lireOctets(chemin), "; r\xE9glages\r\n"
                                  "[Un]\r\n"
                                  "A=1\r\n"
                                  "; note sur B\r\n"
                                  "b=vingt\r\n"
                                  "D=4\r\n"
                                  "\r\n"
                                  "; fin de Un\r\n"
                                  "[Deux]\r\n"
                                  "C=\xE9l\xE8ve \xAB \xE7\x61 \xBB\r\n"
                                  "[Trois]\r\n"
                                  "E=-5\r\n");
    const FichierIni relu(chemin);
    EXPECT_EQ(relu.lireChaine("deux", "c", ""), "élève « ça »");
    EXPECT_EQ(relu.lireEntier("trois", "e", 0), -5);
    // The object that wrote gives the same answer from memory as a fresh reader does from disk.
    EXPECT_EQ(ini.lireChaine("deux", "c", ""), "élève « ça »");
}

TEST(FichierIni, ecrirePasseParUnFichierTemporaireEtGardeLesDroits) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("r.ini");
    // The mode set next, 0640, is neither the 0600 of a private temporary file nor the usual 0644
    // of a new one, so finding it afterwards shows that it was carried over.
    ecrireOctets(chemin, "[S]\r\nc=1\r\n");
    ::chmod(chemin.c_str(), 0640);
    FichierIni(chemin).ecrireChaine("S", "c", "2");
    // The temporary file must be gone once the write returns.
    EXPECT_EQ(fichiersDe(dossier.chemin()), std::vector<std::string>{"r.ini"});
    EXPECT_EQ(fs::status(chemin).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(lireOctets(chemin), "[S]\r\nc=2\r\n");
}

TEST(FichierIni, unSautDeLigneEcritNeCreeNiCleNiSection) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("r.ini");
    FichierIni ini(chemin);
    // Each control character becomes one space, so CR LF gives two and the tab and the final \x7F
    // one each. Otherwise the text after the line break would be read back as a [General] section
    // with a key of its own.
    ini.ecrireChaine("PeauSC", "Derniere", "a.peau\r\n[General]\nlangue=xx\tfin\x7F");
    ini.ecrireChaine("Sec\ntion", "c\rle", "v");
    EXPECT_EQ(lireOctets(chemin), "[PeauSC]\r\nDerniere=a.peau  [General] langue=xx fin \r\n"
                                  "[Sec tion]\r\nc le=v\r\n");
    const FichierIni relu(chemin);
    EXPECT_FALSE(relu.sectionExiste("General"));
    // The line on disk ends with a space that reading trims. The writer must return the trimmed
    // value too, or its answer would change once the file is reopened.
    EXPECT_EQ(relu.lireChaine("PeauSC", "Derniere", ""), ini.lireChaine("PeauSC", "Derniere", ""));
    EXPECT_EQ(relu.lireChaine("Sec tion", "c le", ""), "v");
}

TEST(FichierIni, uneValeurStableSeRelitTelleQuelleAChaqueEcriture) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("r.ini");
    const struct {
        // The zero bytes are added as a separate string because a plain literal would stop at the
        // first one. Control characters turn into spaces, which are then trimmed from the ends.
        std::string valeur, stable;
    } cas[] = {
        {"/peaux/ess\x01" + std::string(6, '\0') + "\x0F", "/peaux/ess"},
        {"\x01\"ab\"", "ab"},
        {"\"\"ab\"\"", "ab"},
        {"x\ny", "x y"},
        {"  simple ", "simple"},
    };
    for (const auto& c : cas) {
        // A stable value is one that a write followed by a read gives back unchanged. The cases
        // share one file, so each also overwrites the value of the one before.
        const std::string stable = FichierIni::valeurStable(c.valeur);
        EXPECT_EQ(stable, c.stable);
        FichierIni(chemin).ecrireChaine("S", "c", stable);
        EXPECT_EQ(FichierIni(chemin).lireChaine("S", "c", "-"), stable);
    }
}

TEST(FichierIni, ecrituresDiffereesPourUnFichierDeMilliersDeCles) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("grand.mz2");
    FichierIni ini(chemin, FichierIni::Ecriture::differee);
    for (int k = 1; k <= 3000; ++k)
        ini.ecrireEntier("Recap", std::to_string(k), k * 2);
    ini.ecrireChaine("General", "Version", "27");
    // Nothing reaches the disk before sauver, yet the next line already reads the pending value
    // from memory: key 1500 holds 1500 * 2 = 3000.
    EXPECT_FALSE(fs::exists(chemin));
    EXPECT_EQ(ini.lireEntier("recap", "1500", 0), 3000);
    ini.sauver();
    const FichierIni relu(chemin);
    EXPECT_EQ(relu.lireSection("Recap").size(), 3000u);
    EXPECT_EQ(relu.lireEntier("Recap", "3000", 0), 6000);
    EXPECT_EQ(relu.lireChaine("general", "version", ""), "27");
}

TEST(FichierIni, deuxLecturesDuMemeFichierNeSePartagentAucuneEcriture) {
    // Read twice with the same bytes, a file's two readers change nothing of each other, and a
    // file changed on disk reads anew.
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("p.ini");
    ecrireOctets(chemin, "[S]\r\nc=1\r\n");
    // Both objects are deferred, so a change seen through the other could only come from shared
    // contents, not from the disk.
    FichierIni premier(chemin, FichierIni::Ecriture::differee);
    FichierIni second(chemin, FichierIni::Ecriture::differee);
    premier.ecrireChaine("S", "c", "2");
    premier.ecrireChaine("T", "d", "3");
    EXPECT_EQ(second.lireChaine("S", "c", ""), "1");
    EXPECT_FALSE(second.sectionExiste("T"));
    // A third reader opened now still finds the old value, because premier has not been saved.
    EXPECT_EQ(FichierIni(chemin).lireChaine("S", "c", ""), "1");
    second.ecrireChaine("S", "e", "4");
    // The key e was added through second and must not show up in premier.
    EXPECT_EQ(premier.lireSection("S"), std::vector<std::string>{"c"});
    premier.sauver();
    const FichierIni relu(chemin);
    EXPECT_EQ(relu.lireChaine("S", "c", ""), "2");
    EXPECT_EQ(relu.lireChaine("T", "d", ""), "3");
}

TEST(FichierIni, uneEcritureQuiEchoueLaisseLeFichierTelQuel) {
    DossierTemporaire dossier;
    ecrireOctets(dossier.chemin("fichier"), "pas un dossier");
    fs::create_directory(dossier.chemin("dossier.ini"));
    // Expects the write to throw ErreurEcriture with a message naming the file. The failure line
    // is reached only when no exception was thrown.
    const auto refusee = [](FichierIni& ini, const std::string& valeur) {
        try {
            ini.ecrireChaine("S", "c", valeur);
            ADD_FAILURE() << ini.chemin() << " written";
        } catch (const ErreurEcriture& e) {
            EXPECT_EQ(std::string(e.what()), "Impossible d'écrire dans " + ini.chemin());
        }
    };
    // Two ways to fail: the parent of the first path is a regular file, and the second path is
    // itself a folder.
    for (const std::string& chemin :
         {dossier.chemin("fichier/x.ini"), dossier.chemin("dossier.ini")}) {
        FichierIni ini(chemin);
        refusee(ini, "v");
    }
    EXPECT_TRUE(fs::is_empty(dossier.chemin("dossier.ini")));

    // A file that exists: the new text cannot be written past the size limit.
    const std::string chemin = dossier.chemin("r.ini");
    ecrireOctets(chemin, "[S]\r\nc=1\r\n");
    FichierIni ini(chemin);
    {
        // The new value alone is 200 bytes, over the limit of 64, while the existing file has only
        // 10. The block ends the limit before the checks below.
        LimiteTailleFichiers limite(64);
        refusee(ini, std::string(200, 'x'));
    }
    EXPECT_EQ(lireOctets(chemin), "[S]\r\nc=1\r\n");
    // The object must also fall back to the old value, or memory and disk would disagree after the
    // failure.
    EXPECT_EQ(ini.lireChaine("S", "c", ""), "1");
    // The three entries are fichier, dossier.ini and r.ini.
    EXPECT_EQ(fichiersDe(dossier.chemin()).size(), 3u); // no temporary file left
}
