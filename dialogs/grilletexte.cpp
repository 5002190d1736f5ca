#include "dialogs/grilletexte.h"

#include <QHeaderView>

#include <algorithm>

// QTableWidget takes rows before columns, the reverse of this class; the same swap occurs at each
// call to item and setItem.
GrilleTexte::GrilleTexte(QWidget* parent, int colonnes, int lignes, int lignesFixes,
                         int colonnesFixes)
    : QTableWidget(lignes, colonnes, parent), lignesFixes_(lignesFixes),
      colonnesFixes_(colonnesFixes) {
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // Otherwise the style's own minimum could widen columns or rows meant to be very small.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setEditTriggers(NoEditTriggers);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone); // a narrow column shows the start of its text
    for (int r = 0; r < lignes; ++r)
        for (int c = 0; c < colonnes; ++c)
            setCells(c, r, "");
}

bool GrilleTexte::fixe(int colonne, int ligne) const {
    // With one fixed row and one fixed column, (5, 0) and (0, 5) are fixed and (1, 1) is not.
    return ligne < lignesFixes_ || colonne < colonnesFixes_;
}

void GrilleTexte::setCells(int colonne, int ligne, const std::string& texte) {
    QTableWidgetItem* cellule = item(ligne, colonne);
    if (!cellule) {
        cellule = new QTableWidgetItem;
        if (fixe(colonne, ligne)) {
            // Enabled without the selectable flag: the text is drawn normally but the cell cannot
            // be selected.
            cellule->setFlags(Qt::ItemIsEnabled);
            cellule->setBackground(palette().color(QPalette::Button));
        }
        // The table takes ownership of the item. Later calls find it and change only its text.
        setItem(ligne, colonne, cellule);
    }
    cellule->setText(QString::fromStdString(texte));
}

std::string GrilleTexte::cells(int colonne, int ligne) const {
    const QTableWidgetItem* cellule = item(ligne, colonne);
    return cellule ? cellule->text().toStdString() : std::string();
}

void GrilleTexte::ajouterLigne() {
    const int r = rowCount();
    setRowCount(r + 1);
    for (int c = 0; c < columnCount(); ++c)
        setCells(c, r, "");
}

void GrilleTexte::colonnesAjustables() {
    // Empty labels replace the column numbers Qt would otherwise draw in the strip.
    setHorizontalHeaderLabels(QStringList(columnCount(), QString()));
    horizontalHeader()->setFixedHeight(5);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->show();
}

void GrilleTexte::lignesAjustables() {
    setVerticalHeaderLabels(QStringList(rowCount(), QString()));
    verticalHeader()->setFixedWidth(5);
    verticalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    verticalHeader()->show();
}

void GrilleTexte::dimensionner(int largeurColonne, int hauteurLigne) {
    horizontalHeader()->setDefaultSectionSize(largeurColonne);
    verticalHeader()->setDefaultSectionSize(hauteurLigne);
}

void elargirColonnes(QTableWidget& grille) {
    for (int c = 0; c < grille.columnCount(); ++c) {
        const int avant = grille.columnWidth(c);
        grille.resizeColumnToContents(c);
        grille.setColumnWidth(c, std::max(avant, grille.columnWidth(c)));
    }
}
