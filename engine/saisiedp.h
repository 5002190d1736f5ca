#pragma once
// Duplicate mode: one entry (the person's, a turn's top or the move kept for a turn), the three
// lists of them, and the reading of a typed position.

#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <vector>

class saisieDP {
public:
    std::string position; // "H8" across, "8H" down; a refused entry: position|word|value
    std::string tirage;   // rack text of the search; empty for the person's entries
    std::string coup;     // the word; a refused entry: the verdict
    int16_t valeur = 0;   // announced value, or the points of the found move

    void setPosition(const std::string& v) { position = v; }
    void setTirage(const std::string& v) { tirage = v; }
    void setCoup(const std::string& v) { coup = v; }
    void setValeur(int16_t v) { valeur = v; }
};

// Entry i of each list belongs to turn i of a duplicate game.
extern std::vector<saisieDP> saisiesHumain; // what the person typed
extern std::vector<saisieDP> topsTour;      // the best move the search found
extern std::vector<saisieDP> coupsRetenus;  // the move kept: the top, or the accepted entry

// Appends the person's entry as typed: the value read by the C library's decimal conversion
// (leading blanks and a sign, digits up to the first other character, 0 without a digit), kept
// in 16 bits; the rack stays empty. The entry stops the person's clock, so that a time-out in
// the same instant cannot close the turn a second time; once the clock has stopped (the turn
// was closed by its time-out, or has its entry) nothing is appended and the answer is false.
bool ajouterSaisieHumain(const std::string& coup, const std::string& position,
                         const std::string& valeur);

// The recap of a duplicate game as its grid shows it: row 0 the headings, then one row per
// entry of saisiesHumain (its number from 0, the turn's top when there is one, the entry), then
// one empty row. A value shows its share of the move kept for its turn, "0 (—)"-like when the
// turn has no kept move or its value is 0.
using LigneRecap = std::array<std::string, 8>;
std::vector<LigneRecap> grilleRecapDuplicate();
// The row the recap grid makes current, so that the last rows stay in view (the first data row
// while the grid is short).
int ligneCouranteRecap(std::size_t nbLignes);

// The text of a position, as lirePosition reads it: "H8" across (the row's letter, then the
// first square's column), "8H" down (the column, then the first square's row letter).
inline std::string textePosition(bool horizontal, int ligne, int debut) {
    char texte[8] = {};
    char* fin = texte;
    if (horizontal) {
        *fin++ = static_cast<char>('A' + ligne - 1);
        fin = std::to_chars(fin, texte + sizeof texte - 1, debut).ptr;
    } else {
        fin = std::to_chars(fin, texte + sizeof texte - 1, ligne).ptr;
        *fin++ = static_cast<char>('A' + debut - 1);
    }
    return std::string(texte, fin);
}

// Reads a typed position: a letter then a number across ('H'), a number then a letter down
// ('V'); in both the letter names the row and the number the column. A text of 2 or 3
// characters outside the board sets the three outputs to 0; any other length leaves them alone.
bool lirePosition(const std::string& texte, char& sens, int16_t& colonne, int16_t& ligne);
