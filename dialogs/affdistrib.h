#pragma once
// The letter distribution: for each letter and the blank, its tiles in a full bag, its value and,
// when the letters-left option is on, its tiles still in the bag. Opened modally by the menu's
// distribution command; it reads the game and changes nothing.

#include "engine/distribution.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <array>

class TFAffDistrib : public QDialog {
    Q_OBJECT
public:
    static constexpr int nbRangees = 4; // letters, counts, values, letters left

    explicit TFAffDistrib(QWidget* parent);

    void FormShow();

    QLabel Label1{this}, Label2{this}, Label3{this}, Label4{this};
    QPushButton Button1{this};
    // Row r, column k: letter index k + 1.
    QLabel* panneaux[nbRangees][nbColonnesDistribution] = {};

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    std::array<QLabel*, nbRangees> legendes();
    // The captions, then the rows of panels 20 pixels apart.
    void placer();
};
