#pragma once
// The game-record view: the whole history of turns in one grid, a row per entry (the open one
// included) and a column per field in the game record's order (records/colonnesrecap.h). A
// window for looking into the history: its headings are the fields' own names. Opened modally
// by a hidden command; it changes nothing.

#include "dialogs/grilletexte.h"

#include <QDialog>

class TRecapitulatif : public QDialog {
    Q_OBJECT
public:
    explicit TRecapitulatif(QWidget* parent);

    void FormShow();

    GrilleTexte memoire{this, 63, 1, 1, 1};

protected:
    void showEvent(QShowEvent* evenement) override;
};
