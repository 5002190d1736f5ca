#pragma once
// The best-score viewer: one table of the best scores a tab, 20 rows of the rank and the row's
// fields (records/vuerecords.h). A click in the players column of the best games shows that
// row's players. Opened modally by the menu's best-score command; it only reads the tables.

#include "dialogs/grilletexte.h"

#include <QDialog>
#include <QPushButton>
#include <QTabBar>

class TFVRTesselot : public QDialog {
    Q_OBJECT
public:
    explicit TFVRTesselot(QWidget* parent);

    void FormShow();
    // The grid for the selected tab: every cell rewritten.
    void TabControl1Change();
    void StringGrid1SelectCell(int colonne, int ligne);
    // In the best games' players column, the remembered row's players in a message box.
    void StringGrid1Click();

    QTabBar TabControl1{this};
    GrilleTexte StringGrid1{this, 5, 21, 1, 1};
    QPushButton Button2{this};
    int colSel = 0, ligneSel = 0; // the cell last selected

protected:
    void showEvent(QShowEvent* evenement) override;
};
