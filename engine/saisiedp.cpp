#include "engine/saisiedp.h"

#include "engine/champs.h"
#include "engine/partie.h"
#include "platform/cp1252.h"

#include <cstdlib>

namespace {
// The decimal conversion of the C library: leading blanks and a sign, digits up to the first
// other character, 0 without a digit.
int16_t nombre(const std::string& texte) {
    return static_cast<int16_t>(std::strtol(texte.c_str(), nullptr, 10));
}

bool surPlateau(int16_t n) {
    return n >= 1 && n <= partie.dimension;
}
} // namespace

bool lirePosition(const std::string& texte, char& sens, int16_t& colonne, int16_t& ligne) {
    const std::size_t n = nbCaracteres(texte);
    if (n < 2 || n > 3)
        return false;
    const char premier = majuscule(texte[0]);
    char s;
    int16_t c, l;
    if (premier >= 'A' && premier <= 'Z') {
        s = 'H';
        l = static_cast<int16_t>(premier - 64);
        c = nombre(texte.substr(1));
    } else {
        // The last character is one byte when it can name a row; any other gives no row.
        s = 'V';
        const unsigned char dernier = static_cast<unsigned char>(majuscule(texte.back()));
        l = static_cast<int16_t>(dernier < 0x80 ? dernier - 64 : 0);
        c = nombre(texte.substr(0, texte.size() - 1));
    }
    const bool valide = surPlateau(l) && surPlateau(c);
    sens = valide ? s : 0;
    colonne = valide ? c : 0;
    ligne = valide ? l : 0;
    return valide;
}
