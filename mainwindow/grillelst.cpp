#include "mainwindow/grillelst.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

#include <algorithm>

TableLST::TableLST(QWidget* parent) : QTableWidget(parent) {
    static constexpr int largeurs[nbColonnesLST] = {24, 15, 29, 188, 15, 50, 64, 64, 64, 308};
    setColumnCount(nbColonnesLST);
    for (int c = 0; c < nbColonnesLST; ++c)
        setColumnWidth(c, largeurs[c]);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(hauteurLigne);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setFixedHeight(hauteurLigne);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setWordWrap(false);
    // Across by pixels: the widest columns (the words, the best move) are wider than the log
    // itself, and their ends could never be brought into view a whole column at a time.
    setHorizontalScrollMode(ScrollPerPixel);
    connect(this, &QTableWidget::currentCellChanged, this, [this](int ligne, int, int avant, int) {
        if (ligne < 0 || ligne == avant)
            return;
        ligneMontree_ = ligne + 1;
        emit ligneChoisie(ligne + 1);
    });
    fixe_ = horizontalHeader()->palette().color(QPalette::Button);
}

ApparenceGrille TableLST::apparence() const {
    ApparenceGrille a;
    a.fond = couleurPeau(palette().color(QPalette::Base));
    a.fixe = couleurPeau(fixe_);
    a.police = couleurPeau(palette().color(QPalette::Text));
    a.taillePolice = static_cast<int16_t>(font().pointSize());
    a.nomPolice = font().family().toStdString();
    return a;
}

void TableLST::appliquer(const ApparenceGrille& a) {
    QPalette p = palette();
    p.setColor(QPalette::Base, couleurQt(a.fond));
    p.setColor(QPalette::Text, couleurQt(a.police));
    setPalette(p);
    fixe_ = couleurQt(a.fixe);
    QPalette entete = horizontalHeader()->palette();
    entete.setColor(QPalette::Button, fixe_);
    entete.setColor(QPalette::ButtonText, couleurQt(a.police));
    horizontalHeader()->setPalette(entete);
    QFont f(QString::fromStdString(a.nomPolice));
    // pointSize() is -1 for a font sized in pixels, so apparence can hand back a size that must
    // not be set.
    if (a.taillePolice > 0)
        f.setPointSize(a.taillePolice);
    setFont(f);
    // Column 0 carries its colour cell by cell, out of the palette's reach; cells created later
    // take fixe_ in ecrireCellule.
    for (int r = 0; r < rowCount(); ++r)
        if (QTableWidgetItem* cellule = item(r, 0))
            cellule->setBackground(fixe_);
}

bool TableLST::montrer(const GrilleLST& grille) {
    QStringList entetes;
    for (const std::string& entete : grille.lignes[0])
        entetes << QString::fromStdString(entete);
    setHorizontalHeaderLabels(entetes);
    const QSignalBlocker bloque(this);
    const int n = grille.nbLignes() - 1;
    setRowCount(n);
    for (int r = 1; r <= n; ++r)
        for (int c = 0; c < nbColonnesLST; ++c)
            ecrireCellule(r - 1, c, grille.lignes[r][c]);
    const int ligne = std::clamp(grille.ligneCourante, 1, std::max(1, n));
    const bool changee = ligne != ligneMontree_;
    ligneMontree_ = ligne;
    if (n > 0) {
        setCurrentCell(ligne - 1, std::max(currentColumn(), 0));
        scrollTo(currentIndex(), PositionAtTop);
    }
    return changee;
}

void TableLST::scrollTo(const QModelIndex& index, ScrollHint hint) {
    const int travers = horizontalScrollBar()->value();
    QTableWidget::scrollTo(index, hint);
    horizontalScrollBar()->setValue(travers);
}

int TableLST::lignesAffichees() const {
    const int cadre = 2 * frameWidth();
    const int barre = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The vertical bar counted in: the horizontal one shows once the rows outnumber the view.
    const bool barreHorizontale = horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOn ||
                                  horizontalHeader()->length() > width() - cadre - barre;
    const int hauteur =
        height() - cadre - horizontalHeader()->height() - (barreHorizontale ? barre : 0);
    // A height of 200 less a frame of 2, a heading of 18 and a bar of 16 leaves 164, so 9 whole
    // rows.
    return std::max(0, hauteur / hauteurLigne);
}

void TableLST::ecrireCellule(int ligne, int colonne, const std::string& texte) {
    QTableWidgetItem* cellule = item(ligne, colonne);
    if (!cellule) {
        cellule = new QTableWidgetItem;
        if (colonne == 0)
            cellule->setBackground(fixe_);
        // The table owns the cell from here on, and later calls only change its text.
        setItem(ligne, colonne, cellule);
    }
    cellule->setText(QString::fromStdString(texte));
}
