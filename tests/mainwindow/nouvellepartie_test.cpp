// A new game set up in the players dialog and played by the turn driver, and the pass command.

#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/reglages.h"
#include "engine/tour.h"
#include "fenetretest.h"
#include "mainwindow/geometrieplateau.h"
#include "mainwindow/quejouezvous.h"
#include "mainwindow/reglagespeau.h"
#include "mainwindow/saisiejoueurs.h"
#include "support/etatdujeu.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

struct Siege {
    int type;
    std::string nom;
    int niveau = 0;
    int chrono = 0;
};

class NouvellePartie : public AvecFenetre {
protected:
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        fenetre->messages.clear();
    }

    static void remplir(TFSJoueurs& d, const std::vector<Siege>& sieges) {
        for (int k = 0; k < 4; ++k) {
            const Siege s =
                k < static_cast<int>(sieges.size()) ? sieges[k] : Siege{typeNeJouePas, ""};
            d.sieges[k].Type->setItemIndex(s.type);
            d.TypeClick(k);
            d.sieges[k].Nom->setText(QString::fromStdString(s.nom));
            d.sieges[k].Niveau->setItemIndex(s.niveau);
            d.sieges[k].UD->setValue(s.chrono);
        }
    }

    // A new game whose dialog is filled with the seats and confirmed.
    void commencer(const std::vector<Siege>& sieges) {
        QTimer::singleShot(0, [sieges] {
            auto* d = qobject_cast<TFSJoueurs*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            remplir(*d, sieges);
            d->Button1.click();
        });
        fenetre->BtNouvPartieClick();
    }

    // Ticks until the game ends; false when it does not within the limit.
    bool jouerJusquAuBout(int limite = 400) {
        for (int i = 0; i < limite && partie.partieEnCours; ++i)
            fenetre->Timer1Timer();
        return !partie.partieEnCours;
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(NouvellePartie, leDialogueCompteLesJoueursJusquAuPremierQuiNeJouePas) {
    struct Cas {
        std::vector<Siege> sieges;
        std::vector<std::string> noms;
        std::vector<int16_t> niveaux;
        bool sansHumain;
    };
    const Cas cas[] = {
        {{{typeHumain, "Anne"}, {typeOrdinateur, "", 1}, {typeOrdinateur, "", 2}},
         {"Anne", "Ordi1", "Ordi2"},
         {0, 4, 6},
         false},
        // Seat 2 off: seats 3 and 4 do not play, whatever they hold.
        {{{typeHumain, "Anne"}, {typeNeJouePas, ""}, {typeOrdinateur, ""}, {typeHumain, "Luc"}},
         {"Anne"},
         {0},
         false},
        {{{typeOrdinateur, "", 0}, {typeOrdinateur, "", 2}}, {"Ordi1", "Ordi2"}, {2, 6}, true},
    };
    for (const Cas& c : cas) {
        TFSJoueurs d(fenetre.get());
        remplir(d, c.sieges);
        d.Button1Click();
        ASSERT_EQ(partie.nbJoueurs, static_cast<int16_t>(c.noms.size()));
        EXPECT_EQ(partie.nbJoueursSaisis, partie.nbJoueurs);
        EXPECT_EQ(partie.sansHumain, c.sansHumain);
        EXPECT_TRUE(partie.partieEnCours);
        for (std::size_t k = 0; k < c.noms.size(); ++k) {
            EXPECT_EQ(partie.joueurs.noms[k], c.noms[k]);
            EXPECT_EQ(partie.joueurs.niveaux[k], c.niveaux[k]);
        }
    }
    EXPECT_TRUE(fenetre->messages.empty());
}

TEST_F(NouvellePartie, unePersonneSansNomRetientLeDialogue) {
    TFSJoueurs d(fenetre.get());
    d.show();
    remplir(d, {{typeHumain, "Anne"}, {typeOrdinateur, ""}, {typeHumain, ""}});
    partie.setNbJoueursSaisis(-1);
    d.Button1Click();
    EXPECT_EQ(fenetre->messages,
              std::vector<std::string>{"Pour chaque joueur humain, il faut saisir un nom"});
    EXPECT_EQ(partie.nbJoueursSaisis, -1);
    d.reject(); // Annuler, the close box
    EXPECT_TRUE(d.isVisible());
    // Switched off, the seat asks for nothing.
    d.sieges[2].Type->setItemIndex(typeNeJouePas);
    d.TypeClick(2);
    d.reject();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(NouvellePartie, leDialogueRetrouveLesSiegesDuDernierOk) {
    {
        TFSJoueurs d(fenetre.get());
        remplir(d, {{typeHumain, "Anne"},
                    {typeOrdinateur, "", 1},
                    {typeNeJouePas, ""},
                    {typeHumain, "Luc"}});
        d.Button1Click();
    }
    TFSJoueurs d(fenetre.get());
    EXPECT_EQ(d.sieges[0].Nom->text(), "Anne");
    EXPECT_EQ(d.sieges[1].Type->itemIndex(), typeOrdinateur);
    EXPECT_EQ(d.sieges[1].Niveau->itemIndex(), 1);
    EXPECT_EQ(d.sieges[2].Type->itemIndex(), typeNeJouePas);
    EXPECT_EQ(d.sieges[3].Nom->text(), "Luc");
    EXPECT_TRUE(d.sieges[3].Nom->isEnabled());
    EXPECT_FALSE(d.sieges[3].Niveau->isEnabled());
    EXPECT_EQ(d.sieges[3].UD->isEnabled(), partie.chronoActif);
}

TEST_F(NouvellePartie, avecUnJokerParJoueurSeulsLesPremiersSiegesSontOuverts) {
    partie.joker = true;
    partie.sac[indiceJoker] = 1;
    TFSJoueurs d(fenetre.get());
    EXPECT_TRUE(d.sieges[0].groupe->isEnabled());
    EXPECT_FALSE(d.sieges[1].groupe->isEnabled());
    remplir(d, {{typeHumain, "Anne"}, {typeOrdinateur, ""}});
    d.Button1Click();
    EXPECT_EQ(partie.nbJoueurs, 1);
}

TEST_F(NouvellePartie, deuxOrdinateursJouentUnePartieEntiereAuRythmeDeLaMinuterie) {
    commencer({{typeOrdinateur, "", 2}, {typeOrdinateur, "", 2}});
    ASSERT_TRUE(partie.partieEnCours);
    EXPECT_TRUE(fenetre->Timer1.isActive());
    ASSERT_FALSE(fenetre->messages.empty());
    const std::string premier = fenetre->messages.front();
    EXPECT_TRUE(premier == "Le premier joueur commence" ||
                premier == "Le deuxième joueur commence");
    EXPECT_EQ(std::string(partie.joueurs.reglettesTexte[0]).size(), 7u);
    EXPECT_EQ(std::string(partie.joueurs.reglettesTexte[1]).size(), 7u);

    ASSERT_TRUE(jouerJusquAuBout());
    EXPECT_FALSE(fenetre->Timer1.isActive());
    EXPECT_GT(grilleLST.nbLignes(), 10);
    EXPECT_TRUE(fenetre->questions.empty()); // the end asked nothing
}

TEST_F(NouvellePartie, annulerLaisseLaFenetreSansPartie) {
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<TFSJoueurs*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        d->Button2.click();
    });
    fenetre->BtNouvPartieClick();
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_FALSE(fenetre->Timer1.isActive());
    EXPECT_EQ(partie.nbJoueursSaisis, -1);
}

TEST_F(NouvellePartie, deuxPersonnesQuiPassentFinissentLaPartie) {
    commencer({{typeHumain, "Anne"}, {typeHumain, "Luc"}});
    fenetre->Timer1Timer(); // the first turn starts
    const int16_t premier = partie.joueurCourant;
    const std::string reglette = regletteLST(partie.joueurs.reglettesTexte[premier]);
    fenetre->PasserClick();
    EXPECT_NE(partie.joueurCourant, premier);
    const LigneLST& ligne = grilleLST.lignes[1];
    EXPECT_EQ(ligne[3], "passe son tour");
    EXPECT_EQ(ligne[6], reglette);
    EXPECT_TRUE(partie.partieEnCours);

    fenetre->Timer1Timer(); // the second person's turn
    fenetre->PasserClick();
    fenetre->Timer1Timer(); // two turns without a move: the end
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_FALSE(fenetre->Timer1.isActive());
}

// Between a move and the tick that starts the next turn, the turn commands act for nobody,
// however they are reached: not for the computer whose turn comes, nor for the person before
// the turn driver has started hers (no search, no clock yet).
TEST_F(NouvellePartie, entreUnCoupEtLeTicLesCommandesDuTourNeFontRien) {
    commencer({{typeHumain, "Anne"}, {typeOrdinateur, "", 2}});
    for (int i = 0; i < 3 && !tourHumainEnCours(); ++i)
        fenetre->Timer1Timer();
    ASSERT_TRUE(tourHumainEnCours());
    const auto premiereLettre = [] { return std::string(1, partie.joueurs.reglettesTexte[0][0]); };
    fenetre->saisies = {premiereLettre()};
    fenetre->EchangerClick(); // Anne's turn ends; the computer's has not started
    ASSERT_EQ(historique.size(), 2u);

    // A typed-move window that opens is closed at once, and noted.
    bool saisieOuverte = false;
    QTimer fermeture;
    QObject::connect(&fermeture, &QTimer::timeout, [&] {
        if (FQJouezVous && FQJouezVous->isVisible()) {
            saisieOuverte = true;
            FQJouezVous->Button2.click();
        }
    });
    fermeture.start(0);
    const QPoint caseCentrale = origineCase(8, 8) + QPoint(2, 2);
    QMouseEvent survol(QEvent::MouseMove, caseCentrale, fenetre->mapToGlobal(caseCentrale),
                       Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    const std::pair<const char*, std::function<void()>> commandes[] = {
        {"passer", [&] { fenetre->PasserClick(); }},
        {"Alt+P", [&] { fenetre->PopPasser.trigger(); }},
        {"bouton 0", [&] { fenetre->actionBouton(0); }},
        {"échanger", [&] { fenetre->EchangerClick(); }},
        {"bouton 1", [&] { fenetre->actionBouton(1); }},
        {"revenir", [&] { fenetre->PopRevenirClick(); }},
        {"bouton 2", [&] { fenetre->actionBouton(2); }},
        {"clic sur le plateau", [&] { cliquer(caseCentrale); }},
    };
    for (const char* attente : {"le tour de l'ordinateur", "le tour d'Anne"}) {
        SCOPED_TRACE(attente);
        ASSERT_TRUE(partie.partieEnCours);
        ASSERT_FALSE(tourHumainEnCours());
        QCoreApplication::sendEvent(fenetre.get(), &survol); // the square clicked, hovered
        const EtatDuJeu avant = etatDuJeu("");
        for (const auto& [nom, commande] : commandes) {
            SCOPED_TRACE(nom);
            fenetre->saisies = {premiereLettre()};
            fenetre->invites.clear();
            fenetre->messages.clear();
            commande();
            EXPECT_EQ(differences(avant, etatDuJeu("")), "");
            EXPECT_TRUE(fenetre->invites.empty());
            EXPECT_TRUE(fenetre->messages.empty());
            EXPECT_FALSE(saisieOuverte);
        }
        fenetre->Timer1Timer(); // the computer plays, then Anne's turn is the next to start
    }
    EXPECT_TRUE(tourHumainEnCours());
}

// Passes between two ticks do not pile up: the end comes after one move-less turn per player.
TEST_F(NouvellePartie, desPassesEntreDeuxTicsNeRetardentPasLaFin) {
    commencer({{typeHumain, "Anne"}, {typeHumain, "Luc"}});
    fenetre->Timer1Timer();
    for (int i = 0; i < 5; ++i)
        fenetre->PasserClick(); // only the first acts: Luc's turn has not started
    EXPECT_EQ(partie.nbPasses, 1);
    EXPECT_EQ(grilleLST.nbLignes(), 2);
    fenetre->Timer1Timer(); // Luc's turn
    fenetre->PasserClick();
    fenetre->Timer1Timer(); // two turns without a move: the end
    EXPECT_FALSE(partie.partieEnCours);
}

TEST_F(NouvellePartie, auBoutDuTempsLaPersonnePasse) {
    ASSERT_TRUE(partie.chronoActif);
    commencer({{typeHumain, "Anne", 0, 2}, {typeHumain, "Luc", 0, 2}});
    const int16_t premier = partie.joueurCourant;
    chronoEnMarche = false;
    fenetre->Timer1Timer(); // the turn starts: the limit and one second
    EXPECT_EQ(partie.secondesRestantes, 3);
    fenetre->Timer1Timer();
    EXPECT_EQ(partie.secondesRestantes, 2);
    fenetre->Timer1Timer();
    EXPECT_EQ(partie.joueurCourant, premier);
    fenetre->Timer1Timer(); // 0: the turn is passed
    EXPECT_NE(partie.joueurCourant, premier);
    EXPECT_EQ(grilleLST.lignes[1][3], "passe son tour");
    fenetre->Timer1Timer(); // the next person's clock starts from the limit
    EXPECT_EQ(partie.secondesRestantes, 2);
}

TEST_F(NouvellePartie, lesCommandesDuTourSuiventLeJoueur) {
    for (const bool joker : {false, true}) {
        partie.joker = joker;
        commencer({{typeHumain, "Anne"}, {typeOrdinateur, ""}});
        ASSERT_TRUE(partie.partieEnCours);
        EXPECT_TRUE(fenetre->SauverRecap.isEnabled());
        // Up to the person's turn.
        for (int i = 0; i < 3 && partie.joueurs.niveaux[partie.joueurCourant] != niveauHumain; ++i)
            fenetre->Timer1Timer();
        fenetre->Timer1Timer();
        ASSERT_EQ(partie.joueurCourant, 0);
        EXPECT_TRUE(fenetre->PopPasser.isEnabled());
        EXPECT_TRUE(fenetre->PopEchanger.isEnabled());
        EXPECT_EQ(fenetre->PopRevenir.isEnabled(), !joker);
        EXPECT_EQ(reglagesPeau.boutons[2].boutonActif, !joker);
        EXPECT_FALSE(fenetre->PopJouer.isVisible());

        fenetre->PopPasser.trigger();
        fenetre->Timer1Timer(); // the computer plays within the tick
        if (partie.partieEnCours) {
            EXPECT_EQ(partie.joueurCourant, 0);
        }
        EXPECT_FALSE(fenetre->PopPasser.isEnabled());
        EXPECT_FALSE(fenetre->PopRevenir.isEnabled());
        EXPECT_FALSE(reglagesPeau.boutons[0].boutonActif);

        // A new game over a running one asks first; No changes nothing.
        if (partie.partieEnCours) {
            fenetre->questions.clear();
            fenetre->NouvellePartie1.trigger();
            EXPECT_EQ(fenetre->questions.size(), 1u);
            EXPECT_TRUE(partie.partieEnCours);
            fenetre->reponses.push_back(true); // the next round's new game ends this one
        }
        fenetre->messages.clear();
    }
}

} // namespace
