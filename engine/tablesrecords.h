#pragma once
// The five best-score tables kept inside the game state, each of 20 rows, the best first. Their
// file and their updates are in engine/tablesrecords.cpp.

#include "engine/champs.h"

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

// Widths of the rows' texts, in characters. Each field is sized for UTF-8 (octetsChamp): a text
// as long as its width fills the field's characters, and the byte after them stays zero.
constexpr std::size_t largeurJoueurs = 5;
constexpr std::size_t largeurTexte = 30; // a game score's text, a move's player
constexpr std::size_t largeurDate = 30;
constexpr std::size_t largeurCoup = 45;

struct RecordPartie {
    int16_t total = 0;
    char joueurs[octetsChamp(largeurJoueurs)] = {};
    char date[octetsChamp(largeurDate)] = {};

    bool operator==(const RecordPartie&) const = default;
};

struct RecordScore {
    int16_t score = 0;
    char texte[octetsChamp(largeurTexte)] = {};
    char date[octetsChamp(largeurDate)] = {};

    bool operator==(const RecordScore&) const = default;
};

struct RecordCoup {
    int16_t score = 0;
    char joueur[octetsChamp(largeurTexte)] = {};
    char date[octetsChamp(largeurDate)] = {};
    char coup[octetsChamp(largeurCoup)] = {};

    bool operator==(const RecordCoup&) const = default;
};

// What the tables hold with respect to their file.
enum class EtatRecords : uint8_t {
    aJour,     // the file's rows, or the placeholders while the file does not exist
    nonLu,     // duplicate mode: placeholders, the file was not read
    incomplet, // the file exists but was read only in part: ask before replacing it
    garde,     // the user chose to keep that partly read file: it is not written
};

struct TablesRecords {
    static constexpr int nbLignes = 20;

    RecordPartie meilleuresParties[nbLignes];
    RecordScore scoresHumains[4][nbLignes];    // first index: number of players - 1
    RecordScore scoresOrdinateur[4][nbLignes]; // first index: number of players - 1
    RecordCoup coupsHumains[nbLignes];
    RecordCoup coupsOrdinateur[nbLignes];
    EtatRecords etat = EtatRecords::aJour;
    // The full paths whose failed save has been told (and has asked for another folder) in
    // this run, until a save there goes through.
    std::set<std::string> echecsSignales;

    // Every row a placeholder, row i (1 to 20) scoring 21 - i, all dated date.
    void remplirParDefaut(const std::string& date);
    // Reads partie.fichierRecords into the tables (nothing in duplicate mode).
    void chargerRecords();
    // Rewrites the whole file (nothing in duplicate mode). Its questions and messages come while
    // no lock is held.
    void sauverRecords();
    // A scored move of the current player: its score and the words it formed.
    void noterRecordCoup(short score, const std::string& texte);
    // The end of a game, once the players' final scores are in their results.
    void noterRecordsPartie();
    bool operator==(const TablesRecords&) const = default;
};
