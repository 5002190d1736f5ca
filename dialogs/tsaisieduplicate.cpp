#include "dialogs/tsaisieduplicate.h"

#include "commun/outilsfenetre.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"

QPointer<TSaisieDuplicate> SaisieDuplicate;

namespace {

void etiqueter(QLabel& etiquette, int gauche, int haut, QLineEdit* champ) {
    etiquette.move(gauche, haut);
    etiquette.setBuddy(champ);
}

} // namespace

TSaisieDuplicate::TSaisieDuplicate(QWidget* parent) : QDialog(parent) {
    setFixedSize(251, 142);
    etiqueter(Label2, 28, 10, &fi_coup);
    fi_coup.setGeometry(56, 6, 121, 21);
    Label5.move(181, 11);
    etiqueter(Label3, 16, 33, &fi_coord);
    fi_coord.setGeometry(56, 30, 121, 21);
    Label4.move(181, 35);
    etiqueter(Label1, 23, 58, &fi_points);
    fi_points.setGeometry(56, 54, 121, 21);
    Label6.move(182, 59);
    bt_ok.setGeometry(80, 85, 75, 25);
    bt_ok.setDefault(true);
    setTabOrder(&fi_coup, &fi_coord);
    setTabOrder(&fi_coord, &fi_points);
    setTabOrder(&fi_points, &bt_ok);
    fi_coup.setFocus();
    connect(&bt_ok, &QPushButton::clicked, this, [this] {
        bt_okClick();
        accept();
    });
}

void TSaisieDuplicate::bt_okClick() {
    valide = ajouterSaisieHumain(fi_coup.text().toStdString(), fi_coord.text().toStdString(),
                                 fi_points.text().toStdString());
}

void TSaisieDuplicate::FormShow() {
    setWindowTitle(QString::fromStdString(traduire("SaisieDuplicate")));
    const auto legender = [](auto& composant, const char* texte) {
        composant.setText(QString::fromStdString(traduire(texte)));
        composant.adjustSize();
    };
    legender(Label1, "&Valeur");
    legender(Label2, "&Coup");
    legender(Label3, "&Position");
    legender(Label4, "(ex: H5)");
    legender(Label5, "(ex: ESSAI)");
    legender(Label6, "(ex: 18)");
    bt_ok.setText(QString::fromStdString(traduire("Ok")));
    if (place)
        placerSurEcran(*this, QPoint(posGauche, posHaut));
    else
        centrerSurEcran(*this);
    fi_coup.setFocus();
}

void TSaisieDuplicate::showEvent(QShowEvent* evenement) {
    FormShow();
    QDialog::showEvent(evenement);
}
