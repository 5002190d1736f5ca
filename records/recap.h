#pragma once
// A game record of any format is read whole into a RecapLu and checked before anything of the
// game changes; appliquerRecap then reads the rules the game was played with and checks the
// record against them, still with the game in progress running, and only then ends that game,
// loads those rules, resets the game, rebuilds the board, the players and their racks, replays
// the history into the bag and the move log, and lets a game saved during a person's turn go on.

#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

constexpr std::size_t largeurNomLu = 29; // a player's name, as his result keeps it

struct JoueurLu {
    int16_t niveau = 0;
    int16_t score = 0;
    std::string nom;     // at most largeurNomLu characters, no control character
    std::string lettres; // the rack's places in order, ' ' for an empty place
};

// A finished turn and the texts of its move-log row that the entry does not hold (older binary
// records only).
struct TourLu {
    c_historique entree;
    std::string texte;
    std::string reglette;
};

// An older parameter set: its name and the file it is kept in.
struct JeuParametres {
    std::string nom;
    std::string fichier;
};

enum class Rejeu {
    lignes,        // each turn's row is made from its entry, and the bag follows the turns
    lignesSansSac, // each turn's row from the texts kept beside it; the bag stays full
    grille,        // no history: the move log's rows as the file holds them
};

enum class Reprise {
    montrerLettres, // a finished game: the computer's letters are shown
    oui,            // the game goes on with the next player
    siHumainEtSac,  // it goes on when a person plays, the bag is not empty and no joker rule
    jamais,
};

struct RecapLu {
    std::string nomFichier; // the file's name without its folders
    std::string peau;       // skin to load with the game kept; empty keeps the skin in use
    // Older binary records: the parameter set of the game, loaded when another is in use.
    std::optional<JeuParametres> parametres;
    std::optional<bool> sansHumain;
    uint8_t plateau[maxLettres][maxLettres] = {}; // [row - 1][column - 1]; 0 an empty square
    std::optional<bool> joker;
    Reprise reprise = Reprise::jamais;
    int16_t total = 0;
    std::vector<JoueurLu> joueurs;
    bool avecReglettes = true;
    Rejeu rejeu = Rejeu::lignes;
    std::vector<TourLu> tours;          // the finished turns, each of a player of the game
    bool echangeEntreGuillemets = true; // an exchange row: "échange 'AB'" or "échange AB"
    std::vector<LigneLST> grille;       // Rejeu::grille: the data rows
    // Texts and durations that replace columns 3 and 7 of grid row i + 1, i from 0.
    std::vector<std::pair<std::string, std::string>> textesGrille;
};

// The reason (French, untranslated) why the record does not fit a board of `dimension` squares
// and racks of `nbLettres` places; empty when it does.
std::string verifierRecap(const RecapLu& recap, int nbLettres, int dimension);

// "Récapitulatif invalide : <reason>", translated, in a message box.
void signalerRecapInvalide(const std::string& raison);

// The text of a name read from a record: control characters become blanks, cut to
// largeurNomLu characters.
std::string nomLu(std::string_view nom);

// Opens a record that verifierRecap accepted for the largest board and rack: reads the skin or
// the parameter set it was played with and checks the record against their rules; then ends the
// game in progress (with its question; kept, nothing more happens), loads those rules and only
// then resets the game and plays the record into it. A skin that cannot be used or a record that
// does not fit it is refused with its message before the question: the game in progress goes
// on. A skin that fails only once its load has begun is refused too, the rules and the skin in
// use before put back (only solving mode is left).
void appliquerRecap(const RecapLu& recap);
