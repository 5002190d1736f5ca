#pragma once
// The history of turns: one entry per finished turn, always followed by one open entry that the
// turn in progress fills.

#include "engine/champs.h"
#include "engine/partie.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Widths, in characters, of the entry's text fields (each keeps its terminator besides).
constexpr std::size_t largeurReglette = 15;
constexpr std::size_t largeurMotVlx = 15;
constexpr std::size_t largeurBest = 44;
constexpr std::size_t largeurValSens = 3;
constexpr std::size_t largeurDuree = 9;
constexpr std::size_t largeurRejetees = 15;
constexpr std::size_t largeurValcoup = 44;

// Entry kinds (Type).
constexpr int16_t typeCoup = 0;
constexpr int16_t typePasse = 1;
constexpr int16_t typeEchange = 2;
constexpr int16_t typeErrone = 3;

// The fields of an entry; the names are the column names of the game record.
struct ChampsHistorique {
    int16_t J = 0;    // player number 1..4; 0 while the entry is open
    int16_t Pts = 0;  // points of the turn
    int16_t Type = 0; // typeCoup, typePasse, typeEchange, typeErrone
    // Slot k = 1..nbPlaces: X the position along the line of the k-th new tile in reading order,
    // Y its line. Slot 0 is the square before the word for a move found by the search.
    int16_t X[16] = {};
    int16_t Y[16] = {};
    int16_t nbPlaces = 0;
    int16_t Horiz = 0;                                       // 1 across, 0 down
    char valreglette[octetsChamp(largeurReglette)] = {};     // rack before the turn
    char ValNouvReglette[octetsChamp(largeurReglette)] = {}; // rack after the turn's draw
    char MotVlx[octetsChamp(largeurMotVlx)] = {};            // main word, or the turn's name
    char Best[octetsChamp(largeurBest)] = {};                // best move found for the turn
    char ValSens[octetsChamp(largeurValSens)] = {};          // "H8" across, "8H" down
    char Duree[octetsChamp(largeurDuree)] = {};
    char LettresRejetees[octetsChamp(largeurRejetees)] = {}; // letters given back in an exchange
    char valcoup[octetsChamp(largeurValcoup)] = {};          // words formed, "," between them
    // Letters of the new tiles from the last to the first: lettre[nbPlaces - k] lies on X(k),
    // Y(k); a blank is the lower-case letter it stands for.
    char lettre[16] = {};

    bool operator==(const ChampsHistorique&) const = default;
};

class c_historique : public ChampsHistorique {
public:
    c_historique() = default;
    // A copy keeps every field; Horiz is brought back to 1 or 0.
    c_historique(const c_historique& autre);
    c_historique& operator=(const c_historique& autre);
};

extern std::vector<c_historique> historique;

// The entry of the turn in progress: the last one (the history always holds it once a game
// has been reset).
c_historique& entreeOuverte();

// Opens the next entry: a new one whose rack before the turn is "-------".
void ajouterHistorique();

// Close the open entry as an exchange, a pass or a refused move, then open the next one. None of
// them keeps tiles that an abandoned attempt of the turn may have written.
void historiqueEchange(const std::string& texte, int16_t type, int16_t joueur,
                       const std::string& rejetees);
void historiquePasse(const std::string& texte, int16_t type, int16_t joueur);
void historiqueSansPose(const std::string& texte, int16_t type, int16_t joueur);

// The word through square [a][b] of the view, along its first index (premierIndice) or its
// second: back to the word's first letter, then on to the first empty square; empty when the
// square is empty or outside the view.
std::string motTraversant(const uint8_t (*vue)[taillePlateau], int a, int b, bool premierIndice);

// Writes the main word and the words formed by the move just laid into the open entry (MotVlx,
// valcoup) and goodMove.mot. vueCroisee is the board view perpendicular to the move's own:
// in it the move's line runs along the first index.
void motsFormes(const uint8_t (*vueCroisee)[taillePlateau]);

// Letter counts by index of the letters of texte (each at indiceLettre).
void compterLettres(std::string_view texte, int16_t (&comptes)[nbIndices]);

// Letter counts by index of the open entry's rack after the turn (apres) and before it (avant).
void comptesReglettes(int16_t (&apres)[nbIndices], int16_t (&avant)[nbIndices]);
