#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QString>
#include <QStringList>

// A framed list of exclusive choices, numbered from 0 (-1: none chosen), laid down each column
// in turn.
class GroupeRadio : public QGroupBox {
    Q_OBJECT
public:
    GroupeRadio(QWidget* parent, int nbChoix, int colonnes = 1);
    int itemIndex() const { return choix_.checkedId(); }
    void setItemIndex(int i);
    // The caption and the texts of the choices.
    void legender(const QString& titre, const QStringList& textes);

signals:
    void choisi(int i);

private:
    QButtonGroup choix_;
};
