#pragma once
// The one game state: players, rules of the loaded skin, mode flags, bag and racks.

#include "engine/champs.h"
#include "engine/tablesrecords.h"

#include <cstdint>
#include <ctime>
#include <string>

// Letter indexes: 'A'..'Z' are 1..26, the blank is 27, 0 is no letter.
constexpr int indiceJoker = 27;
constexpr int nbIndices = 28;
constexpr int maxJoueurs = 4;
constexpr int maxLettres = 15;
constexpr int taillePlateau = 17; // 15 squares and an empty border on each side

// The letter of an index from 1: 'A'..'Z', '?' for the blank (indiceLettre in engine/sac.h goes
// back).
constexpr char lettreDIndice(int i) {
    return i == indiceJoker ? '?' : static_cast<char>('A' + i - 1);
}

// A player number that indexes the players' tables (whether or not he is in the game).
constexpr bool estJoueur(int j) {
    return j >= 0 && j < maxJoueurs;
}

// joueurPrecedent: no turn started yet, and the mark that makes the turn driver start the
// current player's turn again.
constexpr int16_t aucunJoueur = -1;
constexpr int16_t relancerTour = 36;

// Player kinds stored in Joueurs::niveaux.
constexpr int16_t niveauHumain = 0;
constexpr int16_t niveauMauvais = 2;
constexpr int16_t niveauBon = 4;
constexpr int16_t niveauExcellent = 6;

constexpr std::size_t largeurNomResultat = 30; // characters of a result's name

struct ResultatJoueur {
    int16_t score = 12;
    char nom[octetsChamp(largeurNomResultat)] = {};

    bool operator==(const ResultatJoueur&) const = default;
};

struct Joueurs {
    std::string noms[maxJoueurs];
    int16_t chronos[maxJoueurs] = {};
    char reglettesTexte[maxJoueurs][nbIndices] = {};
    int16_t niveaux[maxJoueurs] = {};
    int16_t scores[maxJoueurs] = {};
    ResultatJoueur resultats[maxJoueurs];

    void setNom(int16_t index, const std::string& nom) { noms[index] = nom; }
    bool operator==(const Joueurs&) const = default;
};

struct Case {
    int16_t colonne = 0;
    int16_t ligne = 0;

    bool operator==(const Case&) const = default;
};

struct PositionFenetre {
    int16_t gauche = 0;
    int16_t haut = 0;

    bool operator==(const PositionFenetre&) const = default;
};

class Partie {
public:
    int16_t nbJoueursSaisis = 0;
    int16_t nbJoueurs = 0;
    int16_t joueurCourant = 0;
    int16_t nbPasses = 0;
    int16_t joueurPrecedent = 0;
    int16_t nbLettres = 0;
    int16_t valBonus = 0;
    int16_t secondesRestantes = 0;
    bool modeResolution = false;
    bool retourEnCours = false;
    bool sansHumain = false;
    bool partieEnCours = false;
    bool joker = false;
    bool chronoActif = false;
    bool duplicate = false;
    std::string nomParametres;
    std::string fichierParametres;
    std::string fichierRecords;
    std::time_t heureFinRecherche = 0;
    std::time_t heureDebutTour = 0;
    int16_t dimension = 0;
    char texteReglette[maxLettres + 1] = {};
    uint8_t regletteRecherche[nbIndices] = {};
    uint8_t regletteResolution[nbIndices] = {};
    uint8_t sac[nbIndices] = {};
    int16_t colonnesPosees[maxLettres] = {};
    int16_t lignesPosees[maxLettres] = {};
    int16_t nbEgalites = 0;
    int16_t totalSac = 0;
    int16_t nbHistorique = 0;
    Case caseSurvolee;
    Case ancienneCaseSurvolee;
    Case caseDepart;
    PositionFenetre posSaisieDuplicate;
    int16_t valeurs[nbIndices] = {};
    int16_t distribution[nbIndices] = {};
    int16_t multMot[taillePlateau][taillePlateau] = {};    // [row][column]
    int16_t multLettre[taillePlateau][taillePlateau] = {}; // [row][column]
    std::string cheminPeau;
    uint8_t reglettes[maxJoueurs][nbIndices] = {};
    TablesRecords tablesRecords;
    Joueurs joueurs;
    bool affNbLetRest = false;
    bool affLetOrdi = false;

    void setNbJoueursSaisis(int16_t n) { nbJoueursSaisis = n; }
    void setNbJoueurs(int16_t n) { nbJoueurs = n; }
    void setJoueurCourant(int16_t j) { joueurCourant = j; }
    void setNbPasses(int16_t n) { nbPasses = n; }
    void setJoueurPrecedent(int16_t j) { joueurPrecedent = j; }
    void setNbLettres(int16_t n) { nbLettres = n; }
    void setValBonus(int16_t v) { valBonus = v; }
    void setSecondesRestantes(int16_t s) { secondesRestantes = s; }
    void decSecondesRestantes() { --secondesRestantes; }
    void setModeResolution(int16_t m) { modeResolution = m != 0; }
    void setRetourEnCours(bool b) { retourEnCours = b; }
    void setSansHumain(bool b) { sansHumain = b; }
    void setPartieEnCours(bool b) { partieEnCours = b; }
    void setJoker(bool b) { joker = b; }
    void setChronoActif(bool b) { chronoActif = b; }
    void setDuplicate(bool b) { duplicate = b; }
    void setNomParametres(const std::string& n) { nomParametres = n; }
    void setFichierParametres(const std::string& f) { fichierParametres = f; }
    bool operator==(const Partie&) const = default;
};

extern Partie partie;
