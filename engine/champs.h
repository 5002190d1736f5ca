#pragma once
// Fixed-width text fields. A field's width counts characters; inside the program a character is
// UTF-8 (up to 4 bytes), so a field that must hold any text of its width is sized with
// octetsChamp.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

// Bytes of a field that holds `largeur` characters of any kind and its terminator.
constexpr std::size_t octetsChamp(std::size_t largeur) {
    return 4 * largeur + 1;
}

// Number of characters of a UTF-8 text (a malformed sequence counts as one).
std::size_t nbCaracteres(std::string_view texte);

// Bytes taken by the first `largeur` characters of texte, never more than `octetsMax`, and never
// ending inside a character.
std::size_t octetsDebut(std::string_view texte, std::size_t largeur, std::size_t octetsMax);

// Copies texte into champ cut at `largeur` characters, and at the array's size, without
// splitting a character. A zero byte ends the text, as it ends the field's: the field holds
// the text and zeros after it, whatever it held before. texte may lie inside the field.
template <std::size_t N>
void copierChamp(char (&champ)[N], std::string_view texte, std::size_t largeur) {
    static_assert(N > 0);
    texte = texte.substr(0, texte.find('\0'));
    const std::size_t n = octetsDebut(texte, largeur, N - 1);
    std::memmove(champ, texte.data(), n);
    std::fill(champ + n, champ + N, '\0');
}

// The text of a field: its characters up to its terminator, or its whole width without one.
template <std::size_t N> std::string_view texteChamp(const char (&champ)[N]) {
    return std::string_view(champ,
                            static_cast<std::size_t>(std::find(champ, champ + N, '\0') - champ));
}

// The text with every control character turned into a blank: a text bound for a file of one
// value a line, or for a field shown on one line.
std::string sansControles(std::string_view texte);
