// The game-record view's rows and columns on the known game.

#include "dialogs/recapitulatif.h"
#include "engine/historique.h"
#include "jeuconnu.h"

#include <gtest/gtest.h>

namespace {

using VueRecapitulatif = AvecJeuConnu;

TEST_F(VueRecapitulatif, uneLigneParEntreeUneColonneParChamp) {
    historique[0].lettre[5] = 'Z'; // a letter past the tiles laid is shown as it stands
    TRecapitulatif d(nullptr);
    d.show();
    const GrilleTexte& g = d.memoire;
    ASSERT_EQ(g.columnCount(), 63);
    ASSERT_EQ(g.rowCount(), 6); // the headings, four turns and the open entry
    struct Cas {
        int ligne, colonne;
        const char* texte;
    };
    const Cas cas[] = {
        {0, 0, ""},          {0, 1, "J"},      {0, 5, "Horiz"},      {0, 8, "Mot Vlx"},
        {0, 9, "lettre(0)"}, {0, 21, ""},      {0, 25, "X(0)"},      {0, 41, "ValSens"},
        {0, 42, "X(8)"},     {0, 55, "Y(14)"}, {0, 56, "lettre(8)"}, {0, 62, "lettre(14)"},
        {1, 0, "1"},         {1, 1, "1"},      {1, 2, "10"},         {1, 3, "2"},
        {1, 4, "0"},         {1, 5, "H"},      {1, 8, "LE"},         {1, 9, "E"},
        {1, 10, "L"},        {1, 11, ""},      {1, 14, "Z"},         {1, 21, ""},
        {1, 26, "1"},        {1, 34, "8"},     {2, 4, "1"},          {2, 5, "V"},
        {2, 8, "passe"},     {3, 5, "V"},      {3, 8, "RUE"},        {4, 3, "9"},
        {4, 16, "N"},        {4, 56, "E"},     {4, 57, ""},          {4, 43, "9"},
        {5, 0, "5"},         {5, 1, "0"},      {5, 17, "-------"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(g.cells(c.colonne, c.ligne), c.texte) << c.ligne << ", " << c.colonne;
    EXPECT_EQ(d.windowTitle(), "Recapitulatif");
}

} // namespace
