#pragma once
// The move being checked or the best move found, and one found move of a search.

#include <cstdint>
#include <string>
#include <vector>

constexpr int16_t scoreAucun = -1000; // best score before a search has found anything

struct GoodMove {
    int16_t score = 0;
    int16_t meilleurScore = 0;
    int16_t nbPoses = 0;
    // Slot 0 is the square before the word, slots 1..nbPoses the laid tiles.
    int16_t posTuiles[16] = {};
    int16_t ligneTuiles[16] = {};
    int32_t ligneMot = 0;
    int32_t apres = 0;
    char sens = 0;
    char textePosition[4] = {};
    char mot[25] = {};
    char lettresMain[16] = {};
    uint8_t (*vue)[17] = nullptr; // the board view the word lies in
    std::string lettresPosees;    // from the last laid letter to the first
};

class solution {
public:
    std::string lmot;
    std::string lsens;
    std::string mot;
    int16_t r = 0;
    int16_t c = 0;
    int16_t debx = 0;
    int16_t deby = 0;
    int16_t score = 0;
    int16_t valeur = 0;
    int16_t nb = 0;
    int16_t lx[16] = {};
    int16_t ly[16] = {};
    char sens = 0;
    // Its place in the order in which the search finds moves (the search may visit the squares
    // in another order): of several moves with the best score, the first in that order wins.
    uint64_t rang = 0;

    void setLmot(const std::string& v) { lmot = v; }
    void setLsens(const std::string& v) { lsens = v; }
    void setMot(const std::string& v) { mot = v; }
    void setR(int16_t v) { r = v; }
    void setC(int16_t v) { c = v; }
    void setDebx(int16_t v) { debx = v; }
    void setDeby(int16_t v) { deby = v; }
    void setScore(int16_t v) { score = v; }
    void setValeur(int16_t v) { valeur = v; }
    void setNb(int16_t v) { nb = v; }
    void setSens(char v) { sens = v; }
    void setLx(int16_t slot, int16_t v) { lx[slot] = v; }
    void setLy(int16_t slot, int16_t v) { ly[slot] = v; }
};

extern GoodMove goodMove;
extern std::vector<solution> solutions; // moves of the last search that reached its best score
// The found-moves list that the window shows (its ListBox1): after every search, line i is entry
// i of solutions (a person's turn whose search found nothing adds one line that says so).
extern std::vector<std::string> lignesListBox1;

// "%d pts avec '%s' en (%s)", translated, with the move's score, word and position.
std::string texteLigneCoup(const solution& s);
// Makes lignesListBox1 the lines of solutions and tells the window.
void afficherSolutions();
