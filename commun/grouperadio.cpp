#include "commun/grouperadio.h"

#include <QEvent>
#include <QGridLayout>
#include <QRadioButton>
#include <QShortcutEvent>

namespace {

// A choice whose shortcut chooses it at once. Qt's own answer to the shortcut is an animated
// click that makes the choice some 100 ms later, so a key typed straight after the shortcut
// (Return, which closes the window) would still find the choice made before.
class Choix : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool event(QEvent* evenement) override {
        if (evenement->type() == QEvent::Shortcut) {
            const auto* raccourci = static_cast<QShortcutEvent*>(evenement);
            if (!raccourci->isAmbiguous() && raccourci->key() == shortcut()) {
                if (isEnabled()) {
                    setFocus(Qt::ShortcutFocusReason);
                    click();
                }
                return true;
            }
        }
        return QRadioButton::event(evenement);
    }
};

} // namespace

GroupeRadio::GroupeRadio(QWidget* parent, int nbChoix, int colonnes) : QGroupBox(parent) {
    auto* disposition = new QGridLayout(this);
    const int lignes = (nbChoix + colonnes - 1) / colonnes;
    for (int i = 0; i < nbChoix; ++i) {
        auto* bouton = new Choix(this);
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
