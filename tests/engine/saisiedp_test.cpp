#include "engine/globales.h"
#include "engine/partie.h"
#include "engine/saisiedp.h"

#include <gtest/gtest.h>

TEST(LirePosition, lettrePuisNombreEnTraversNombrePuisLettreEnBas) {
    initGlobales();
    const struct {
        int16_t dimension;
        const char* texte;
        bool valide;
        char sens;
        int16_t colonne, ligne;
    } cas[] = {
        {15, "H8", true, 'H', 8, 8},   {15, "8H", true, 'V', 8, 8},
        {15, "h15", true, 'H', 15, 8}, {15, "15a", true, 'V', 15, 1},
        {15, "H1X", true, 'H', 1, 8},  {15, "H 8", true, 'H', 8, 8},
        {15, "H8é", true, 'H', 8, 8}, // three characters
        {15, "A0", false, 0, 0, 0},    {15, "P1", false, 0, 0, 0},
        {15, "88", false, 0, 0, 0},    {15, "-1A", false, 0, 0, 0},
        {15, "8é", false, 0, 0, 0},    {10, "K1", false, 0, 0, 0},
        {10, "A11", false, 0, 0, 0},   {10, "J10", true, 'H', 10, 10},
    };
    for (const auto& k : cas) {
        partie.dimension = k.dimension;
        char sens = '*';
        int16_t colonne = -7, ligne = -7;
        EXPECT_EQ(lirePosition(k.texte, sens, colonne, ligne), k.valide) << k.texte;
        EXPECT_EQ(sens, k.sens) << k.texte;
        EXPECT_EQ(colonne, k.colonne) << k.texte;
        EXPECT_EQ(ligne, k.ligne) << k.texte;
    }
}

TEST(LirePosition, unTexteDeMauvaiseLongueurLaisseLesSortiesIntactes) {
    initGlobales();
    partie.dimension = 15;
    for (const char* texte : {"", "H", "H10X", "é"}) {
        char sens = '*';
        int16_t colonne = -7, ligne = -7;
        EXPECT_FALSE(lirePosition(texte, sens, colonne, ligne)) << texte;
        EXPECT_EQ(sens, '*');
        EXPECT_EQ(colonne + ligne, -14);
    }
}
