// A person's move typed from a board square and laid on the board.

#include "engine/dicopartie.h"
#include "engine/partie.h"
#include "engine/sac.h"
#include "fenetretest.h"
#include "mainwindow/coupsaisi.h"
#include "mainwindow/quejouezvous.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Types words into the move window and checks what reaches the board, the rack, the score and the
// messages. A test fills player 0's rack with donner, queues its input, then calls jouerCoupSaisi,
// which returns once the window is closed. Racks and board are globals shared with the engine, so
// SetUp resets the game first.
class CoupSaisi : public AvecFenetre {
protected:
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        fenetre->reinitialiserPartie();
        partie.setNbJoueurs(1);
        partie.joueurs.niveaux[0] = niveauHumain;
        partie.setPartieEnCours(true);
        fenetre->messages.clear();
    }

    // Adds to the counts already in the rack instead of replacing them. A to Z take slots 1 to 26,
    // so 'M' adds one to slot 13; '?' goes to the blank's slot.
    void donner(const std::string& lettres) {
        for (const char c : lettres)
            ++partie.reglettes[0][c == '?' ? indiceJoker : c - 'A' + 1];
        actualiserReglettes();
    }

    // Types the word from the square (column, row) across.
    void taper(int colonne, int ligne, const std::string& mot) {
        partie.caseSurvolee = {static_cast<int16_t>(colonne), static_cast<int16_t>(ligne)};
        // Queued before the call below, which keeps control until the window closes: the timer
        // fires from the event loop that runs meanwhile.
        QTimer::singleShot(0, [mot] {
            FQJouezVous->LettresJouees.setText(QString::fromStdString(mot));
            FQJouezVous->Button1.click();
        });
        jouerCoupSaisi(fenetre.get());
    }

    int lettresEnMain() const {
        int n = 0;
        for (const uint8_t k : partie.reglettes[0])
            n += k;
        return n;
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(CoupSaisi, unMotTapeEstPoseEtJoue) {
    donner("MAISONX");
    fenetre->reponses.push_back(true); // the score's confirmation
    taper(5, 8, "MAISON");
    EXPECT_EQ(fenetre->questions.size(), 1u);
    // Row 8, columns 5 to 10. The squares hold plain bytes, so the length is given rather than
    // relying on a terminator.
    const std::string pose(reinterpret_cast<const char*>(&dicoPartie.plateauH[8][5]), 6);
    EXPECT_EQ(pose, "MAISON");
    EXPECT_GT(partie.joueurs.scores[0], 0);
    EXPECT_EQ(lettresEnMain(), 7); // refilled from the bag
}

// The direction chosen by its shortcut counts at once: the word, the shortcut and Return typed
// with no pause between them lay the word in that direction.
TEST_F(CoupSaisi, leSensChoisiAuClavierCompteAussitot) {
    struct Cas {
        int avant; // the direction left from the last word
        Qt::Key touche;
        bool horizontal;
    };
    for (const Cas c : {Cas{1, Qt::Key_H, true}, Cas{0, Qt::Key_V, false}}) {
        SCOPED_TRACE(c.horizontal);
        SetUp();
        donner("MAISONX");
        fenetre->reponses.push_back(true);
        FQJouezVous->RSens.setItemIndex(c.avant);
        partie.caseSurvolee = {8, 8};
        QTimer::singleShot(0, [touche = c.touche] {
            TFQJouezVous& f = *FQJouezVous;
            if (!QTest::qWaitForWindowActive(&f)) {
                ADD_FAILURE() << "the window is not active";
                f.reject();
                return;
            }
            QTest::keyClicks(f.focusWidget(), "maison");
            QTest::keyClick(f.focusWidget(), touche, Qt::AltModifier);
            QTest::keyClick(f.focusWidget(), Qt::Key_Return);
        });
        jouerCoupSaisi(fenetre.get());
        for (int k = 0; k < 6; ++k) {
            const int ligne = c.horizontal ? 8 : 8 + k, colonne = c.horizontal ? 8 + k : 8;
            EXPECT_EQ(dicoPartie.plateauH[ligne][colonne], "MAISON"[k]) << k;
        }
    }
}

TEST_F(CoupSaisi, unBlancPrendLaLettreQueLaRegletteNaPas) {
    donner("MAISO?X");
    fenetre->reponses.push_back(true);
    taper(5, 8, "MAISON");
    // N is the sixth letter, so it falls on column 5 + 5 = 10; lower case marks a blank.
    EXPECT_EQ(dicoPartie.plateauH[8][10], 'n');
    EXPECT_TRUE(fenetre->messages.empty());
}

TEST_F(CoupSaisi, unCoupRefuseRendLesLettres) {
    struct Cas {
        int colonne, ligne;
        std::string lettres, mot, message;
    };
    // The last three cases hold the letters they need and fail on length or position: M covers the
    // centre but is alone, MA on row 1 stops at column 2, and MAISON from column 12 would end at
    // 12 + 6 - 1 = 17, past column 15.
    const Cas cas[] = {
        {5, 8, "MAISOXX", "MAISON", "Vous ne pouvez jouer la lettre 'N'"},
        {5, 8, "MAISOXX", "MA?", "Vous ne pouvez jouer la lettre '?'"},
        {8, 8, "MAISOXX", "M", "Pour le premier coup, il faut jouer au moins 2 lettres"},
        {1, 1, "MAISOXX", "MA", "Pour le premier coup, il faut passer par le centre"},
        {12, 8, "MAISONX", "MAISON", "Vous dépassez du plateau de jeu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.mot + " " + c.message);
        // donner only adds, so without this the racks of successive cases would pile up and the
        // count of 7 would fail.
        std::fill(std::begin(partie.reglettes[0]), std::end(partie.reglettes[0]), 0);
        donner(c.lettres);
        fenetre->messages.clear();
        taper(c.colonne, c.ligne, c.mot);
        EXPECT_EQ(fenetre->messages, std::vector<std::string>{c.message});
        EXPECT_EQ(lettresEnMain(), 7);
        for (int col = 1; col <= 15; ++col)
            EXPECT_EQ(dicoPartie.plateauH[c.ligne][col], 0);
    }
}

TEST_F(CoupSaisi, annulerNePoseRien) {
    donner("MAISONX");
    partie.caseSurvolee = {5, 8};
    QTimer::singleShot(0, [] { FQJouezVous->Button2.click(); });
    jouerCoupSaisi(fenetre.get());
    EXPECT_EQ(dicoPartie.plateauH[8][5], 0);
    EXPECT_EQ(lettresEnMain(), 7);
}

} // namespace

// Each opening of the window takes the letters typed first, wherever the last one left off
// (its direction chosen by Alt+V, its OK button).
TEST_F(CoupSaisi, laFenetreSOuvreSurLeChampDesLettres) {
    donner("MAISONX");
    for (QWidget* laisse : {static_cast<QWidget*>(&FQJouezVous->RSens),
                            static_cast<QWidget*>(&FQJouezVous->Button1)}) {
        partie.caseSurvolee = {5, 8};
        QWidget* prend = nullptr;
        QTimer::singleShot(0, [&] {
            // The focus is read before it is moved, so the second pass opens a window that was
            // left on RSens.
            prend = FQJouezVous->focusWidget();
            laisse->setFocus();
            FQJouezVous->Button2.click();
        });
        jouerCoupSaisi(fenetre.get());
        EXPECT_EQ(prend, &FQJouezVous->LettresJouees);
    }
}
