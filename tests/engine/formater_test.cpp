#include "engine/formater.h"
#include "support/catalogue.h"
#include "support/etatdujeu.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(FormatUtilisable, uneTraductionNeSertQueSiSesConversionsSontLesMemes) {
    struct Cas {
        const char* francais;
        const char* traduction;
        bool utilisee;
    };
    // A translation may change flags, width and precision, but must keep the same conversions in
    // the same order. '*' is refused because it would take an argument of its own, and "%s scored
    // %d" because each argument would be read as the other's type.
    const Cas cas[] = {
        {"Score %d pour %s", "%3d points for %s", true},
        {"Score %d pour %s", "%-5d%% for %.10s", true},
        {"Score %d pour %s", "no values %%", false},
        {"Score %d pour %s", "%s scored %d", false},
        {"Score %d pour %s", "%i for %s", false},
        {"Score %d pour %s", "%d for", false},
        {"Score %d pour %s", "%d for %s%n", false},
        {"Score %d pour %s", "%*d for %s", false},
        {"Score %d pour %s", "%.*d for %s", false},
        {"Score %d pour %s", "%ld for %s", false},
        {"Score %d pour %s", "%1$d for %2$s", false},
        {"Score %d pour %s", "%d for %s %", false},
        {"100 %%", "cent %%", true},
        {"100 %%", "cent %d", false},
        {"%ld points", "%5ld pts", true},
        // Past the message's 255 bytes a width or precision only makes printf work for nothing.
        {"Score %d pour %s", "%255d for %.255s", true},
        {"Score %d pour %s", "%256d for %s", false},
        {"Score %d pour %s", "%d for %.999999999s", false},
        {"Score %d pour %s", "%0999999999d for %s", false},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(formatUtilisable(c.francais, c.traduction),
                  c.utilisee ? c.traduction : c.francais)
            << c.traduction;
}

using Formater = AvecCatalogue;

TEST_F(Formater, remplitLaTraductionOuLeFormatFrancais) {
    EXPECT_EQ(formater("Score %d pour %s", 7, std::string("Léa")), "Score 7 pour Léa");
    // The catalogue spells the line break as backslash and n, which the result shows as a real
    // one; %3d pads 7 with two spaces. The German line swaps the conversions, so French is used
    // again.
    ouvrirCatalogue("[Score %d pour %s]\nen=%3d points\\nfor %s\nde=%s hat %d\n");
    langue = "en";
    EXPECT_EQ(formater("Score %d pour %s", 7, "Léa"), "  7 points\nfor Léa");
    EXPECT_STREQ(tamponMessage, "  7 points\nfor Léa");
    langue = "de";
    EXPECT_EQ(formater("Score %d pour %s", 7, "Léa"), "Score 7 pour Léa");
    EXPECT_EQ(formater("100 %%"), "100 %");
}

TEST_F(Formater, unCaractereEntierRemplitLeC) {
    const char* francais = "Vous ne pouvez jouer la lettre '%c'";
    EXPECT_EQ(formaterCaractere(francais, "É"), "Vous ne pouvez jouer la lettre 'É'");
    ouvrirCatalogue("[Vous ne pouvez jouer la lettre '%c']\nen=No '%c' %%\nde=Kein %s\n");
    langue = "en";
    EXPECT_EQ(formaterCaractere(francais, "€"), "No '€' %");
    EXPECT_EQ(formaterCaractere(francais, "B"), "No 'B' %");
    langue = "de";
    EXPECT_EQ(formaterCaractere(francais, "É"), "Vous ne pouvez jouer la lettre 'É'");
}

// 254 a's and a two-byte é make 256 bytes: the é goes whole, leaving 254 bytes and not 255 with
// half a character. With 253 a's the total is exactly 255 and the é stays.
TEST_F(Formater, coupeA255OctetsSansCasserUnCaractere) {
    EXPECT_EQ(formater("%s", std::string(300, 'x')), std::string(255, 'x'));
    const std::string presque(254, 'a');
    EXPECT_EQ(formater("%sé", presque), presque);
    EXPECT_EQ(std::strlen(tamponMessage), 254u);
    EXPECT_EQ(formater("%sé", presque.substr(1)), presque.substr(1) + "é");
}

TEST_F(Formater, unCaractereCoupeParUnePrecisionEstOte) {
    ouvrirCatalogue("[Le fichier '%s' est introuvable]\nen=File '%.07s wrong, %%\n");
    langue = "en";
    // é, € and a take 2 + 3 + 1 = 6 bytes, so a precision of 7 stops inside the second é. That
    // lone byte is dropped and the text after the conversion still follows.
    EXPECT_EQ(formater("Le fichier '%s' est introuvable", "é€aé€a"), "File 'é€a wrong, %");
}

TEST_F(Formater, unCatalogueMauvaisNeToucheNiLaPartieNiSonFichier) {
    preparerPartieEnCours(dossier.chemin());
    const std::string fichier = dossier.chemin("msgmenus.ini");
    using namespace std::string_literals;
    // The literal is split after \xE9 because the c of "crire" would otherwise be read as another
    // hex digit. The s suffix keeps the zero byte, at which a plain C string would end.
    ecrireOctets(fichier, "[Le fichier '%s' est introuvable]\nen=%999999999s\n"
                          "[Impossible d'\xE9"
                          "crire dans %s]\nen=%n%s\n"
                          "[Nom de fichier des records refus\xE9 : %s]\nen=Nom %.3s\n"
                          "\xFF binaire\0=x\n[Quitter]\nen=Quit\n"s);
    // Taken after the catalogue is written, so that the test's own writing does not count as a
    // difference.
    const EtatDuJeu avant = etatDuJeu(dossier.chemin());
    fichierMessages = new FichProf(fichier.c_str(), 1, 1);
    EXPECT_EQ(formater("Le fichier '%s' est introuvable", "a.dat"),
              "Le fichier 'a.dat' est introuvable");
    EXPECT_EQ(formater("Impossible d'écrire dans %s", "a.dat"), "Impossible d'écrire dans a.dat");
    // This key is stored with a one-byte \xE9 yet is found from the UTF-8 text. The precision of 3
    // keeps é and one byte of €, which is then removed.
    EXPECT_EQ(formater("Nom de fichier des records refusé : %s", "é€"), "Nom é");
    EXPECT_EQ(traduire("Quitter"),
              "Quitter"); // a line without "=" (before its zero byte) ends the loading
    delete fichierMessages;
    fichierMessages = nullptr;
    EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
}
