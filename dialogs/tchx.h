#pragma once
// The found-moves window: every move of solutions, one row each in list order, with all its
// members under their own names (a window for looking into the search: nothing is translated),
// and the text of the selected cell in the status bar. It reads solutions and changes nothing.

#include "dialogs/grilletexte.h"

#include <QDialog>
#include <QStatusBar>

class TChx : public QDialog {
    Q_OBJECT
public:
    explicit TChx(QWidget* parent);

    void FormShow();
    void choixSelectCell(int colonne, int ligne);

    static constexpr int nbColonnes = 50;
    GrilleTexte choix{this, nbColonnes, 1, 0, 0}; // the headings are row 0, as plain cells
    QStatusBar StatusBar1{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};
