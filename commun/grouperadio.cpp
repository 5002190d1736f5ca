#include "commun/grouperadio.h"

#include <QGridLayout>
#include <QRadioButton>

GroupeRadio::GroupeRadio(QWidget* parent, int nbChoix, int colonnes) : QGroupBox(parent) {
    auto* disposition = new QGridLayout(this);
    const int lignes = (nbChoix + colonnes - 1) / colonnes;
    for (int i = 0; i < nbChoix; ++i) {
        auto* bouton = new QRadioButton(this);
        choix_.addButton(bouton, i);
        disposition->addWidget(bouton, i % lignes, i / lignes);
    }
    connect(&choix_, &QButtonGroup::idClicked, this, &GroupeRadio::choisi);
}

void GroupeRadio::setItemIndex(int i) {
    // A choice that is not there (a setting edited by hand) leaves the one made.
    if (QAbstractButton* bouton = choix_.button(i))
        bouton->setChecked(true);
}

void GroupeRadio::legender(const QString& titre, const QStringList& textes) {
    setTitle(titre);
    for (int i = 0; i < textes.size(); ++i)
        if (QAbstractButton* bouton = choix_.button(i))
            bouton->setText(textes[i]);
}
