#include "dialogs/trecapduplicate.h"

#include "commun/outilsfenetre.h"
#include "dialogs/grilletexte.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"

#include <QHeaderView>
#include <QScrollBar>

#include <algorithm>

namespace {

constexpr int largeurs[8] = {25, 66, 56, 76, 45, 52, 244, 53};

} // namespace

TRecapDuplicate::TRecapDuplicate(QWidget* parent) : QDialog(parent) {
    resize(670, 283);
    SG.setGeometry(6, 5, 646, 207);
    SG.verticalHeader()->setDefaultSectionSize(16);
    SG.colonnesAjustables();
    SG.setSelectionMode(QAbstractItemView::ContiguousSelection);
    const std::vector<LigneRecap> grille = grilleRecapDuplicate();
    SG.setRowCount(static_cast<int>(grille.size()));
    for (int r = 0; r < SG.rowCount(); ++r)
        for (int c = 0; c < 8; ++c)
            SG.setCells(c, r, grille[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]);
    // The designed widths, or more where a text in the font in use would be cut: a value with
    // its share, a refused entry, a verdict.
    for (int c = 0; c < 8; ++c)
        SG.setColumnWidth(c, largeurs[c]);
    elargirColonnes(SG);
    // The grid, and the window with it, widen to show every column beside a vertical scroll bar.
    const int plus = SG.horizontalHeader()->length() + 2 * SG.frameWidth() +
                     SG.verticalScrollBar()->sizeHint().width() - SG.width();
    if (plus > 0) {
        SG.resize(SG.width() + plus, SG.height());
        resize(width() + plus, height());
    }
    SG.setCurrentCell(ligneCouranteRecap(grille.size()), 1);
    Voir.setGeometry(272 + std::max(plus, 0) / 2, 224, 75, 25);
    Voir.setDefault(true);
    connect(&Voir, &QPushButton::clicked, this, &QDialog::accept);
}

void TRecapDuplicate::FormShow() {
    setWindowTitle(QString::fromStdString(traduire("RecapDuplicate")));
    Voir.setText(QString::fromStdString(traduire("Ok")));
    placerSurEcran(*this, QPoint(184, 143));
    SG.scrollToBottom(); // the last turns in view
}

void TRecapDuplicate::showEvent(QShowEvent* evenement) {
    FormShow();
    QDialog::showEvent(evenement);
}
