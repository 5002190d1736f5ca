#include "dialogs/apropos.h"

#include "commun/outilsfenetre.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The pieces join into one UTF-8 string; each "\n\n" leaves an empty line between paragraphs.
const char* const texteAPropos =
    "Mozalik est un jeu de lettres pour un à quatre joueurs, personnes ou ordinateur.\n\n"
    "Chacun tire des lettres d'un sac et les pose sur le plateau pour former des mots de la "
    "liste chargée, à la suite des mots déjà posés. Un coup vaut la somme des lettres posées, "
    "multipliée par les cases de couleur qu'elles couvrent ; poser toutes ses lettres d'un "
    "coup rapporte une prime.\n\n"
    "Parties normales, avec joker ou en duplicate ; mode résolution pour chercher les meilleurs "
    "coups d'une position ; récapitulatifs de parties et records.\n\n"
    "Le clic droit ouvre le menu de toutes les commandes.";

} // namespace

TFAPropos::TFAPropos(QWidget* parent) : QDialog(parent) {
    setWindowTitle("A propos de Mozalik");
    resize(421, 344);
    auto* panneau = new QFrame(this);
    panneau->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* entete = new QHBoxLayout(panneau);
    // Both labels are members declared without a parent. They are destroyed before the dialog
    // deletes panneau and detach themselves from it then, so the panel does not delete them again.
    Image2.setParent(panneau);
    Label4.setParent(panneau);
    Image2.setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    Label4.setText(nomEtVersion);
    entete->addWidget(&Image2);
    entete->addWidget(&Label4, 1);
    Memo1.setReadOnly(true);
    Memo1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1.setPlainText(QString::fromUtf8(texteAPropos));
    BtOk.setText("&Ok");
    BtOk.setDefault(true);
    connect(&BtOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(panneau);
    // The stretch of 1 gives the text the height gained when the window is enlarged.
    disposition->addWidget(&Memo1, 1);
    disposition->addWidget(&BtOk, 0, Qt::AlignCenter);
}

void TFAPropos::showEvent(QShowEvent* evenement) {
    // Moved before the base class handles the event, at every showing, even if the user had
    // dragged the window elsewhere.
    centrerSurEcran(*this);
    QDialog::showEvent(evenement);
}
