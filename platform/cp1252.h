#pragma once
// Windows-1252 on disk, UTF-8 inside the program.

#include <string>
#include <string_view>

// Windows-1252 bytes to UTF-8. The five bytes that Windows-1252 leaves undefined map to the
// C1 control of the same number, so that every byte survives a round trip.
std::string cp1252VersUtf8(std::string_view octets);

// UTF-8 to Windows-1252; a character Windows-1252 cannot hold, or a malformed sequence,
// becomes '?'.
std::string utf8VersCp1252(std::string_view texte);

bool estUtf8Valide(std::string_view octets);

// The text without its malformed sequences (a character cut short among them).
std::string sansSequencesInvalides(std::string_view texte);

// A text read from a file: taken as UTF-8 when it is valid UTF-8, otherwise as Windows-1252.
std::string decoderTexte(std::string_view octets);

// The first n characters (not bytes) of a UTF-8 text: cuts fixed-width fields.
std::string_view premiersCaracteres(std::string_view texte, size_t n);

// Upper and lower case for the ASCII letters only; every other byte stays.
constexpr char majuscule(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr char minuscule(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Lower case for the ASCII letters only, as names of INI keys and of files compare.
std::string minusculesAscii(std::string_view texte);
