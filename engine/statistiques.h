#pragma once
// The figures of the statistics window, computed once from the history, the board and the
// multiplier grids: the counted moves (words laid for at least one point), their tiles and word
// lengths, the best, worst and average move, and how many squares of each bonus class are
// covered.

#include "engine/partie.h"

#include <cstdint>

// The square classes, in the order in which a square is tested: its letter multiplier first.
enum class ClasseCase : uint8_t { normale, lettreDouble, lettreTriple, motDouble, motTriple };
constexpr int nbClassesCases = 5;

struct CasesClasse {
    int16_t occupees = 0;
    int16_t total = 0;
};

struct Statistiques {
    int16_t tuiles[maxLettres + 1] = {}; // 0: every counted move; k: the moves that laid k tiles
    int16_t mots[maxLettres + 1] = {};   // 0: every counted word; n: the words of n letters
    int16_t meilleur = 0;
    int16_t pire = 3000;
    float moyenne = 0; // single precision; 0 when no move is counted
    CasesClasse classes[nbClassesCases];

    // The moves that laid the whole rack (partie.nbLettres tiles).
    int16_t toutesSesLettres() const;
};

Statistiques calculerStatistiques();
