// A duplicate game played through the real windows: the new-game dialog, the entry window from
// the menu, the keys and the skin's button, the recap window; the menu and the skin's buttons at
// each state of a game.

#include "commun/reglagesfenetre.h"
#include "dialogs/trecapduplicate.h"
#include "dialogs/tsaisieduplicate.h"
#include "engine/hasard.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/sac.h"
#include "engine/saisiedp.h"
#include "mainwindow/fenetretest.h"
#include "mainwindow/peautest.h"
#include "mainwindow/reglagespeau.h"
#include "mainwindow/saisiejoueurs.h"
#include "platform/horloge.h"

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <numeric>
#include <string>

namespace {

class PartieDuplicate : public AvecFenetre {
protected:
    void SetUp() override {
        peau.mettre("Duplicate", "val", "oui");
        // Five of each common letter, one X, none of the letters that clog a draw: a game of
        // more than ten turns.
        for (char c = 'A'; c <= 'Z'; ++c) {
            const bool rare = std::string("JKQWYZ").find(c) != std::string::npos;
            const int nombre = rare ? 0 : c == 'X' ? 1 : 5;
            peau.mettre("Distribution", std::string(1, c),
                        std::to_string(nombre) + "," + std::to_string(c - 'A' + 1));
        }
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        fenetre->messages.clear();
        // The same draws on every run.
        fixerHorloge([] { return std::time_t{1772701624}; });
        initHasard();
    }
    ~PartieDuplicate() override {
        fixerHorloge({});
        saisiesHumain.clear();
        topsTour.clear();
        coupsRetenus.clear();
    }

    // Anne, with a clock of 3 seconds, against the computer; the driver is ticked by the test.
    void commencer() {
        QTimer::singleShot(0, [] {
            auto* d = qobject_cast<TFSJoueurs*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            const int types[4] = {typeHumain, typeOrdinateur, typeNeJouePas, typeNeJouePas};
            for (int k = 0; k < 4; ++k) {
                d->sieges[k].Type->setItemIndex(types[k]);
                d->TypeClick(k);
                d->sieges[k].Nom->setText(k == 0 ? "Anne" : "");
                d->sieges[k].UD->setValue(k == 0 ? 3 : 0);
            }
            d->Button1.click();
        });
        fenetre->NouvellePartie1.trigger();
        fenetre->Timer1.stop();
    }

    // The common draw becomes these letters, taken from the bag (its own go back first).
    static void changerTirage(const std::string& lettres) {
        uint8_t* tirage = partie.reglettes[0];
        for (int k = 0; k < nbIndices; ++k) {
            partie.sac[k] = static_cast<uint8_t>(partie.sac[k] + tirage[k]);
            partie.totalSac = static_cast<int16_t>(partie.totalSac + tirage[k]);
            tirage[k] = 0;
        }
        for (const char c : lettres) {
            const int k = indiceLettre(c);
            --partie.sac[k];
            --partie.totalSac;
            ++tirage[k];
        }
        actualiserReglettes();
    }

    // Types the entry in the window that the command opens, then OK.
    static void taperPuis(const std::function<void()>& commande, const std::string& position,
                          const std::string& mot, const std::string& valeur,
                          const std::function<void()>& apresOk = {}) {
        quandOuvert<TSaisieDuplicate>([=](TSaisieDuplicate& f) {
            QTest::keyClicks(&f.fi_coup, QString::fromStdString(mot));
            QTest::keyClicks(&f.fi_coord, QString::fromStdString(position));
            QTest::keyClicks(&f.fi_points, QString::fromStdString(valeur));
            f.bt_ok.click();
            if (apresOk)
                apresOk();
        });
        commande();
    }

    static saisieDP top() { return topsTour.back(); }
    static std::string majuscules(std::string mot) {
        for (char& c : mot)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return mot;
    }

    // After every finished turn: one entry, one top and one kept move a turn, the computer
    // credited with every top, the person with what was expected.
    void verifierTours(std::size_t tours, int scoreAnne) const {
        ASSERT_EQ(saisiesHumain.size(), tours);
        ASSERT_EQ(topsTour.size(), tours);
        ASSERT_EQ(coupsRetenus.size(), tours);
        const int tops = std::accumulate(topsTour.begin(), topsTour.end(), 0,
                                         [](int s, const saisieDP& t) { return s + t.valeur; });
        EXPECT_EQ(partie.joueurs.scores[1], tops);
        EXPECT_EQ(partie.joueurs.scores[0], scoreAnne);
    }

    // The turn items and the skin's buttons: entry and recap enabled, or all off but button 2.
    void verifierCommandes(bool tourHumain) const {
        const BoutonPeau* b = reglagesPeau.boutons;
        EXPECT_TRUE(fenetre->PopJouer.isVisible());
        EXPECT_TRUE(fenetre->PopVoir.isVisible());
        for (const QAction* normale :
             {&fenetre->PopPasser, &fenetre->PopEchanger, &fenetre->PopRevenir}) {
            EXPECT_FALSE(normale->isVisible());
            EXPECT_FALSE(normale->isEnabled());
        }
        EXPECT_EQ(fenetre->PopJouer.isEnabled(), tourHumain);
        EXPECT_EQ(fenetre->PopVoir.isEnabled(), tourHumain);
        EXPECT_EQ(b[0].boutonActif, tourHumain);
        EXPECT_TRUE(b[2].boutonActif);
        EXPECT_FALSE(fenetre->SauverRecap.isEnabled());
        EXPECT_FALSE(fenetre->Chargerrcapitulatif1.isEnabled());
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(PartieDuplicate, unePartieEntiereParLesFenetres) {
    verifierCommandes(false); // the skin loaded, no game
    commencer();
    ASSERT_TRUE(partie.partieEnCours);
    ASSERT_TRUE(partie.duplicate);
    changerTirage("MAISONX");
    fenetre->Timer1Timer(); // the first turn: its search and its top
    verifierCommandes(true);
    ASSERT_GT(top().valeur, 84);
    int anne = 0;

    // A correct entry below the top, typed through Alt+J: MAIS on the start square, word x2.
    fenetre->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    taperPuis([this] { QTest::keyClick(fenetre.get(), Qt::Key_J, Qt::AltModifier); }, "H8", "MAIS",
              "84");
    anne += 84;
    ASSERT_NO_FATAL_FAILURE(verifierTours(1, anne));
    EXPECT_EQ(saisiesHumain[0].coup, "MAIS");
    EXPECT_EQ(coupsRetenus[0].valeur, topsTour[0].valeur);

    // The top itself, from the menu item: accepted and played.
    fenetre->Timer1Timer();
    saisieDP t = top();
    taperPuis([this] { fenetre->PopJouer.trigger(); }, t.position, majuscules(t.coup),
              std::to_string(t.valeur));
    anne += t.valeur;
    ASSERT_NO_FATAL_FAILURE(verifierTours(2, anne));
    EXPECT_EQ(saisiesHumain[1].coup, majuscules(t.coup));
    EXPECT_EQ(coupsRetenus[1].coup, majuscules(t.coup));

    // Two refusals, from skin button 0: a wrong value, then a position off the board.
    fenetre->Timer1Timer();
    t = top();
    taperPuis([this] { fenetre->actionBouton(0); }, t.position, majuscules(t.coup),
              std::to_string(t.valeur + 1));
    ASSERT_NO_FATAL_FAILURE(verifierTours(3, anne));
    EXPECT_EQ(saisiesHumain[2].coup, "Votre valeur indiquée est erronée");
    EXPECT_EQ(saisiesHumain[2].position,
              t.position + "|" + majuscules(t.coup) + "|" + std::to_string(t.valeur + 1));
    fenetre->Timer1Timer();
    taperPuis([this] { fenetre->PopJouer.trigger(); }, "Z99", "TAS", "3");
    ASSERT_NO_FATAL_FAILURE(verifierTours(4, anne));
    EXPECT_EQ(saisiesHumain[3].coup, "Position erronée");

    // A close by the title bar appends nothing and the turn goes on; then the clock runs out
    // while the window is open again: the tick closes it and the turn ends "Temps écoulé".
    fenetre->Timer1Timer();
    quandOuvert<TSaisieDuplicate>([](TSaisieDuplicate& f) {
        f.fi_coup.setText("TAS");
        f.close();
    });
    fenetre->PopJouer.trigger();
    EXPECT_EQ(saisiesHumain.size(), 4u);
    EXPECT_EQ(topsTour.size(), 5u); // the turn under way has its top
    EXPECT_EQ(partie.joueurPrecedent, partie.joueurCourant);
    QPointer<TSaisieDuplicate> ouverte;
    quandOuvert<TSaisieDuplicate>([this, &ouverte](TSaisieDuplicate& f) {
        ouverte = &f;
        f.fi_coup.setText("TAS");
        for (int i = 0; i < 5 && f.isVisible(); ++i)
            fenetre->Timer1Timer();
        EXPECT_FALSE(f.isVisible());
        EXPECT_FALSE(f.valide);
    });
    fenetre->PopJouer.trigger();
    EXPECT_TRUE(ouverte.isNull()); // freed once its command is over
    EXPECT_TRUE(SaisieDuplicate.isNull());
    ASSERT_NO_FATAL_FAILURE(verifierTours(5, anne));
    EXPECT_EQ(saisiesHumain[4].coup, "Temps écoulé");
    EXPECT_EQ(saisiesHumain[4].position, "||0");

    // The top typed while the clock's last second goes: the tick that comes in the same instant
    // finds the entry given and closes nothing; the entry counts once.
    fenetre->Timer1Timer();
    t = top();
    partie.setSecondesRestantes(1);
    taperPuis([this] { fenetre->PopJouer.trigger(); }, t.position, majuscules(t.coup),
              std::to_string(t.valeur), [this] { fenetre->Timer1Timer(); });
    anne += t.valeur;
    ASSERT_NO_FATAL_FAILURE(verifierTours(6, anne));
    EXPECT_EQ(saisiesHumain[5].coup, majuscules(t.coup));

    // The top every turn to the end; after ten turns the recap, from its item.
    bool recapApresDix = false;
    while (partie.partieEnCours) {
        fenetre->Timer1Timer();
        if (!partie.partieEnCours)
            break;
        const std::size_t tours = saisiesHumain.size();
        if (topsTour.size() == tours) {
            // The search found nothing: whatever is typed, the turn ends the game.
            taperPuis([this] { fenetre->PopJouer.trigger(); }, "H8", "A", "1");
            ASSERT_NO_FATAL_FAILURE(verifierTours(tours + 1, anne));
            fenetre->Timer1Timer(); // a turn without a move: the end
            break;
        }
        t = top();
        taperPuis([this] { fenetre->PopJouer.trigger(); }, t.position, majuscules(t.coup),
                  std::to_string(t.valeur));
        if (saisiesHumain.back().coup == majuscules(t.coup))
            anne += t.valeur;
        ASSERT_NO_FATAL_FAILURE(verifierTours(tours + 1, anne));
        if (saisiesHumain.size() != 10)
            continue;
        bool vu = false;
        quandOuvert<TRecapDuplicate>([&vu](TRecapDuplicate& r) {
            vu = true;
            EXPECT_EQ(r.SG.rowCount(), 12);
            EXPECT_EQ(r.SG.item(1, 6)->text(), "MAIS");
            EXPECT_EQ(r.SG.item(3, 6)->text(), "Votre valeur indiquée est erronée");
            EXPECT_EQ(r.SG.item(3, 7)->text(), "0 (0 %)");
            EXPECT_EQ(r.SG.item(2, 7)->text(), r.SG.item(2, 4)->text()); // accepted: 100 %
            EXPECT_TRUE(r.SG.viewport()->rect().contains(r.SG.visualItemRect(r.SG.item(11, 0))));
            r.Voir.click();
        });
        fenetre->PopVoir.trigger();
        EXPECT_TRUE(vu);
        recapApresDix = vu;
    }
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_TRUE(recapApresDix);
    EXPECT_FALSE(fenetre->Timer1.isActive());
    verifierCommandes(false); // game over: the recap stays on skin button 2
    bool vu = false;
    quandOuvert<TRecapDuplicate>([&vu](TRecapDuplicate& r) {
        vu = true;
        EXPECT_EQ(r.SG.rowCount(), static_cast<int>(saisiesHumain.size()) + 2);
        r.Voir.click();
    });
    fenetre->actionBouton(2);
    EXPECT_TRUE(vu);
}

TEST_F(PartieDuplicate, sansVerificationChaqueTourDitLeNombreDeMeilleursCoups) {
    peau.mettre("verif", "valeur", "non");
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("sansverif.peau"), false));
    commencer();
    fenetre->messages.clear();
    fenetre->Timer1Timer();
    ASSERT_EQ(fenetre->messages.size(), 1u);
    EXPECT_EQ(fenetre->messages[0],
              "nb coups possibles = " + std::to_string(partie.nbEgalites + 1));
}

TEST_F(PartieDuplicate, sansPartieLaSaisieNOuvreRienEtLEchangeNeFaitRien) {
    fenetre->PopJouer.trigger();
    fenetre->PasserClick(); // no window opens: a test that hung would fail here
    EXPECT_TRUE(saisiesHumain.empty());
    commencer();
    fenetre->Timer1Timer();
    const std::string avant(partie.joueurs.reglettesTexte[0], partie.nbLettres);
    const int16_t sac = partie.totalSac;
    fenetre->EchangerClick();
    EXPECT_EQ(std::string(partie.joueurs.reglettesTexte[0], partie.nbLettres), avant);
    EXPECT_EQ(partie.totalSac, sac);
    EXPECT_TRUE(fenetre->questions.empty());
}

TEST_F(PartieDuplicate, laPeauDuplicateLivreeNaPasDeBoutonDEchange) {
    // The shipped skins name their files from the data folder.
    RepertoireCourant dansDonnees(dossierDonnees());
    const std::string avant = repCourant;
    repCourant = dossierDonnees();
    const bool chargee = fenetre->chargerPeau("mozalik640_480_duplicate.peau", false);
    repCourant = avant;
    ASSERT_TRUE(chargee);
    ASSERT_TRUE(partie.duplicate);
    const BoutonPeau* b = reglagesPeau.boutons;
    EXPECT_FALSE(b[0].region.isEmpty());
    EXPECT_TRUE(b[1].region.isEmpty());
    EXPECT_FALSE(b[2].region.isEmpty());
    verifierCommandes(false);
}

} // namespace
