#pragma once
// The duplicate recap window: turn by turn, the computer's top beside the person's entry, each
// value with its share of the move kept for the turn. It shows the three lists as they stand
// when it opens and changes nothing; made anew at each opening.

#include "dialogs/grilletexte.h"

#include <QDialog>
#include <QPushButton>

class TRecapDuplicate : public QDialog {
    Q_OBJECT
public:
    explicit TRecapDuplicate(QWidget* parent);

    void FormShow();

    GrilleTexte SG{this, 8, 2, 1, 1};
    QPushButton Voir{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};
