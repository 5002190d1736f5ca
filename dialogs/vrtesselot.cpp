#include "dialogs/vrtesselot.h"

#include "commun/outilsfenetre.h"

#include "commun/executer.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "records/vuerecords.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>

TFVRTesselot::TFVRTesselot(QWidget* parent) : QDialog(parent) {
    resize(567, 460);
    for (int k = 0; k < nbOngletsRecords; ++k)
        TabControl1.addTab(QString());
    static constexpr int largeurs[nbColonnesVueRecords] = {30, 37, 173, 97, 184};
    StringGrid1.dimensionner(largeurs[0], 16);
    StringGrid1.colonnesAjustables();
    StringGrid1.lignesAjustables();
    for (int c = 0; c < nbColonnesVueRecords; ++c)
        StringGrid1.setColumnWidth(c, largeurs[c]);
    StringGrid1.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    StringGrid1.setSelectionMode(QAbstractItemView::SingleSelection);
    auto* disposition = new QVBoxLayout(this);
    disposition->setSpacing(0);
    disposition->addWidget(&TabControl1);
    disposition->addWidget(&StringGrid1, 1);
    disposition->addSpacing(8);
    disposition->addWidget(&Button2, 0, Qt::AlignCenter);
    Button2.setDefault(true);
    connect(&Button2, &QPushButton::clicked, this, &QDialog::accept);
    connect(&TabControl1, &QTabBar::currentChanged, this,
            [this] { executer([this] { TabControl1Change(); }); });
    connect(&StringGrid1, &QTableWidget::currentCellChanged, this,
            [this](int ligne, int colonne) { StringGrid1SelectCell(colonne, ligne); });
    connect(&StringGrid1, &QTableWidget::cellClicked, this,
            [this] { executer([this] { StringGrid1Click(); }); });
    // The columns as wide as the texts of every tab need, and the grid as large as its cells:
    // no tab cuts a text, and no scroll bar is needed. The first tab's shown.
    {
        const QSignalBlocker sansSignal(TabControl1);
        for (int k = nbOngletsRecords - 1; k >= 0; --k) {
            TabControl1.setCurrentIndex(k);
            TabControl1Change();
            elargirColonnes(StringGrid1);
        }
    }
    const int cadre = 2 * StringGrid1.frameWidth();
    const QHeaderView* colonnes = StringGrid1.horizontalHeader();
    const QHeaderView* lignes = StringGrid1.verticalHeader(); // and their strips
    StringGrid1.setMinimumSize(
        colonnes->length() + (lignes->isHidden() ? 0 : lignes->width()) + cadre,
        lignes->length() + (colonnes->isHidden() ? 0 : colonnes->height()) + cadre);
    // The last column takes what the tabs widen the window by.
    StringGrid1.horizontalHeader()->setStretchLastSection(true);
}

void TFVRTesselot::FormShow() {
    setWindowTitle(texteTraduit("RECORDS"));
    Button2.setText(texteTraduit("&OK"));
    const std::string onglets = traduire(ongletsRecords);
    for (short k = 0; k < nbOngletsRecords; ++k)
        TabControl1.setTabText(k, QString::fromStdString(champListe(onglets, k + 1)));
    TabControl1.setMinimumWidth(TabControl1.sizeHint().width()); // every tab in view
}

void TFVRTesselot::TabControl1Change() {
    const int onglet = TabControl1.currentIndex();
    // Column 0 gets no heading here, though the loop below fills it in the other rows.
    for (int c = 1; c < nbColonnesVueRecords; ++c)
        StringGrid1.setCells(c, 0, enteteVueRecords(onglet, c));
    for (int r = 1; r < StringGrid1.rowCount(); ++r)
        for (int c = 0; c < nbColonnesVueRecords; ++c)
            StringGrid1.setCells(c, r, celluleVueRecords(onglet, r, c));
}

void TFVRTesselot::StringGrid1SelectCell(int colonne, int ligne) {
    colSel = colonne;
    ligneSel = ligne;
}

void TFVRTesselot::StringGrid1Click() {
    // A tab change does not reset colSel, so the tab has to be tested as well as the column.
    if (colSel != 2 || TabControl1.currentIndex() != ongletMeilleuresParties)
        return;
    ihm().afficherMessage(formater("Les joueurs sont:\n%s", StringGrid1.cells(colSel, ligneSel)));
}

void TFVRTesselot::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    placerSurEcran(*this, pos()); // where Qt put it, the window widened to its tabs
    QDialog::showEvent(evenement);
}
