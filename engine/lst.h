#pragma once
// The move log: the rows of the main window's grid, kept here so that the engine and the record
// readers can write and read them; the window only shows them. Row 0 is the heading row; grid
// row n belongs to history entry n - 1.

#include <array>
#include <string>
#include <vector>

constexpr int nbColonnesLST = 10;
constexpr int poseesMarque = 25; // the tile count of a row that is no turn (end of game)

using LigneLST = std::array<std::string, nbColonnesLST>;

class GrilleLST {
public:
    std::vector<LigneLST> lignes{2}; // the heading row and at least one data row
    // The selected row: always a data row of the grid. The window selects the same row when
    // it refreshes (actualiserLST) and, when that changes its selection, runs its selection
    // handler as for a click.
    int ligneCourante = 1;
    // Data rows that the window's grid shows whole (below its heading row, above its
    // horizontal scroll bar); the window sets it whenever the skin places the grid.
    int lignesVisibles = 6;

    int nbLignes() const { return static_cast<int>(lignes.size()); }
    // Selects a data row; a row outside the grid selects the nearest data row.
    void choisirLigne(int ligne);
};

extern GrilleLST grilleLST;

// The heading row from the translation of "J|Pts|Coup joué|P|Sens|Réglette|Durée": field k into
// column k, k = 1 to 7. The window calls it again once the message catalogue is open.
void traduireEntetesLST();

// Back to the heading row and one empty data row, which the first logged row reuses.
void viderLST();

// Takes back the last data row (an undone turn); the only data row left is emptied instead, so
// that the next row written reuses it.
void retirerLigneLST();

// A rack text (reglettesTexte) as a row shows it: its first 7 places, each that holds no letter
// 'A'..'Z' nor '?' (an empty place among them) as '-'.
std::string regletteLST(const char* texte);

// Appends the row of the turn being closed: the player (joueurCourant), the points, what was
// played, the tiles laid (poseesMarque for an end-of-game line), the position and the rack; the
// time taken goes to the row and into the open history entry's Duree, and for a turn the open
// entry's word and, for a person, its best move follow. Nothing is logged in duplicate mode.
void ajouterLigneLST(int points, const std::string& texte, int posees, const std::string& position,
                     const std::string& reglette);
