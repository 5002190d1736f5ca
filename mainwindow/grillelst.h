#pragma once
// The main window's move log: a grid that shows the rows the engine keeps (grilleLST, its
// heading row as the grid's heading) and follows its selected row.

#include "engine/lst.h"
#include "mainwindow/lecturepeau.h"

#include <QTableWidget>

class TableLST : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int hauteurLigne = 18;

    explicit TableLST(QWidget* parent);

    // The grid's look as it is, and a skin's look applied to it.
    ApparenceGrille apparence() const;
    void appliquer(const ApparenceGrille& apparence);

    // Shows the rows of the model and selects its selected row; true when that changed the
    // grid's selection.
    bool montrer(const GrilleLST& grille);

signals:
    // The user selected a data row (numbered as in the model, from 1).
    void ligneChoisie(int ligne);

private:
    void ecrireCellule(int ligne, int colonne, const std::string& texte);

    QColor fixe_;          // the fixed cells: heading and row numbers
    int ligneMontree_ = 1; // the model's row that the grid selects
};
