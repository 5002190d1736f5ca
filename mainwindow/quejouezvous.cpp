#include "mainwindow/quejouezvous.h"

#include "commun/executer.h"
#include "commun/outilsfenetre.h"
#include "commun/saisiemajuscules.h"
#include "engine/ihm.h"
#include "engine/traduire.h"

#include <QVBoxLayout>

// Becomes null by itself when the dialog is destroyed, for instance with its parent.
QPointer<TFQJouezVous> FQJouezVous;

TFQJouezVous::TFQJouezVous(QWidget* parent) : QDialog(parent) {
    resize(179, 164);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(&LettresJouees);
    disposition->addWidget(&RSens);
    disposition->addWidget(&Button1);
    disposition->addWidget(&Button2);
    LettresJouees.setMaxLength(15);
    saisirEnMajuscules(LettresJouees);
    RSens.setItemIndex(0);
    Button1.setDefault(true);
    connect(&Button1, &QPushButton::clicked, this, [this] {
        executer([this] {
            // The window closes after either outcome of Button1Click, so valide, not the dialog's
            // result, tells an accepted word.
            Button1Click();
            accept();
        });
    });
    connect(&Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFQJouezVous::legender() {
    setWindowTitle(QString::fromStdString(traduire("Que jouez-vous ?")));
    const std::string sens = traduire("Sens|&Horizontal|&Vertical");
    RSens.legender(
        QString::fromStdString(champListe(sens, 1)),
        {QString::fromStdString(champListe(sens, 2)), QString::fromStdString(champListe(sens, 3))});
    Button1.setText(QString::fromStdString(traduire("&Ok")));
    Button2.setText(QString::fromStdString(traduire("&Annuler")));
}

void TFQJouezVous::Button1Click() {
    if (LettresJouees.text().isEmpty())
        ihm().afficherMessage(traduire("Il faut saisir au moins une lettre"));
    else
        valide = 1;
}

void TFQJouezVous::showEvent(QShowEvent* evenement) {
    executer([this] {
        legender();
        placerSurEcran(*this, QPoint(posGauche, posHaut)); // at its size in these texts
    });
    LettresJouees.setFocus(); // the letters are typed first, wherever the last entry left off
    QDialog::showEvent(evenement);
}
