#pragma once
// The duplicate entry window: the word, the position of its first letter and the points the
// person announces. OK appends the entry to saisiesHumain as typed and checks nothing; a close
// by the title bar appends nothing. Made anew for every entry by the command that opens it.

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <cstdint>

class TSaisieDuplicate : public QDialog {
    Q_OBJECT
public:
    explicit TSaisieDuplicate(QWidget* parent);

    void FormShow();
    void bt_okClick();

    QLabel Label2{this}, Label5{this}, Label3{this}, Label4{this}, Label1{this}, Label6{this};
    QLineEdit fi_coup{this}, fi_coord{this}, fi_points{this};
    QPushButton bt_ok{this};
    bool valide = false; // OK appended the entry
    bool place = false;  // posHaut and posGauche were set; centred otherwise
    int16_t posHaut = 0;
    int16_t posGauche = 0;

protected:
    void showEvent(QShowEvent* evenement) override;

private:
    // The captions, the fields and the window at the size of the texts in the font in use.
    void disposer();
};

// The entry window while it exists, so that the time-out can close it (null once it is freed).
extern QPointer<TSaisieDuplicate> SaisieDuplicate;
