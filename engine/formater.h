#pragma once
// Texts with values are built in the one message buffer from the translated French format.
// A translation is used as a format only when its conversions match the French ones; it is
// outside input and must never decide how the values are read.

#include "engine/traduire.h"

#include <string>
#include <string_view>
#include <type_traits>

extern char tamponMessage[256]; // at most 255 bytes and the terminator

// The translation when its conversions have the French format's type letters and length
// modifiers in the same order (flags, widths and precisions may differ; "%%" is none) and it
// holds no %n, no '*' width or precision, none over 255 and no argument number; otherwise the
// French format.
std::string formatUtilisable(const std::string& formatFrancais, const std::string& traduction);

// printf into tamponMessage, cut to 255 bytes at the end of a whole UTF-8 character; a
// character that a precision cut short is dropped. The format must already have been checked.
void ecrireTampon(const char* format, ...);

namespace detail {
inline const char* argument(const std::string& texte) {
    return texte.c_str();
}
template <class T> T argument(T valeur) {
    static_assert(std::is_arithmetic_v<T> || std::is_pointer_v<T>, "a printf argument");
    return valeur;
}
} // namespace detail

// Translates formatFrancais, fills it with the values into tamponMessage and returns it.
template <class... Valeurs>
std::string formater(const std::string& formatFrancais, const Valeurs&... valeurs) {
    const std::string format = formatUtilisable(formatFrancais, traduire(formatFrancais));
    ecrireTampon(format.c_str(), detail::argument(valeurs)...);
    return tamponMessage;
}

// As formater for a format whose one value is a %c, filled with a whole character: a UTF-8
// character (up to 4 bytes) as it was typed.
std::string formaterCaractere(const std::string& formatFrancais, std::string_view caractere);
