/*
 * Checks how a rules text is read into the global partie. A complete valid text is built in
 * memory, one piece of it is swapped for a variant, and the result is written to a temporary
 * folder and handed to lireReglesPeau. The tests then compare partie, the returned bool and the
 * messages collected by the fake window. Since partie is shared, marker values are set before a
 * read to tell a field that was kept from one that was written.
 */
#include "engine/reglespeau.h"

#include "engine/partie.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Rows 0 and 16 and the border columns '0'; row 1 shows every kind of square, and 'x', which
// leaves its square as it was.
std::string peauDeBase() {
    std::string texte = "[General]\nnbLettres=8\nvalBonus=40\n"
                        "[Case Depart]\ncoord=3,5\n"
                        "[Joker Tesselot]\njoker=oui\n"
                        "[Duplicate]\nval=non\n"
                        "[dimension]\nvaleur=11\n"
                        "[Distribution]\n";
    // Each letter gets its alphabet rank as tile count and its character code modulo 10 as value:
    // 'A' (65) gives "A=1, 5". K is left out to exercise a missing key.
    for (char c = 'A'; c <= 'Z'; ++c)
        if (c != 'K')
            texte += std::string(1, c) + "=" + std::to_string(c - 'A' + 1) + ", " +
                     std::to_string(c % 10) + "\n";
    texte += "?=2,0\n[Plateau]\n";
    for (int r = 0; r <= 16; ++r) {
        std::string rangee =
            r == 0 || r == 16 ? std::string(17, '0') : "0" + std::string(15, '1') + "0";
        if (r == 1)
            rangee = "0123451x111111110";
        texte += std::to_string(r) + "=" + rangee + "\n";
    }
    return texte;
}

// Replaces the first occurrence only. avant must be present: otherwise find gives npos and replace
// throws std::out_of_range.
std::string remplacer(std::string texte, const std::string& avant, const std::string& apres) {
    texte.replace(texte.find(avant), avant.size(), apres);
    return texte;
}

class ReglesPeau : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    IhmFactice fenetre;

    void SetUp() override {
        partie = Partie();
        // Markers that differ from what the base text holds: a coordinate still at 9, or the 7
        // under the 'x' of row 1, was left alone by the read.
        partie.caseDepart = {9, 9};
        partie.multMot[1][7] = 7;
    }
    void TearDown() override { partie = Partie(); }

    bool lire(const std::string& texte) {
        ecrireOctets(dossier.chemin("r.peau"), texte);
        return lireReglesPeau(FichierIni(dossier.chemin("r.peau")));
    }
};

TEST_F(ReglesPeau, lesSectionsDeReglesRemplissentLaPartie) {
    ASSERT_TRUE(lire(peauDeBase()));
    EXPECT_EQ(partie.nbLettres, 8);
    EXPECT_EQ(partie.valBonus, 40);
    EXPECT_EQ(partie.caseDepart.colonne, 3);
    EXPECT_EQ(partie.caseDepart.ligne, 5);
    EXPECT_TRUE(partie.joker);
    EXPECT_FALSE(partie.duplicate);
    EXPECT_EQ(partie.dimension, 11);
    EXPECT_EQ(partie.distribution[1], 1);
    EXPECT_EQ(partie.valeurs[1], 'A' % 10);
    EXPECT_EQ(partie.distribution[26], 26);
    EXPECT_EQ(partie.distribution['K' & 31], 0); // no key: no tiles, no value
    EXPECT_EQ(partie.valeurs['K' & 31], 0);
    EXPECT_EQ(partie.distribution[indiceJoker], 2);
    // Expected multipliers for columns 0 to 7 of "0123451x": 2 and 3 multiply the letter, 4 and 5
    // the word. Column 7 keeps the 7 from SetUp and the letter multiplier 0 of a fresh Partie.
    const int16_t mots[] = {0, 1, 1, 1, 2, 3, 1, 7};
    const int16_t lettres[] = {0, 1, 2, 3, 1, 1, 1, 0};
    for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(partie.multMot[1][c], mots[c]) << c;
        EXPECT_EQ(partie.multLettre[1][c], lettres[c]) << c;
    }
    EXPECT_EQ(partie.multMot[8][8], 1);
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(ReglesPeau, lesValeursHorsLimitesOuMalFormeesPrennentLeurDefaut) {
    struct Cas {
        const char* avant;
        const char* apres;
        std::function<void()> verifier;
        const char* message; // nullptr: none
    };
    const char* rack = "il faut: 2 <= nbLettres <= 15. on met 7 par défaut.";
    const char* dimension = "il faut: 5 <= dimension <= 15. on met 15 par défaut.";
    const char* depart = "Problème, vous n'avez pas renseigné la 'Case Depart' ( 8,8 par défaut)";
    // n is captured by value because the returned check runs after this call has ended.
    auto lettres = [](int n) { return [n] { EXPECT_EQ(partie.nbLettres, n); }; };
    auto caseDepart = [](int c, int r) {
        return [c, r] {
            EXPECT_EQ(partie.caseDepart.colonne, c);
            EXPECT_EQ(partie.caseDepart.ligne, r);
        };
    };
    // Worked values: 65545 - 65536 = 9, while 4294967305 (2^32 + 9) falls back to 7 instead of
    // wrapping to 9. A start square off the board of 11 becomes its centre, (11 + 1) / 2 = 6. A
    // coordinate that can't be read keeps the 9 from SetUp.
    const Cas cas[] = {
        {"nbLettres=8", "nbLettres=1", lettres(7), rack},
        {"nbLettres=8", "nbLettres=16", lettres(7), rack},
        {"nbLettres=8", "nbLettres=15", lettres(15), nullptr},
        {"nbLettres=8", "nbLettres=0x0C", lettres(12), nullptr},
        {"nbLettres=8", "nbLettres=$a", lettres(10), nullptr},
        {"nbLettres=8", "nbLettres=65545", lettres(9), nullptr}, // the low 16 bits
        {"nbLettres=8", "nbLettres=huit", lettres(7), nullptr},
        {"valeur=11", "valeur=4", [] { EXPECT_EQ(partie.dimension, 15); }, dimension},
        {"valeur=11", "valeur=5", [] { EXPECT_EQ(partie.dimension, 5); }, nullptr},
        {"coord=3,5", "coord=", caseDepart(8, 8), depart},
        {"coord=3,5", "coord=4", caseDepart(4, 9), nullptr},
        {"coord=3,5", "coord=x,5", caseDepart(9, 9), nullptr},
        {"coord=3,5", "coord= 4, 6", caseDepart(4, 6), nullptr},
        {"coord=3,5", "coord=4 ,6", caseDepart(4, 9), nullptr},
        {"coord=3,5", "coord=12,3", caseDepart(6, 6), nullptr},       // off the board of 11
        {"nbLettres=8", "nbLettres=4294967305", lettres(7), nullptr}, // past 32 bits
        {"joker=oui", "joker=Oui", [] { EXPECT_FALSE(partie.joker); }, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.apres);
        // Called again by hand because gtest runs it once per test, and the cases in this loop
        // must not inherit each other's partie.
        SetUp();
        fenetre.messages.clear();
        ASSERT_TRUE(lire(remplacer(peauDeBase(), c.avant, c.apres)));
        c.verifier();
        // Compares the whole list, so a case with nullptr also proves that no box was shown.
        EXPECT_EQ(fenetre.messages,
                  c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(ReglesPeau, uneRangeeDePlateauTropCourteNeChangeRien) {
    partie.nbLettres = 5;
    // A row counts characters: 16 of them in 17 bytes is short.
    for (const char* rangee :
         {"3=0111111111111110", "3x=01111111111111110", "3=011111111111111é"}) {
        SCOPED_TRACE(rangee);
        // Row 13 contains the same text after its first digit, but row 3 comes earlier, so it is
        // the one replaced.
        EXPECT_FALSE(lire(remplacer(peauDeBase(), "3=01111111111111110", rangee)));
        EXPECT_EQ(partie.nbLettres, 5);
        EXPECT_EQ(partie.caseDepart.colonne, 9);
        // Row 1 is valid and would give 3 here; the 0 shows that nothing is stored when a later
        // row is refused.
        EXPECT_EQ(partie.multMot[1][5], 0);
        EXPECT_EQ(partie.valeurs[1], 0);
    }
}

} // namespace
