#include "dialogs/existe.h"

#include "commun/outilsfenetre.h"

#include "commun/executer.h"
#include "commun/saisiemajuscules.h"
#include "engine/dicopartie.h"
#include "engine/ihm.h"
#include "engine/motexiste.h"
#include "engine/traduire.h"

#include <QHBoxLayout>

// A QPointer turns null when the dialog is deleted, so it can be tested before use.
QPointer<TFExiste> FExiste;

TFExiste::TFExiste(QWidget* parent) : QDialog(parent) {
    resize(214, 64);
    auto* disposition = new QHBoxLayout(this);
    disposition->addWidget(&Edit1);
    disposition->addWidget(&BtExiste);
    Edit1.setFixedWidth(137);
    Edit1.setMaxLength(longueurMax);
    saisirEnMinuscules(Edit1);
    // As the default button it also answers the Enter key typed in the field.
    BtExiste.setDefault(true);
    connect(&BtExiste, &QPushButton::clicked, this,
            [this] { executer([this] { BtExisteClick(); }); });
}

void TFExiste::FormShow() {
    setWindowTitle(texteTraduit("Existence d'un mot"));
    BtExiste.setToolTip(texteTraduit("indique si le mot saisi existe"));
    BtExiste.setText(texteTraduit("&Existe"));
}

void TFExiste::BtExisteClick() {
    const bool existe = motExiste(dicoPartie, Edit1.text().toStdString());
    ihm().afficherMessage(traduire(existe ? "vrai" : "faux"));
}

void TFExiste::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    QDialog::showEvent(evenement);
}
