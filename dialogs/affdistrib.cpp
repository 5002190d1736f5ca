#include "dialogs/affdistrib.h"

#include "commun/executer.h"
#include "commun/outilsfenetre.h"

#include <algorithm>

namespace {

// A step of 20 with panels of 18 leaves 2 pixels between them; the fourth row starts at 9 + 3 * 20
// = 69 and ends above the button at 120.
constexpr int gaucheMin = 60, pas = 20, cote = 18, haut = 9;

} // namespace

TFAffDistrib::TFAffDistrib(QWidget* parent) : QDialog(parent) {
    setFixedSize(616, 231);
    for (QLabel* l : legendes())
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Disabled, the panels react to nothing, and their figures stay readable.
    QPalette lisible = palette();
    lisible.setColor(QPalette::Disabled, QPalette::WindowText,
                     lisible.color(QPalette::Active, QPalette::WindowText));
    for (int r = 0; r < nbRangees; ++r)
        for (int k = 0; k < nbColonnesDistribution; ++k) {
            // The dialog is the parent and deletes the panels; panneaux only points to them.
            auto* p = new QLabel(this);
            p->setFrameStyle(QFrame::Panel | QFrame::Raised);
            p->setAlignment(Qt::AlignCenter);
            p->setEnabled(false);
            p->setPalette(lisible);
            panneaux[r][k] = p;
        }
    Button1.move(336, 120);
    Button1.setDefault(true);
    connect(&Button1, &QPushButton::clicked, this, &QDialog::accept);
}

// The order is that of the rows: element r is the caption of panneaux[r].
std::array<QLabel*, TFAffDistrib::nbRangees> TFAffDistrib::legendes() {
    return {&Label1, &Label2, &Label3, &Label4};
}

// Needs the captions' final texts, since their size hints set the left edge. A caption 80 pixels
// wide gives gauche = 86 and a label 82 wide, which stops 4 pixels before the first panel.
void TFAffDistrib::placer() {
    // The rows begin 60 pixels from the left, or past the longest caption.
    int gauche = gaucheMin;
    for (QLabel* l : legendes())
        gauche = std::max(gauche, l->sizeHint().width() + 6);
    for (int r = 0; r < nbRangees; ++r) {
        legendes()[r]->setGeometry(0, haut + pas * r, gauche - 4, cote);
        for (int k = 0; k < nbColonnesDistribution; ++k)
            panneaux[r][k]->setGeometry(gauche + pas * k, haut + pas * r, cote, cote);
    }
    setFixedSize(std::max(616, gauche + pas * nbColonnesDistribution + 4), 231);
}

void TFAffDistrib::FormShow() {
    setWindowTitle(texteTraduit("Distribution des lettres & légende"));
    Label1.setText(texteTraduit("Lettre"));
    Label2.setText(texteTraduit("Nombre"));
    Label3.setText(texteTraduit("Valeur"));
    Label4.setText(texteTraduit("Nb restant"));
    Button1.setText(texteTraduit("&OK"));
    placer();
    for (int k = 0; k < nbColonnesDistribution; ++k) {
        const ColonneDistribution c = colonneDistribution(k);
        // Same order as the captions. The pointers refer to c, which lives until the end of this
        // pass.
        const std::string* textes[nbRangees] = {&c.lettre, &c.nombre, &c.valeur, &c.restant};
        for (int r = 0; r < nbRangees; ++r)
            panneaux[r][k]->setText(QString::fromStdString(*textes[r]));
    }
}

void TFAffDistrib::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    QDialog::showEvent(evenement);
}
