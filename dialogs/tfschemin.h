#pragma once
// The save folder window: where the best-score file, the game records and the parameter sets
// are kept, and whether the current directory is tried first. OK stores both in the settings at
// once (cheminSauvegarde as typed or picked) when the folder can be used; Annuler and Escape
// change nothing.

#include "commun/grouperadio.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

class TFSChemin : public QDialog {
    Q_OBJECT
public:
    explicit TFSChemin(QWidget* parent);

    void FormShow();
    // "...": a folder chosen in a folder dialog, with its final '/'; cancelled, the text stays.
    void Button1Click();
    // False when the folder typed cannot be used: it is told, the window stays open and
    // nothing changes. A folder that is missing is made.
    bool OKClick();

    QLineEdit EdChemin{this};
    QPushButton Button1{this};
    GroupeRadio RGOption{this, 2, 2};
    QPushButton OK{this};
    QPushButton Button2{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};
