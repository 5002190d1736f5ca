#include "dialogs/tsaisieduplicate.h"

#include "commun/outilsfenetre.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"

#include <algorithm>

QPointer<TSaisieDuplicate> SaisieDuplicate;

TSaisieDuplicate::TSaisieDuplicate(QWidget* parent) : QDialog(parent) {
    Label2.setBuddy(&fi_coup);
    Label3.setBuddy(&fi_coord);
    Label1.setBuddy(&fi_points);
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

void TSaisieDuplicate::disposer() {
    // The design's places, with the fields, the examples beside them, the button and the
    // window's right edge moved right by what the longest caption needs past the design's in the
    // font in use; each caption ends 2 pixels before its field.
    const struct {
        QLabel& legende;
        int hautLegende;
        QLineEdit& champ;
        int hautChamp;
        QLabel& exemple;
        int gaucheExemple, hautExemple;
    } rangees[] = {{Label2, 10, fi_coup, 6, Label5, 181, 11},
                   {Label3, 33, fi_coord, 30, Label4, 181, 35},
                   {Label1, 58, fi_points, 54, Label6, 182, 59}};
    constexpr int gaucheChamps = 56, margeLegendes = 16, ecart = 2;
    int legendes = 0;
    for (const auto& r : rangees)
        legendes = std::max(legendes, r.legende.width());
    const int plus = std::max(0, margeLegendes + legendes + ecart - gaucheChamps);
    int droite = 0;
    for (const auto& r : rangees) {
        r.champ.setGeometry(gaucheChamps + plus, r.hautChamp, 121, 21);
        r.legende.move(r.champ.x() - ecart - r.legende.width(), r.hautLegende);
        r.exemple.move(r.gaucheExemple + plus, r.hautExemple);
        droite = std::max(droite, r.exemple.geometry().right() + 1);
    }
    bt_ok.setGeometry(80 + plus, 85, 75, 25);
    setFixedSize(std::max(251 + plus, droite + 8), 142);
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
    disposer();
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
