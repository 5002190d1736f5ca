#pragma once
// Builds the older binary files (game records, parameter sets) for the tests, field by field,
// little-endian.

#include <cstdint>
#include <string>
#include <string_view>

class EcrivainBinaire {
public:
    // An int: the value in the low 16 bits, `haut` in the high 16 bits that readers ignore.
    EcrivainBinaire& entier(int valeur, uint16_t haut = 0);
    EcrivainBinaire& octet(uint8_t valeur);
    EcrivainBinaire& octets(std::string_view valeur);
    // A text: its length in Windows-1252 bytes, then those bytes.
    EcrivainBinaire& texte(std::string_view utf8);

    const std::string& contenu() const { return contenu_; }

private:
    std::string contenu_;
};

// The older binary record of the game in the globals, of version 10, 15, 16, 17 or 20: the
// board, the players, then the move log (10), the history entries (15 to 17; their move's
// text is MotVlx, their rack valreglette) or lines (20, with the set "vokalfr"), the racks (16
// on) and, for 17, a text and a duration per entry ("texte i", "00:00:0i").
std::string recapBinaireDeLaPartie(int version);

// A parameter set of version 10, 11 or 20: word multiplier 2 and letter multiplier 3 on every
// square of row 1, the letter i counted i % 5 times worth i % 10, no blank, start square 7, 7,
// the word list named dico (11, 20) and the joker rule (20).
std::string jeuParametres(int version, const std::string& nom, const std::string& dico, bool joker);
