// The message catalogue, opened as the program's own: any file loads; every lookup stays within
// the caller's buffer and gives valid UTF-8; a message built from a translation is valid UTF-8
// of at most 255 bytes, whatever conversions the translation holds; loading and reading leave
// the file as it was.

#include "cible.h"

#include "engine/fichprof.h"
#include "engine/formater.h"
#include "engine/traduire.h"
#include "formatsprogramme.h"
#include "platform/cp1252.h"

#include <vector>

namespace {

void verifierMessage(const std::string& message) {
    exiger(message.size() <= 255 && estUtf8Valide(message), "un message tient dans le tampon");
}

// Reads through buffers of exactly the size given, so that a byte written past one is seen.
void lireSections(FichProf& catalogue, const char* section) {
    for (int taille : {1, 2, 3, 17, 256}) {
        std::vector<char> valeur(static_cast<size_t>(taille));
        const int n =
            catalogue.lireChaine(section, langue.c_str(), "défaut", valeur.data(), taille);
        exiger(n >= 0 && n < taille && valeur[static_cast<size_t>(n)] == '\0' &&
                   estUtf8Valide(std::string(valeur.data(), static_cast<size_t>(n))),
               "une valeur tient dans son tampon");
        std::vector<char> cles(static_cast<size_t>(taille));
        const int m = catalogue.lireChaine(section, nullptr, "", cles.data(), taille);
        exiger(m >= 0 && m < taille, "les clés tiennent dans leur tampon");
    }
    catalogue.lireEntier(section, langue.c_str(), 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    DansDossierCible ici;
    const std::string octets = octetsEntree(donnees, taille);
    ecrireOctets("msgmenus.ini", octets);
    langue = "en";
    fichierMessages = new FichProf("msgmenus.ini", 1, 1);

    // Characters of 1 to 3 bytes, so that the cut at 255 bytes falls anywhere in one.
    std::string longue;
    for (int i = 0; i < 60; ++i)
        longue += "é€a";
    const FormatsProgramme& formats = formatsProgramme();
    for (const char* format : formats.texte) {
        verifierMessage(formater(format, longue));
        lireSections(*fichierMessages, format);
    }
    for (const char* format : formats.entier) {
        verifierMessage(formater(format, -2147483647));
        lireSections(*fichierMessages, format);
    }
    for (const char* format : formats.caractere)
        verifierMessage(formater(format, 'x'));
    for (const char* texte : formats.sansValeur)
        exiger(estUtf8Valide(traduire(texte)), "une traduction est de l'UTF-8");

    delete fichierMessages;
    fichierMessages = nullptr;
    exiger(lireOctets("msgmenus.ini") == octets, "le catalogue reste tel quel");
    exiger(nomsDuDossier(".") == std::vector<std::string>{"msgmenus.ini"}, "aucun autre fichier");
    return 0;
}
