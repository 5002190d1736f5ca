#pragma once
// The found-moves window: every move of solutions, one row each in list order, with all its
// members under their own names (a window for looking into the search: nothing is translated),
// and the text of a clicked cell in the status bar. It reads solutions and changes nothing.

#include <QDialog>
#include <QStatusBar>
#include <QTableWidget>

class TChx : public QDialog {
    Q_OBJECT
public:
    explicit TChx(QWidget* parent);

    void FormShow();
    void choixSelectCell(int colonne, int ligne);

    static constexpr int nbColonnes = 50;
    QTableWidget choix{this};
    QStatusBar StatusBar1{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};
