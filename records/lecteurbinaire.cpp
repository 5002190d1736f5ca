/*
 * Walks a cursor over a byte view it does not own; the reads all pass through octets, which moves
 * the cursor only when enough bytes are left.
 */
#include "records/lecteurbinaire.h"

#include "platform/cp1252.h"

void LecteurBinaire::echouer(const std::string& raison) {
    if (raison_.empty())
        raison_ = raison;
}

bool LecteurBinaire::disponible(std::size_t n) {
    if (ok() && n > restants())
        echouer("fichier tronqué");
    return ok();
}

int16_t LecteurBinaire::entier() {
    const std::string_view o = octets(4);
    if (o.empty())
        return 0;
    // The unsigned casts stop a byte of 0x80 or more from spreading its sign: F0 D8 gives 0xD8F0,
    // read as -10000.
    const auto bas =
        static_cast<uint16_t>(static_cast<uint8_t>(o[0]) | (static_cast<uint8_t>(o[1]) << 8));
    return static_cast<int16_t>(bas);
}

uint8_t LecteurBinaire::octet() {
    const std::string_view o = octets(1);
    return o.empty() ? 0 : static_cast<uint8_t>(o[0]);
}

std::string_view LecteurBinaire::octets(std::size_t n) {
    if (!disponible(n))
        return {};
    const std::string_view o = octets_.substr(position_, n);
    position_ += n;
    return o;
}

std::string LecteurBinaire::texte() {
    const int16_t n = entier();
    if (n < 0 || n > 255)
        echouer("longueur de texte invalide");
    // Returns before a negative length could be cast to a huge size.
    if (!ok())
        return {};
    return cp1252VersUtf8(octets(static_cast<std::size_t>(n)));
}
