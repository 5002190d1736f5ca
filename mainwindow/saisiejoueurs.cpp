#include "mainwindow/saisiejoueurs.h"

#include "commun/executer.h"
#include "commun/outilsfenetre.h"
#include "engine/dicopartie.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/traduire.h"
#include "platform/fichierini.h"
#include "platform/registre.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QStyle>
#include <QStyleOption>

#include <string>

namespace {

QString texte(const std::string& francais) {
    return QString::fromStdString(traduire(francais));
}

// Fields 1 to nb of a translated list "caption|item|item...".
QStringList champs(const std::string& liste, int nb) {
    const std::string traduite = traduire(liste);
    QStringList textes;
    for (short n = 1; n <= nb; ++n)
        textes << QString::fromStdString(champListe(traduite, n));
    return textes;
}

// Setting name of seat k, counted from 1: cle('N', 0) gives "N1".
std::string cle(char lettre, int k) {
    return std::string(1, lettre) + std::to_string(k + 1);
}

// The field wide enough for a text of its whole length in characters of its font's average
// width, beside Qt's margin of 2 pixels each side and the cursor.
void elargirPourSaTaille(QLineEdit& champ) {
    QStyleOptionFrame option;
    option.initFrom(&champ);
    option.lineWidth = champ.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &champ);
    const QMargins marges = champ.textMargins();
    const int texte = champ.maxLength() * champ.fontMetrics().averageCharWidth() + 2 * 2 + 1 +
                      marges.left() + marges.right();
    champ.setMinimumWidth(champ.style()
                              ->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                 QSize(texte, champ.sizeHint().height()), &champ)
                              .width());
}

} // namespace

TFSJoueurs::TFSJoueurs(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    resize(504, 293);
    auto* disposition = new QGridLayout(this);
    for (int k = 0; k < 4; ++k) {
        Siege& s = sieges[k];
        s.groupe = new QGroupBox(this);
        auto* interieur = new QGridLayout(s.groupe);
        s.Type = new GroupeRadio(s.groupe, k == 0 ? 2 : 3);
        s.Nom = new QLineEdit(s.groupe);
        s.Nom->setMaxLength(25);
        elargirPourSaTaille(*s.Nom);
        s.Niveau = new GroupeRadio(s.groupe, 3);
        s.UD = new QSpinBox(s.groupe);
        s.UD->setRange(0, 999);
        // The two choices side by side, the name and the clock below them: the name has the
        // room for its whole length.
        interieur->addWidget(s.Type, 0, 0);
        interieur->addWidget(s.Niveau, 0, 1);
        if (k == 0) {
            LabelNom.setParent(s.groupe);
            interieur->addWidget(&LabelNom, 1, 0);
        }
        interieur->addWidget(s.Nom, 2, 0);
        interieur->addWidget(s.UD, 2, 1);
        // Seats 1 and 2 on the left, 3 and 4 on the right.
        disposition->addWidget(s.groupe, k % 2, k / 2);
        connect(s.Type, &GroupeRadio::choisi, this,
                [this, k] { executer([this, k] { TypeClick(k); }); });
    }
    disposition->addWidget(&Label1, 2, 0, 1, 2);
    disposition->addWidget(&Label2, 3, 0, 1, 2);
    disposition->addWidget(&Button1, 4, 0);
    disposition->addWidget(&Button2, 4, 1);
    Button1.setDefault(true);
    connect(&Button1, &QPushButton::clicked, this, [this] {
        executer([this] {
            Button1Click();
            accept();
        });
    });
    connect(&Button2, &QPushButton::clicked, this, [this] {
        executer([this] {
            Button2Click();
            reject();
        });
    });

    lireReglages();
    if (partie.joker) {
        const int blancs = partie.sac[indiceJoker];
        for (int k = 0; k < 4; ++k)
            sieges[k].groupe->setEnabled(blancs >= k + 1);
    } else {
        for (int k = 0; k < 4; ++k)
            TypeClick(k);
    }
}

void TFSJoueurs::lireReglages() {
    static const int typesDefaut[4] = {typeHumain, typeOrdinateur, typeNeJouePas, typeNeJouePas};
    for (int k = 0; k < 4; ++k) {
        Siege& s = sieges[k];
        s.Nom->setText(
            QString::fromStdString(lireRegistre("Nom", cle('N', k), k == 0 ? "Joueur 1" : "")));
        // The default comes first because setItemIndex ignores a choice that has no button: a
        // stored 2 for seat 0, which has only choices 0 and 1, leaves a person there.
        s.Type->setItemIndex(typesDefaut[k]);
        s.Type->setItemIndex(lireRegistreEntier("Idx", cle('I', k), typesDefaut[k]));
        s.Niveau->setItemIndex(2);
        s.Niveau->setItemIndex(lireRegistreEntier("Niv", cle('V', k), 2));
        s.UD->setValue(lireRegistreEntier("Chrono", cle('C', k), 0));
    }
}

void TFSJoueurs::TypeClick(int k) {
    Siege& s = sieges[k];
    s.Nom->setEnabled(s.Type->itemIndex() == typeHumain);
    s.Niveau->setEnabled(s.Type->itemIndex() == typeOrdinateur);
    // Reads the state of the name field set above, so this line must stay after it: a time limit
    // needs both the game clock and a person.
    s.UD->setEnabled(partie.chronoActif && s.Nom->isEnabled());
}

void TFSJoueurs::FormShow() {
    setWindowTitle(texte("Nouvelle partie"));
    Label1.setText(texte("NB: si 1 joueur ne joue pas, alors on ne prends pas en"));
    Label2.setText(texte("compte les joueurs suivants"));
    Button1.setText(texte("&OK"));
    Button2.setText(texte("&Annuler"));
    LabelNom.setText(texte("Nom:"));
    for (int k = 0; k < 4; ++k) {
        Siege& s = sieges[k];
        const QStringList types = champs(" Type |&Humain|&Ordinateur|&Ne joue pas", 4);
        s.Type->legender(types[0], types.mid(1, k == 0 ? 2 : 3));
        const QStringList niveaux = champs(" Niveau |Mauvais|Bon|Excellent", 4);
        s.Niveau->legender(niveaux[0], niveaux.mid(1));
        s.groupe->setTitle(texte(" Joueur " + std::to_string(k + 1) + " "));
    }
}

void TFSJoueurs::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    centrerSurEcran(*this); // at the size of its texts
    QDialog::showEvent(evenement);
}

bool TFSJoueurs::ouvert(int k) const {
    return k == 0 || sieges[k].groupe->isEnabled();
}

bool TFSJoueurs::nomManquant() const {
    for (int k = 0; k < 4; ++k)
        if (ouvert(k) && sieges[k].Type->itemIndex() == typeHumain &&
            sieges[k].Nom->text().isEmpty())
            return true;
    return false;
}

void TFSJoueurs::Button1Click() {
    // The accept that follows in the click handler is refused by done for the same reason, so the
    // dialog stays open for the name.
    if (nomManquant()) {
        ihm().afficherMessage(traduire("Pour chaque joueur humain, il faut saisir un nom"));
        return;
    }
    compterJoueurs();
    ecrireReglages();
}

void TFSJoueurs::compterJoueurs() {
    partie.setSansHumain(true);
    partie.setNbJoueursSaisis(1);
    partie.setPartieEnCours(true);
    int ordinateurs = 0;
    Joueurs& j = partie.joueurs;
    // The first seat that does not play ends the loop: person, computer, nobody, person gives 2
    // players and the fourth seat is ignored. The count starts at 1 for seat 0, so only later
    // seats add to it.
    for (int16_t k = 0; k < 4; ++k) {
        const Siege& s = sieges[k];
        const int type = s.Type->itemIndex();
        if (!ouvert(k) || type == typeNeJouePas)
            break;
        if (k > 0) {
            partie.setNbJoueursSaisis(static_cast<int16_t>(partie.nbJoueursSaisis + 1));
            j.chronos[k] = static_cast<int16_t>(s.UD->value());
        }
        if (type == typeHumain) {
            partie.setSansHumain(false);
            j.niveaux[k] = niveauHumain;
            j.setNom(k, s.Nom->text().toStdString());
            if (k == 0)
                j.chronos[0] = static_cast<int16_t>(s.UD->value());
        } else {
            // Computers are numbered among themselves, not by seat: in seats 1 and 2 they become
            // Ordi1 and Ordi2.
            ++ordinateurs;
            // Choices 0, 1 and 2 become strengths 2, 4 and 6.
            j.niveaux[k] = static_cast<int16_t>(2 * s.Niveau->itemIndex() + 2);
            j.setNom(k, "Ordi" + std::to_string(ordinateurs));
        }
    }
    partie.setNbJoueurs(partie.nbJoueursSaisis);
}

void TFSJoueurs::ecrireReglages() {
    try {
        for (int k = 0; k < 4; ++k) {
            const Siege& s = sieges[k];
            ecrireRegistre("Nom", cle('N', k), s.Nom->text().toStdString());
            ecrireRegistreEntier("Idx", cle('I', k), s.Type->itemIndex());
            ecrireRegistreEntier("Niv", cle('V', k), s.Niveau->itemIndex());
            ecrireRegistreEntier("Chrono", cle('C', k), s.UD->value());
        }
    } catch (const ErreurEcriture&) {
        // The game goes on with the players chosen; only the next opening misses them.
        signalerEcritureImpossible(cheminRegistre());
    }
}

void TFSJoueurs::Button2Click() {
    partie.setNbJoueursSaisis(-1);
}

// accept and reject both pass through here, so this one test covers OK, Annuler and the Escape
// key.
void TFSJoueurs::done(int resultat) {
    // No way out while a person has no name.
    if (nomManquant())
        return;
    QDialog::done(resultat);
}

void TFSJoueurs::closeEvent(QCloseEvent* evenement) {
    // Tested before Button2Click, so that a refused close leaves nbJoueursSaisis as it was.
    if (nomManquant()) {
        evenement->ignore();
        return;
    }
    executer([this] { Button2Click(); });
    QDialog::closeEvent(evenement);
}
