/*
 * Walks UTF-8 text one character at a time, so that counts and cuts follow characters while
 * offsets stay in bytes.
 */
#include "engine/champs.h"

#include <algorithm>

namespace {
// True for 0x80 to 0xBF, whose top bits are 10: "é" is C3 A9, and only A9 matches.
bool estSuite(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// Length in bytes of the character that starts at byte i.
std::size_t longueurCaractere(std::string_view texte, std::size_t i) {
    // At least 1 even on a stray continuation byte, so the callers' loops always advance.
    std::size_t n = 1;
    while (i + n < texte.size() && estSuite(texte[i + n]))
        ++n;
    return n;
}
} // namespace

std::size_t nbCaracteres(std::string_view texte) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < texte.size(); i += longueurCaractere(texte, i))
        ++n;
    return n;
}

std::size_t octetsDebut(std::string_view texte, std::size_t largeur, std::size_t octetsMax) {
    std::size_t i = 0;
    for (std::size_t k = 0; k < largeur && i < texte.size(); ++k) {
        const std::size_t suivant = i + longueurCaractere(texte, i);
        if (suivant > octetsMax)
            break;
        i = suivant;
    }
    return i;
}

std::string sansControles(std::string_view texte) {
    std::string propre(texte);
    // Without the cast, bytes from 0x80 up would be negative in a signed char and be blanked as
    // controls.
    std::replace_if(
        propre.begin(), propre.end(),
        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7F'; }, ' ');
    return propre;
}
