#pragma once
// Reading the older binary files (game records, parameter sets) held whole in memory. Every
// read checks the bytes left; after the first failure every read fails and gives zeros, and
// raison() tells why, so that a parser may check once at its end (and before any loop that a
// count read from the file drives).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class LecteurBinaire {
public:
    explicit LecteurBinaire(std::string_view octets) : octets_(octets) {}

    // An int: 4 bytes little-endian, of which the low 16 bits are a signed value.
    int16_t entier();
    uint8_t octet();
    // n bytes as they stand.
    std::string_view octets(std::size_t n);
    // A text: an int n (0 to 255), then n bytes of Windows-1252; given in UTF-8.
    std::string texte();

    std::size_t restants() const { return octets_.size() - position_; }
    bool ok() const { return raison_.empty(); }
    // Why reading failed (French, untranslated); empty while it has not.
    const std::string& raison() const { return raison_; }
    // Fails with this reason unless it has already failed.
    void echouer(const std::string& raison);

private:
    bool disponible(std::size_t n);

    std::string_view octets_;
    std::size_t position_ = 0;
    std::string raison_;
};
