#include "dialogs/tchx.h"

#include "commun/executer.h"
#include "dialogs/grilletexte.h"
#include "engine/goodmove.h"

#include <QVBoxLayout>

#include <string>
#include <vector>

namespace {

// lx takes columns 11 to 26 and ly 27 to 42, so slot 3 is in columns 14 and 30. A larger nbSlots
// needs colonneLy moved too, or the two blocks overlap.
constexpr int colonneLx = 11, colonneLy = 27, colonneMot = 49, nbSlots = 16;

// Row 0: the members' names over their columns; columns 0 and 43 to 48 have none.
std::vector<std::string> entetes() {
    std::vector<std::string> texte(TChx::nbColonnes);
    const char* simples[] = {"sens", "lsens", "lmot",  "r",      "c",
                             "debx", "deby",  "score", "valeur", "nb"};
    for (int k = 0; k < 10; ++k)
        texte[static_cast<size_t>(k + 1)] = simples[k];
    for (int k = 0; k < nbSlots; ++k) {
        texte[static_cast<size_t>(colonneLx + k)] = "lx(" + std::to_string(k) + ")";
        texte[static_cast<size_t>(colonneLy + k)] = "ly(" + std::to_string(k) + ")";
    }
    texte[colonneMot] = "mot";
    return texte;
}

std::vector<std::string> cellules(const solution& s, int numero) {
    std::vector<std::string> texte(TChx::nbColonnes);
    // Same order as the names from "r" on in entetes, for columns 4 to 10. The braces refuse
    // narrowing, so a member wider than 16 bits stops the build instead of being cut.
    const int16_t nombres[] = {s.r, s.c, s.debx, s.deby, s.score, s.valeur, s.nb};
    texte[0] = std::to_string(numero);
    // Written as a character; std::to_string would give its code.
    texte[1] = std::string(1, s.sens);
    texte[2] = s.lsens;
    texte[3] = s.lmot;
    for (int k = 0; k < 7; ++k)
        texte[static_cast<size_t>(4 + k)] = std::to_string(nombres[k]);
    for (int k = 0; k < nbSlots; ++k) {
        texte[static_cast<size_t>(colonneLx + k)] = std::to_string(s.lx[k]);
        texte[static_cast<size_t>(colonneLy + k)] = std::to_string(s.ly[k]);
    }
    texte[colonneMot] = s.mot;
    return texte;
}

void remplirLigne(GrilleTexte& grille, int ligne, const std::vector<std::string>& texte) {
    for (int c = 0; c < TChx::nbColonnes; ++c)
        grille.setCells(c, ligne, texte[static_cast<size_t>(c)]);
}

} // namespace

TChx::TChx(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Chx");
    resize(1017, 413);
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(0);
    disposition->addWidget(&choix);
    disposition->addWidget(&StatusBar1);
    choix.dimensionner(80, 18);
    choix.colonnesAjustables();
    choix.setSelectionMode(QAbstractItemView::ContiguousSelection);
    // The status bar follows the selected cell, however it is chosen (a click, the arrow keys).
    connect(&choix, &QTableWidget::currentCellChanged, this, [this](int ligne, int colonne) {
        executer([this, ligne, colonne] { choixSelectCell(colonne, ligne); });
    });
}

void TChx::FormShow() {
    choix.setRowCount(1);
    remplirLigne(choix, 0, entetes());
    for (size_t i = 0; i < solutions.size(); ++i) {
        const int ligne = choix.rowCount();
        choix.ajouterLigne();
        remplirLigne(choix, ligne, cellules(solutions[i], ligne));
    }
    elargirColonnes(choix);
}

void TChx::choixSelectCell(int colonne, int ligne) {
    StatusBar1.showMessage(QString::fromStdString(choix.cells(colonne, ligne)));
}

void TChx::showEvent(QShowEvent* evenement) {
    executer([this] { FormShow(); });
    QDialog::showEvent(evenement);
}
