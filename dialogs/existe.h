#pragma once
// The word check: whether a typed word stands in the loaded word list. Built once with the main
// window and kept for the whole run; shown modeless, so that it can stay open beside the game,
// and closing it only hides it (the typed word stays for the next showing).

#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

class TFExiste : public QDialog {
    Q_OBJECT
public:
    static constexpr int longueurMax = 20;

    explicit TFExiste(QWidget* parent);

    void FormShow();
    // "vrai" or "faux", in a message box.
    void BtExisteClick();

    QLineEdit Edit1{this}; // small letters only, as typed
    QPushButton BtExiste{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};

extern QPointer<TFExiste> FExiste;
