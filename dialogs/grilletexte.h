#pragma once
// A grid of texts addressed as (column, row) from the top-left cell, whose first rows and
// columns are fixed: drawn as headings, never selected. The information windows lay their
// figures out in it.

#include <QTableWidget>

#include <string>

class GrilleTexte : public QTableWidget {
    Q_OBJECT
public:
    GrilleTexte(QWidget* parent, int colonnes, int lignes, int lignesFixes, int colonnesFixes);

    void setCells(int colonne, int ligne, const std::string& texte);
    std::string cells(int colonne, int ligne) const;
    // One more row at the bottom.
    void ajouterLigne();
    // Every column as wide, every row as high.
    void dimensionner(int largeurColonne, int hauteurLigne);
    // A thin strip above the cells by which the user widens or narrows a column.
    void colonnesAjustables();
    // A thin strip left of the cells by which the user makes a row higher or lower.
    void lignesAjustables();

private:
    bool fixe(int colonne, int ligne) const;

    int lignesFixes_;
    int colonnesFixes_;
};

// Widens each column of the grid that its widest text would overflow; none narrows.
void elargirColonnes(QTableWidget& grille);
