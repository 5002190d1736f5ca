#pragma once
// The duplicate recap window: turn by turn, the computer's top beside the person's entry, each
// value with its share of the move kept for the turn. It shows the three lists as they stand
// when it opens and changes nothing; made anew at each opening.

#include <QDialog>
#include <QPushButton>
#include <QTableWidget>

class TRecapDuplicate : public QDialog {
    Q_OBJECT
public:
    explicit TRecapDuplicate(QWidget* parent);

    void FormShow();

    QTableWidget SG{this};
    QPushButton Voir{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};
