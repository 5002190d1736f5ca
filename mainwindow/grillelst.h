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

    // Shows the rows of the model and selects its selected row, at the top of the view; true
    // when that changed the grid's selection.
    bool montrer(const GrilleLST& grille);
    // The data rows that the grid's viewport shows whole at its present size: what is left below
    // the heading and the frame once the horizontal scroll bar has taken its height, as it does
    // whenever the columns are wider than the grid. Known before the grid is ever laid out.
    int lignesAffichees() const;

    // Rows are chosen whole: bringing one into view scrolls the log up or down only, and leaves it
    // scrolled across where the player took it.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

signals:
    // The user selected a data row (numbered as in the model, from 1).
    void ligneChoisie(int ligne);

private:
    void ecrireCellule(int ligne, int colonne, const std::string& texte);

    QColor fixe_;          // the fixed cells: heading and row numbers
    int ligneMontree_ = 1; // the model's row that the grid selects
};
