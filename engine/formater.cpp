#include "engine/formater.h"

#include "engine/champs.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr size_t octetsMessage = sizeof tamponMessage - 1;

// Passes the number at i, if any; false when it is larger than a message: such a width or
// precision only pads what is cut anyway, and printf would still produce all of it.
bool passerNombre(std::string_view format, size_t& i) {
    const size_t debut = i;
    i = std::min(format.find_first_not_of("0123456789", i), format.size());
    return i - debut <= 3 &&
           (i == debut ||
            std::stoul(std::string(format.substr(debut, i - debut))) <= octetsMessage);
}

// Each conversion of a format as its length modifier and type letter ("d", "ld", "s"); none
// when the format holds a conversion that is not allowed or is malformed. With lettres, where
// each conversion's type letter stands.
std::optional<std::vector<std::string>> lireConversions(std::string_view format,
                                                        std::vector<size_t>* lettres = nullptr) {
    std::vector<std::string> conversions;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            ++i;
            continue;
        }
        i = std::min(format.find_first_not_of("-+ #0", i + 1), format.size());
        if (!passerNombre(format, i))
            return std::nullopt;
        if (i < format.size() && format[i] == '.' && !passerNombre(format, ++i))
            return std::nullopt;
        const size_t longueur = i;
        i = format.find_first_not_of("hlLjzt", i);
        if (i >= format.size() ||
            std::string_view("diouxXeEfFgGaAcsp").find(format[i]) == std::string_view::npos)
            return std::nullopt;
        conversions.emplace_back(format.substr(longueur, i + 1 - longueur));
        if (lettres)
            lettres->push_back(i);
    }
    return conversions;
}

} // namespace

std::string formatUtilisable(const std::string& formatFrancais, const std::string& traduction) {
    // No translation, or one that changes nothing: the French format either way.
    if (traduction == formatFrancais)
        return formatFrancais;
    const auto francaises = lireConversions(formatFrancais);
    const auto traduites = lireConversions(traduction);
    return francaises && traduites && *francaises == *traduites ? traduction : formatFrancais;
}

void ecrireTampon(const char* format, ...) {
    va_list valeurs;
    va_list copie;
    va_start(valeurs, format);
    va_copy(copie, valeurs);
    const int longueur = std::vsnprintf(nullptr, 0, format, copie);
    va_end(copie);
    std::string texte(longueur > 0 ? static_cast<size_t>(longueur) : 0, '\0');
    if (longueur > 0)
        std::vsnprintf(texte.data(), texte.size() + 1, format, valeurs);
    va_end(valeurs);
    // A precision counts bytes: a translation's may cut a character.
    texte = sansSequencesInvalides(texte);
    const size_t garde = octetsDebut(texte, texte.size(), octetsMessage);
    std::memcpy(tamponMessage, texte.data(), garde);
    tamponMessage[garde] = '\0';
}

std::string formaterCaractere(const std::string& formatFrancais, std::string_view caractere) {
    std::string format = formatUtilisable(formatFrancais, traduire(formatFrancais));
    // A %c prints one byte: the character goes in as a text.
    std::vector<size_t> lettres;
    const auto conversions = lireConversions(format, &lettres);
    for (size_t k = 0; conversions && k < conversions->size(); ++k)
        if ((*conversions)[k] == "c")
            format[lettres[k]] = 's';
    ecrireTampon(format.c_str(), std::string(caractere).c_str());
    return tamponMessage;
}
