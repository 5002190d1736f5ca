// Code reached from the event loop fails safely: an exception shows its message in a box and
// the game goes on.

#include "commun/executer.h"
#include "engine/partie.h"
#include "fenetretest.h"

#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

class Executer : public AvecFenetre {
protected:
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        fenetre->messages.clear();
    }

    // Two persons, the first turn under way.
    void commencer() {
        commencerAnneEtLuc();
        fenetre->Timer1Timer();
        fenetre->messages.clear();
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(Executer, uneExceptionEstMontreeUneFois) {
    struct Cas {
        std::string nom;
        std::function<void()> code;
        std::vector<std::string> messages;
    };
    const Cas cas[] = {
        {"rien", [] {}, {}},
        {"std::exception", [] { throw std::runtime_error("disque plein"); }, {"disque plein"}},
        {"autre", [] { throw 3; }, {"Erreur inattendue"}},
        // Told where it happened: nothing more.
        {"signalée", [] { throw ErreurSignalee("image"); }, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre->messages.clear();
        executer(c.code);
        EXPECT_EQ(fenetre->messages, c.messages);
    }
}

// A menu command, a skin button and the timer's tick: each fault is shown, the timer runs on,
// and the next command plays on.
TEST_F(Executer, uneCommandeQuiEchoueLaissePartieEnCours) {
    struct Cas {
        std::string nom, panne;
        std::function<void(FenetreDeTest&)> entree;
    };
    const Cas cas[] = {
        {"menu", "afficherPlateau", [](FenetreDeTest& f) { f.PopPasser.trigger(); }},
        {"bouton Passer", "afficherPlateau",
         [](FenetreDeTest& f) {
             const QPointF point(mini::bouton0 + QPoint(1, 1)); // active in a person's turn
             QMouseEvent lache(QEvent::MouseButtonRelease, point, f.mapToGlobal(point),
                               Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
             QApplication::sendEvent(&f, &lache);
         }},
        {"minuterie", "actualiserJoueurEnCours",
         [](FenetreDeTest& f) {
             f.PasserClick(); // the next tick starts the other person's turn
             QEventLoop boucle;
             QObject::connect(&f.Timer1, &QTimer::timeout, &boucle, &QEventLoop::quit);
             f.Timer1.setInterval(0);
             boucle.exec();
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        fenetre->reponses.push_back(true); // a game of the round before ends
        commencer();
        ASSERT_TRUE(partie.partieEnCours);
        fenetre->panne = c.panne;
        c.entree(*fenetre);
        EXPECT_TRUE(fenetre->panne.empty()); // the fault happened
        EXPECT_EQ(fenetre->messages, std::vector<std::string>{"panne"});
        EXPECT_TRUE(partie.partieEnCours);
        EXPECT_TRUE(fenetre->Timer1.isActive());
        const int16_t joueur = partie.joueurCourant;
        fenetre->Timer1Timer();
        fenetre->PasserClick();
        EXPECT_NE(partie.joueurCourant, joueur);
    }
}

} // namespace
