#include "dialogs/affdistrib.h"

#include "dialogs/outilsfenetre.h"

#include "engine/traduire.h"
#include "mainwindow/executer.h"

TFAffDistrib::TFAffDistrib(QWidget* parent) : QDialog(parent) {
    setFixedSize(616, 231);
    Label1.move(30, 11);
    Label2.move(20, 31);
    Label3.move(27, 51);
    Label4.move(8, 72);
    // The four rows start where their place holders lay: left 60, tops 9, 29, 49 and 69.
    for (int r = 0; r < nbRangees; ++r)
        for (int k = 0; k < nbColonnesDistribution; ++k) {
            auto* p = new QLabel(this);
            p->setGeometry(60 + 20 * k, 9 + 20 * r, 18, 18);
            p->setFrameStyle(QFrame::Panel | QFrame::Raised);
            p->setAlignment(Qt::AlignCenter);
            p->setEnabled(false);
            panneaux[r][k] = p;
        }
    Button1.move(336, 120);
    Button1.setDefault(true);
    connect(&Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void TFAffDistrib::FormShow() {
    setWindowTitle(texteTraduit("Distribution des lettres & légende"));
    Label1.setText(texteTraduit("Lettre"));
    Label2.setText(texteTraduit("Nombre"));
    Label3.setText(texteTraduit("Valeur"));
    Label4.setText(texteTraduit("Nb restant"));
    for (QLabel* l : {&Label1, &Label2, &Label3, &Label4})
        l->adjustSize();
    Button1.setText(texteTraduit("&OK"));
    for (int k = 0; k < nbColonnesDistribution; ++k) {
        const ColonneDistribution c = colonneDistribution(k);
        const std::string* textes[nbRangees] = {&c.lettre, &c.nombre, &c.valeur, &c.restant};
        for (int r = 0; r < nbRangees; ++r)
            panneaux[r][k]->setText(QString::fromStdString(*textes[r]));
    }
}

void TFAffDistrib::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    QDialog::showEvent(evenement);
}
