#include "dialogs/recapitulatif.h"

#include "commun/executer.h"
#include "engine/historique.h"
#include "records/colonnesrecap.h"

#include <QVBoxLayout>

TRecapitulatif::TRecapitulatif(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Recapitulatif");
    resize(1017, 413);
    memoire.dimensionner(18, 18);
    memoire.colonnesAjustables();
    memoire.setSelectionMode(QAbstractItemView::ContiguousSelection);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(&memoire);
}

void TRecapitulatif::FormShow() {
    memoire.setRowCount(1);
    for (int c = 1; c < memoire.columnCount(); ++c)
        memoire.setCells(c, 0, enteteColonneRecap(c));
    for (std::size_t i = 0; i < historique.size(); ++i) {
        memoire.ajouterLigne();
        const int r = static_cast<int>(i) + 1;
        memoire.setCells(0, r, std::to_string(r));
        for (int c = 1; c < memoire.columnCount(); ++c)
            memoire.setCells(c, r, texteVueRecap(c, historique[i]));
    }
    elargirColonnes(memoire);
}

void TRecapitulatif::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    QDialog::showEvent(evenement);
}
