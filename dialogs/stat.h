#pragma once
// The statistics of the game so far, computed once when the window is built (engine/
// statistiques.h): best, worst and average move, whole racks laid, moves by tiles laid, words by
// length and the bonus squares covered. Opened modally by the menu's statistics command.

#include "dialogs/grilletexte.h"

#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

class TFStat : public QDialog {
    Q_OBJECT
public:
    explicit TFStat(QWidget* parent);

    void FormShow();

    QPushButton Button1{this};
    QGroupBox GroupBox1{this}, GroupBox2{this}, GroupBox3{this}, GroupBox4{this};
    // Squares covered: word x3, word x2, letter x3, letter x2, normal.
    QLineEdit Edit4{&GroupBox1}, Edit5{&GroupBox1}, Edit6{&GroupBox1}, Edit7{&GroupBox1},
        Edit8{&GroupBox1};
    // Best, worst, average move; whole racks laid.
    QLineEdit Edit1{&GroupBox2}, Edit2{&GroupBox2}, Edit3{&GroupBox2}, Edit9{&GroupBox2};
    GrilleTexte SGCoups{&GroupBox3, 16, 2, 1, 0}; // column k: the moves that laid k tiles
    GrilleTexte SGMots{&GroupBox4, 15, 2, 1, 0};  // column k: the words of k + 1 letters

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    void remplir();
};
