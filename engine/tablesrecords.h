#pragma once
// The five best-score tables kept inside the game state.

#include <cstdint>

struct RecordPartie {
    int16_t total = 0;
    char joueurs[5] = {};
    char date[30] = {};
};

struct RecordScore {
    int16_t score = 0;
    char texte[30] = {};
    char date[30] = {};
};

struct RecordCoup {
    int16_t score = 0;
    char joueur[30] = {};
    char date[30] = {};
    char coup[45] = {};
};

struct TablesRecords {
    static constexpr int nbLignes = 20;

    RecordPartie meilleuresParties[nbLignes];
    RecordScore scoresHumains[4][nbLignes];    // first index: number of players - 1
    RecordScore scoresOrdinateur[4][nbLignes]; // first index: number of players - 1
    RecordCoup coupsHumains[nbLignes];
    RecordCoup coupsOrdinateur[nbLignes];
};
