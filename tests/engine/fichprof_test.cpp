#include "engine/fichprof.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {

// The profile's file in the test's folder, written with the bytes given.
std::string ecrireProfil(const DossierTemporaire& dossier, const std::string& contenu) {
    const std::string chemin = dossier.chemin("m.ini");
    ecrireOctets(chemin, contenu);
    return chemin;
}

// The default "défaut" is in none of the files, so getting it back means that the key was not
// found. taille must not exceed the 1024 bytes of sortie.
std::string lire(FichProf& profil, const char* section, const char* cle, int taille = 256) {
    char sortie[1024];
    profil.lireChaine(section, cle, "défaut", sortie, taille);
    return sortie;
}

// One file for the parsing rules: a key before any section, an indented header followed by text, a
// value containing '=', a section name used twice, and a header without its closing bracket. The
// save test starts from it too, so a change here alters the bytes expected there.
const char* const exemple = "; en-tête\n"
                            "cle=avant toute section\n"
                            "\n"
                            "   [Accueil] texte après\n"
                            "un = deux\n"
                            "a=b=c\n"
                            "; dans la section\n"
                            "vide=\n"
                            "\tgauche=tab\n"
                            "[Accueil]\n"
                            "seconde=jamais lue\n"
                            "[sans crochet\n"
                            "k=v\n";

} // namespace

TEST(FichProf, litSectionsEtClesSelonLesReglesDuCatalogue) {
    DossierTemporaire dossier;
    FichProf profil(ecrireProfil(dossier, exemple).c_str(), 1, 0);
    struct Cas {
        const char* section;
        const char* cle;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Accueil", "un ", " deux"},                // spaces around '=' belong to name and value
        {"Accueil", "un", "défaut"},                //
        {"ACCUEIL", "A", "b=c"},                    // 'a' to 'z' in either case; later '=' kept
        {"Accueil", "vide", ""},                    // an empty value is found
        {"Accueil", "\tgauche", "tab"},             // only spaces are skipped
        {"Accueil", "seconde", "défaut"},           // only the first section of a name is searched
        {"sans crochet", "k", "v"},                 //
        {"Accueil", "; dans la section", "défaut"}, // comments are no keys
        {"; en-tête", "cle", "défaut"},             // nor sections; the key before them is dropped
        {"Absente", "un ", "défaut"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(lire(profil, c.section, c.cle), c.attendu) << c.section << " / " << c.cle;
}

// Loading stops at an empty header or at a line without '=', but what was read before it stays: a
// is found and b, further down, is not. Comments, blank lines and a last line without an end do
// not stop it.
TEST(FichProf, chargeCeQuIlPeutEtNeSArreteQueSurUneLigneInvalide) {
    struct Cas {
        const char* nom;
        std::optional<std::string> contenu; // none: no file
        const char* trouvee;                // "" when nothing is found
        const char* perdue;                 // key in section "s" that must not be found
    };
    const Cas cas[] = {
        {"fichier absent", std::nullopt, "", "a"},
        {"que des commentaires", "; un\n\n   ; deux\n\n", "", "a"},
        {"crochets vides", "[s]\na=1\n[]\nb=2\n", "a", "b"},
        {"ligne sans egal", "[s]\na=1\nmots sans egal\nb=2\n", "a", "b"},
        {"derniere ligne sans fin", "[s]\na=1", "a", "z"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        const std::string chemin =
            c.contenu ? ecrireProfil(dossier, *c.contenu) : dossier.chemin("m.ini");
        FichProf profil(chemin.c_str(), 1, 1);
        // An empty name means that the case has no key to find, so only the lost key is checked.
        if (*c.trouvee) {
            EXPECT_NE(lire(profil, "s", c.trouvee), "défaut") << c.nom;
        }
        EXPECT_EQ(lire(profil, "s", c.perdue), "défaut") << c.nom;
        EXPECT_EQ(profil.lireEntier("s", c.perdue, -4), -4) << c.nom;
    }
}

TEST(FichProf, unTubeOuUnFichierTropGrandEstRefuseSansAttendre) {
    // A FIFO with no writer would be waited on for ever; a file past the bound is not read.
    DossierTemporaire dossier;
    const std::string tube = dossier.chemin("tube.ini");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const std::string grand = ecrireProfil(dossier, "[s]\na=1\n");
    std::filesystem::resize_file(grand, tailleMaxTexte + 1);
    for (const auto& [chemin, lecture] :
         {std::pair{tube, Lecture::pasOrdinaire}, std::pair{grand, Lecture::illisible}}) {
        FichProf profil(chemin.c_str(), 1, 0);
        EXPECT_EQ(profil.lectureFichier(), lecture) << chemin;
        EXPECT_EQ(profil.charger(), 0) << chemin;
        EXPECT_EQ(lire(profil, "s", "a"), "défaut") << chemin;
    }
    FichProf absent(dossier.chemin("absent.ini").c_str(), 1, 0);
    EXPECT_EQ(absent.lectureFichier(), Lecture::absent);
    FichProf lu(ecrireProfil(dossier, "[s]\na=1\n").c_str(), 1, 0);
    EXPECT_EQ(lu.lectureFichier(), Lecture::lu);
}

TEST(FichProf, uneLigneLongueEstPriseEntiere) {
    DossierTemporaire dossier;
    const std::string longue(300, 'x');
    FichProf profil(
        ecrireProfil(dossier, "[s]\nlong=" + longue + "\n[" + longue + "]\nb=2\n").c_str(), 1, 0);
    EXPECT_EQ(lire(profil, "s", "long", 1024), longue);
    // The default size of 256 leaves room for 255 characters and the closing zero.
    EXPECT_EQ(lire(profil, "s", "long"), longue.substr(0, 255));
    // The section name is as long as the value, so headers are not cut either.
    EXPECT_EQ(lire(profil, longue.c_str(), "b"), "2");
}

TEST(FichProf, lesNomsNeSeConfondentQuePourAaZ) {
    struct Cas {
        const char* a;
        const char* b;
        bool egaux;
    };
    // '[' and '{', like '@' and '`', are 32 apart, as a capital is from its small letter, and
    // stand just outside the alphabet. A comparison that only ignored that bit would wrongly make
    // them equal. Accented letters are not folded either, so é and É differ.
    const Cas cas[] = {
        {"Coup joué", "COUP JOUé", true},
        {"é", "É", false},
        {"a[", "A{", false},
        {"@", "`", false},
        {"ab", "abc", false},
        {"", "", true},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(comparerSansCasse(c.a, c.b) == 0, c.egaux) << c.a << " / " << c.b;
}

TEST(FichProf, lireChaineCoupeAuTampon) {
    DossierTemporaire dossier;
    FichProf profil(ecrireProfil(dossier, "[s]\nmot=abcdef\nacc=ééé\n; note\nb=2\n").c_str(), 1, 0);
    char sortie[16];
    EXPECT_EQ(profil.lireChaine("s", "mot", "", sortie, 4), 3);
    EXPECT_STREQ(sortie, "abc");
    // Each é takes two bytes in UTF-8 and three bytes are free before the closing zero. A second é
    // would need four, so one is kept and the result is 2.
    EXPECT_EQ(profil.lireChaine("s", "acc", "", sortie, 4), 2); // no character is split
    EXPECT_STREQ(sortie, "é");
    EXPECT_EQ(profil.lireChaine("s", "absente", "", sortie, 4), 0);
    EXPECT_STREQ(sortie, "");
    // The default is cut to the buffer just as a stored value is.
    EXPECT_EQ(profil.lireChaine("s", "absente", "longdefaut", sortie, 4), 3);
    EXPECT_STREQ(sortie, "lon");

    // Without a key: every key of the section, each ended by a zero byte, then one more.
    char liste[32];
    // The result leaves out the last zero: 11 bytes for mot, 11 for acc and 4 for b make 26, hence
    // n + 1 to compare all 27. The comment line is not listed. The expected strings carry explicit
    // lengths because they contain zero bytes.
    const int n = profil.lireChaine("s", nullptr, "", liste, sizeof liste);
    EXPECT_EQ(std::string(liste, n + 1), std::string("mot=abcdef\0acc=ééé\0b=2\0\0", 27));
    // In 14 bytes the first entry takes 11, which leaves room for one letter of the next and the
    // two closing zeros. The result is again the size without the last zero.
    EXPECT_EQ(profil.lireChaine("s", nullptr, "", liste, 14), 13);
    EXPECT_EQ(std::string(liste, 14), std::string("mot=abcdef\0a\0\0", 14));
}

TEST(FichProf, lireEntierLitCommeAtoi) {
    DossierTemporaire dossier;
    FichProf profil(ecrireProfil(dossier, "[s]\nmixte=42abc\nlettres=abc\nsigne= -7\n"
                                          "enorme=99999999999\n")
                        .c_str(),
                    1, 0);
    // Reading stops at the first character that is not part of the number, so "42abc" gives 42. A
    // value without digits gives 0, not the default, which is kept for a missing key or section. A
    // number too large is held at INT_MAX.
    EXPECT_EQ(profil.lireEntier("s", "mixte", 5), 42);
    EXPECT_EQ(profil.lireEntier("s", "lettres", 5), 0);
    EXPECT_EQ(profil.lireEntier("s", "signe", 5), -7);
    EXPECT_EQ(profil.lireEntier("s", "enorme", 5), INT_MAX);
    EXPECT_EQ(profil.lireEntier("s", "absente", 5), 5);
    EXPECT_EQ(profil.lireEntier("absente", "mixte", 5), 5);
}

TEST(FichProf, windows1252EtFinsDeLigneCrLf) {
    struct Cas {
        const char* nom;
        std::string contenu;
    };
    // The bytes E9 and E8 are é and è in Windows-1252 but are not valid UTF-8 when a plain letter
    // follows, so the three files must give the same text. No CR may stay at the end of a name or
    // value.
    const Cas cas[] = {
        {"windows-1252, CR LF", "[R\xE9glette]\r\nfr=r\xE8gle\r\n"},
        {"windows-1252, LF", "[R\xE9glette]\nfr=r\xE8gle\n"},
        {"UTF-8", "[Réglette]\nfr=règle\n"},
    };
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        FichProf profil(ecrireProfil(dossier, c.contenu).c_str(), 1, 0);
        EXPECT_EQ(lire(profil, "Réglette", "fr"), "règle") << c.nom;
        EXPECT_EQ(lire(profil, "RéGLETTE", "FR"), "règle") << c.nom;
        // É does not match é, although the plain letters around it match in either case.
        EXPECT_EQ(lire(profil, "RÉGLETTE", "fr"), "défaut") << c.nom;
    }
}

TEST(FichProf, sauverEcritChaqueSectionSuivieDUneLigneVide) {
    DossierTemporaire dossier;
    const std::string chemin = ecrireProfil(dossier, exemple);
    {
        FichProf profil(chemin.c_str(), 1, 1);
        // The key keeps its spelling in the file, a, although it is written here as A; only its
        // value changes.
        EXPECT_EQ(profil.ecrireChaine("accueil", "A", "neuf"), 1);     // replaced in place
        EXPECT_EQ(profil.ecrireChaine("Accueil", "ajout", "é"), 1);    // appended to the section
        EXPECT_EQ(profil.ecrireChaine("Accueil", "vide", nullptr), 1); // key deleted
        // Deleting a key that does not exist still counts as a success.
        EXPECT_EQ(profil.ecrireChaine("Accueil", "absente", nullptr), 1);
        EXPECT_EQ(profil.ecrireChaine("sans crochet", nullptr, nullptr), 1); // section deleted
        EXPECT_EQ(profil.ecrireChaine("Nouvelle", "k", "v"), 1);
    }
    // Read after the block has ended, so the profile is already destroyed. The key before the
    // first section, the text after the header and the old blank lines are gone, while comments
    // keep their place. The second section named Accueil is written back untouched, since changes
    // went to the first one.
    EXPECT_EQ(lireOctets(chemin), "; en-t\xEAte\n"
                                  "[Accueil]\n"
                                  "un = deux\n"
                                  "a=neuf\n"
                                  "; dans la section\n"
                                  "\tgauche=tab\n"
                                  "ajout=\xE9\n"
                                  "\n"
                                  "[Accueil]\n"
                                  "seconde=jamais lue\n"
                                  "\n"
                                  "[Nouvelle]\n"
                                  "k=v\n"
                                  "\n");
    // No temporary file may remain beside the saved one.
    EXPECT_FALSE(std::filesystem::exists(chemin + ".tmp"));
}

TEST(FichProf, lesFonctionsLibresLisentEtEcriventLeFichier) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("nouveau.ini");
    EXPECT_EQ(ecrireChaineProfil("Options", "niveau", "12", chemin.c_str()), 1);
    // The second call works from the file left by the first, so it must keep niveau while adding
    // nom.
    EXPECT_EQ(ecrireChaineProfil("Options", "nom", "Léa", chemin.c_str()), 1);
    char sortie[16];
    // Four bytes in UTF-8, although é is a single byte on disk.
    EXPECT_EQ(lireChaineProfil("options", "NOM", "", sortie, sizeof sortie, chemin.c_str()), 4);
    EXPECT_STREQ(sortie, "Léa");
    EXPECT_EQ(lireEntierProfil("Options", "niveau", 0, chemin.c_str()), 12);
    // The literal is split after E9 because the following a is a hexadecimal digit and would be
    // taken into the escape.
    EXPECT_EQ(lireOctets(chemin), "[Options]\nniveau=12\nnom=L\xE9"
                                  "a\n\n");
}
