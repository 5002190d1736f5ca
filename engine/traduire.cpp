/*
 * Looks up French texts in the message catalogue and takes apart the small text formats used with
 * them: backslash-n line breaks, lists separated by '|' and menu captions with their shortcut.
 */
#include "engine/traduire.h"

#include "engine/champs.h"
#include "engine/fichprof.h"
#include "platform/cp1252.h"

#include <string_view>

namespace {
constexpr size_t longueurMax = 255; // characters of a section name or of a translation
} // namespace

std::string traduire(const std::string& texte) {
    if (!fichierMessages)
        return texte;
    // Only the key is cut to longueurMax characters; when no translation is found, texte is
    // returned whole.
    const std::string section(premiersCaracteres(texte, longueurMax));
    char valeur[octetsChamp(longueurMax)];
    fichierMessages->lireChaine(section.c_str(), langue.c_str(), "", valeur, sizeof valeur);
    const std::string_view traduction = premiersCaracteres(valeur, longueurMax);
    return traduction.empty() ? texte : deslasher(std::string(traduction));
}

std::string deslasher(const std::string& texte) {
    std::string resultat;
    resultat.reserve(texte.size());
    for (size_t i = 0; i < texte.size(); ++i) {
        // A backslash that ends the text has no next character to test and is kept as it is.
        if (texte[i] == '\\' && i + 1 < texte.size() && texte[i + 1] == 'n') {
            resultat += '\n';
            ++i;
        } else {
            resultat += texte[i];
        }
    }
    return resultat;
}

std::string champListe(const std::string& liste, const short& n) {
    std::string_view reste = liste;
    std::string_view champ;
    // Once no '|' is left, reste stays as it is and later rounds find the last field again: "a|b"
    // with n = 3 goes through a, b, b.
    for (short k = 0; k < n; ++k) {
        const size_t barre = reste.find('|');
        champ = reste.substr(0, barre);
        if (barre != std::string_view::npos)
            reste.remove_prefix(barre + 1);
    }
    return std::string(champ);
}

void decouperLegende(const std::string& texte, std::string& legende, std::string& raccourci) {
    const size_t barre = texte.find('|');
    legende = texte.substr(0, barre);
    raccourci = barre == std::string::npos ? texte : texte.substr(barre + 1);
}
