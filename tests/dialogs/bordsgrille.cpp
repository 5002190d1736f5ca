#include "bordsgrille.h"

#include <QTest>
#include <QWindow>

void tirerBord(QTableView& grille, Qt::Orientation sens, int k, int pixels) {
    const QRect cellules = grille.viewport()->geometry();
    const bool colonne = sens == Qt::Horizontal;
    const QPoint bord =
        colonne
            ? QPoint(cellules.x() + grille.columnViewportPosition(k) + grille.columnWidth(k) - 1,
                     cellules.y() - 3)
            : QPoint(cellules.x() - 3,
                     cellules.y() + grille.rowViewportPosition(k) + grille.rowHeight(k) - 1);
    QWidget* fenetre = grille.window();
    QWindow* surface = fenetre->windowHandle();
    const QPoint depuis = grille.mapTo(fenetre, bord);
    const QPoint vers = depuis + (colonne ? QPoint(pixels, 0) : QPoint(0, pixels));
    QTest::mouseMove(surface, depuis);
    QTest::mousePress(surface, Qt::LeftButton, {}, depuis);
    QTest::mouseMove(surface, (depuis + vers) / 2);
    QTest::mouseMove(surface, vers);
    QTest::mouseRelease(surface, Qt::LeftButton, {}, vers);
}
