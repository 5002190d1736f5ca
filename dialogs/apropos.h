#pragma once
// The About box: the program's name and version, and a word on what it is and how it plays.

#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

inline constexpr char nomEtVersion[] = "Mozalik v3.6";

class TFAPropos : public QDialog {
    Q_OBJECT
public:
    explicit TFAPropos(QWidget* parent);

    QLabel Image2, Label4;
    QPlainTextEdit Memo1{this};
    QPushButton BtOk{this};

protected:
    void showEvent(QShowEvent* evenement) override;
};
