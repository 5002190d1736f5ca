#pragma once
// The players of a new game: for each of four seats a person, the computer or (from the second
// seat on) nobody, a person's name, a computer's strength and a person's time limit a turn. OK
// counts the players up to the first seat that does not play, writes them into the game state
// and keeps all four seats in the settings; Annuler leaves nbJoueursSaisis at -1.

#include "commun/grouperadio.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Seat kinds, in the order of the type choices.
constexpr int typeHumain = 0;
constexpr int typeOrdinateur = 1;
constexpr int typeNeJouePas = 2;

class TFSJoueurs : public QDialog {
    Q_OBJECT
public:
    explicit TFSJoueurs(QWidget* parent);

    void FormShow();
    void TypeClick(int k); // seat k from 0
    void Button1Click();
    void Button2Click();

    struct Siege {
        QGroupBox* groupe;
        GroupeRadio* Type;
        QLineEdit* Nom;
        GroupeRadio* Niveau;
        QSpinBox* UD; // the time limit in seconds, edit and up-down in one
    };
    Siege sieges[4];
    QLabel Label1{this}, Label2{this}, LabelNom;
    QPushButton Button1{this}, Button2{this};

protected:
    void showEvent(QShowEvent* evenement) override;
    void closeEvent(QCloseEvent* evenement) override;
    void done(int resultat) override;

private:
    void lireReglages();
    void ecrireReglages();
    bool ouvert(int k) const;
    // An open seat of a person has no name.
    bool nomManquant() const;
    void compterJoueurs();
};
