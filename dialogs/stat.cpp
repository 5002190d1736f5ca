#include "dialogs/stat.h"

#include "commun/outilsfenetre.h"

#include "commun/executer.h"
#include "engine/formater.h"
#include "engine/statistiques.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

void ecrire(QLineEdit& edit, const std::string& texte) {
    edit.setText(QString::fromStdString(texte));
}

// The layout belongs to groupe and stacks the elements from top to bottom in the order given. The
// elements are members of the dialog declared after their group boxes, so they are destroyed first
// and no group box tries to delete them as its children.
void empiler(QGroupBox& groupe, std::initializer_list<QWidget*> elements) {
    auto* disposition = new QVBoxLayout(&groupe);
    for (QWidget* e : elements)
        disposition->addWidget(e);
}

} // namespace

TFStat::TFStat(QWidget* parent) : QDialog(parent) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    resize(500, 335);
    empiler(GroupBox1, {&Edit4, &Edit5, &Edit6, &Edit7, &Edit8});
    empiler(GroupBox2, {&Edit1, &Edit2, &Edit3, &Edit9});
    empiler(GroupBox3, {&SGCoups});
    empiler(GroupBox4, {&SGMots});
    for (QLineEdit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9})
        e->setReadOnly(true);
    SGCoups.dimensionner(23, 18);
    SGMots.dimensionner(30, 18);
    // Room for exactly two rows of 18 pixels plus the frame above and below: a frame of 1 gives 36
    // + 2 = 38.
    for (GrilleTexte* g : {&SGCoups, &SGMots})
        g->setFixedHeight(2 * 18 + 2 * g->frameWidth());
    auto* disposition = new QGridLayout(this);
    disposition->addWidget(&GroupBox1, 0, 0);
    disposition->addWidget(&GroupBox2, 0, 1);
    disposition->addWidget(&GroupBox3, 1, 0, 1, 2);
    disposition->addWidget(&GroupBox4, 2, 0, 1, 2);
    disposition->addWidget(&Button1, 3, 0, 1, 2, Qt::AlignCenter);
    Button1.setDefault(true);
    connect(&Button1, &QPushButton::clicked, this, &QDialog::accept);
    remplir();
}

void TFStat::remplir() {
    const Statistiques s = calculerStatistiques();
    for (int k = 1; k <= 15; ++k)
        SGCoups.setCells(k, 0, std::to_string(k));
    for (int k = 1; k <= 14; ++k)
        SGMots.setCells(k, 0, std::to_string(k + 1));
    ecrire(Edit1, formater("Max: %d", s.meilleur));
    ecrire(Edit2, formater("Min: %d", s.pire));
    ecrire(Edit3, formater("Moy: %f", static_cast<double>(s.moyenne)));
    ecrire(Edit9, formater("Jouer toutes ses lettres: %d fois", s.toutesSesLettres()));
    // Starts at 0, unlike the headings: the count for no tile laid goes under a blank heading.
    for (int k = 0; k <= 15; ++k)
        SGCoups.setCells(k, 1, std::to_string(s.tuiles[k]));
    const struct {
        QLineEdit* edit;
        ClasseCase classe;
        const char* format;
    } classes[] = {
        {&Edit4, ClasseCase::motTriple, "%d sur %d mot compte triple"},
        {&Edit5, ClasseCase::motDouble, "%d sur %d mot compte double"},
        {&Edit6, ClasseCase::lettreTriple, "%d sur %d lettre compte triple"},
        {&Edit7, ClasseCase::lettreDouble, "%d sur %d lettre compte double"},
        {&Edit8, ClasseCase::normale, "%d sur %d cases normales"},
    };
    // The occupied count comes before the total, as the formats read: 3 and 8 for motTriple give
    // "3 sur 8 mot compte triple".
    for (const auto& k : classes) {
        const CasesClasse& c = s.classes[static_cast<int>(k.classe)];
        ecrire(*k.edit, formater(k.format, c.occupees, c.total));
    }
    SGMots.setCells(0, 1, std::to_string(s.mots[0]));
    // Same shift as the headings: column 1 takes mots[2] and column 14 takes mots[15]. mots[1] has
    // no column, and mots[0] went to the unheaded column 0.
    for (int k = 1; k <= 14; ++k)
        SGMots.setCells(k, 1, std::to_string(s.mots[k + 1]));
}

void TFStat::FormShow() {
    setWindowTitle(texteTraduit("Statistiques"));
    Button1.setText(texteTraduit("Ok"));
    GroupBox1.setTitle(texteTraduit(" Cases occupées "));
    GroupBox2.setTitle(texteTraduit(" autres "));
    GroupBox3.setTitle(texteTraduit(" Nombre de lettres placées "));
    GroupBox4.setTitle(texteTraduit(" Nombre de mots joués "));
}

void TFStat::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    centrerSurEcran(*this);
    QDialog::showEvent(evenement);
}
