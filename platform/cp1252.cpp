/*
 * Converts text between CP1252 bytes and UTF-8, checks UTF-8 and cuts it on character boundaries.
 * The decoding functions share lireUtf8, which gives a sequence's length or 0, and each caller
 * decides what a 0 means: a '?', a dropped byte or a refusal. After a malformed byte the
 * converting and cleaning loops advance by one byte, so they end on any input and pick up again at
 * the next good sequence.
 */
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdint>

namespace {

// Code points of the bytes 0x80..0x9F; the undefined ones keep their own number.
constexpr char32_t plage80[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                  0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                  0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                  0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Each byte after the first carries six bits under the mark 10: 0x20AC is written E2 82 AC.
void ajouterUtf8(std::string& sortie, char32_t c) {
    if (c < 0x80) {
        sortie += static_cast<char>(c);
    } else if (c < 0x800) {
        sortie += static_cast<char>(0xC0 | (c >> 6));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        sortie += static_cast<char>(0xE0 | (c >> 12));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (c >> 18));
        sortie += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Reads one UTF-8 sequence at texte[i]; returns its length, 0 when malformed.
size_t lireUtf8(std::string_view texte, size_t i, char32_t& c) {
    const auto octet = [&](size_t k) { return static_cast<uint8_t>(texte[k]); };
    uint8_t b = octet(i);
    size_t n;
    // The smallest code point that needs this length; a longer spelling of a smaller one is
    // refused, as C0 80 would be for 0.
    char32_t minimum;
    if (b < 0x80) {
        c = b;
        return 1;
    } else if ((b & 0xE0) == 0xC0) {
        n = 2, c = b & 0x1F, minimum = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, c = b & 0x0F, minimum = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, c = b & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text is malformed; testing here keeps the loop below
    // within bounds.
    if (i + n > texte.size())
        return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((octet(i + k) & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (octet(i + k) & 0x3F);
    }
    // Surrogates and values above 0x10FFFF fit the bit pattern but are not characters.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    return n;
}

char versOctet(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position in the table gives the byte: 0x20AC stands first and becomes 0x80. A character
    // found nowhere becomes '?', so the conversion loses it.
    for (int k = 0; k < 32; ++k)
        if (plage80[k] == c)
            return static_cast<char>(0x80 + k);
    return '?';
}

} // namespace

std::string cp1252VersUtf8(std::string_view octets) {
    std::string sortie;
    sortie.reserve(octets.size());
    for (char o : octets) {
        auto b = static_cast<uint8_t>(o);
        ajouterUtf8(sortie, b >= 0x80 && b < 0xA0 ? plage80[b - 0x80] : char32_t(b));
    }
    return sortie;
}

std::string utf8VersCp1252(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) {
        // ASCII, most of any text, goes over as it stands, a run at a time.
        const auto ascii = std::find_if(texte.begin() + static_cast<std::ptrdiff_t>(i), texte.end(),
                                        [](char o) { return static_cast<uint8_t>(o) >= 0x80; });
        const auto fin = static_cast<size_t>(ascii - texte.begin());
        sortie.append(texte.substr(i, fin - i));
        i = fin;
        // The text may end with the ASCII run, and lireUtf8 needs a byte to read at i.
        if (i == texte.size())
            break;
        char32_t c;
        size_t n = lireUtf8(texte, i, c);
        // One '?' stands for each character without a CP1252 byte and for each byte that starts no
        // valid sequence: C3 followed by "A" gives "?A".
        sortie += n ? versOctet(c) : '?';
        i += n ? n : 1;
    }
    return sortie;
}

bool estUtf8Valide(std::string_view octets) {
    for (size_t i = 0; i < octets.size();) {
        char32_t c;
        size_t n = lireUtf8(octets, i, c);
        if (!n)
            return false;
        i += n;
    }
    return true;
}

std::string sansSequencesInvalides(std::string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    for (size_t i = 0; i < texte.size();) {
        char32_t c;
        const size_t n = lireUtf8(texte, i, c);
        // With n at 0 this appends nothing, which is how a bad byte disappears.
        sortie.append(texte.substr(i, n));
        i += n ? n : 1;
    }
    return sortie;
}

std::string decoderTexte(std::string_view octets) {
    // The order matters, since every byte string can be read as CP1252 while accented CP1252 text
    // is seldom valid UTF-8: a lone E9 fails the test and is converted to "é".
    return estUtf8Valide(octets) ? std::string(octets) : cp1252VersUtf8(octets);
}

std::string_view premiersCaracteres(std::string_view texte, size_t n) {
    // Only bytes that begin a character count down n, and the cut falls just before the first one
    // beyond it. For "été" and n = 2, the third character starts at byte 3, so "ét" is returned.
    // The result is a view into texte and lives no longer than its storage.
    for (size_t i = 0; i < texte.size(); ++i)
        if ((static_cast<uint8_t>(texte[i]) & 0xC0) != 0x80 && n-- == 0)
            return texte.substr(0, i);
    return texte;
}

std::string minusculesAscii(std::string_view texte) {
    std::string sortie(texte);
    for (char& c : sortie)
        c = minuscule(c);
    return sortie;
}
