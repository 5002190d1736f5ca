#pragma once
// The small window in which a person types the word of a move and its direction; the board
// click that opened it lays the letters. Shown modally, hidden (not freed) when it closes.

#include "commun/grouperadio.h"

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class TFQJouezVous : public QDialog {
    Q_OBJECT
public:
    explicit TFQJouezVous(QWidget* parent);

    void Button1Click();

    QLineEdit LettresJouees{this};
    GroupeRadio RSens{this, 2}; // 0 across, 1 down
    QPushButton Button1{this}, Button2{this};
    int valide = 0; // 1: OK accepted the entry
    int posHaut = 0;
    int posGauche = 0;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // Its texts in the current language.
    void legender();
};

extern QPointer<TFQJouezVous> FQJouezVous;
