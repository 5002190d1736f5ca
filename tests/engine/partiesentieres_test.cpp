// Whole games without a window, driven as the turn driver drives them, with the state checked
// after every step: the tiles are all there, the two board views agree, every line of letters on
// the board is a word, the scores are those of the history, and the cross tables kept between
// moves are those of a computation of the whole board.

#include "engine/dicopartie.h"
#include "engine/duplicate.h"
#include "engine/echange.h"
#include "engine/goodmove.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/modetest.h"
#include "engine/pilote.h"
#include "engine/reglespeau.h"
#include "engine/saisiedp.h"
#include "engine/tour.h"
#include "engine/verifcoup.h"
#include "platform/fichierini.h"
#include "platform/horloge.h"
#include "tourdetest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

using PartiesEntieres = AvecReglesParDefaut;

// A person's turn: mostly the best move laid on the board as a person lays it, now and then a
// pass, an exchange, an undo or a move declined; each is counted.
class Personne {
public:
    explicit Personne(IhmFactice& fenetre, unsigned graine, bool annuler)
        : fenetre_(fenetre), hasard_(graine), annuler_(annuler) {}

    void jouer() {
        const unsigned choix = hasard_() % 20;
        if (choix == 0 || solutions.empty()) {
            ++passes;
            return passer();
        }
        if (choix == 1 && partie.totalSac >= partie.nbLettres) {
            ++echanges;
            fenetre_.saisies = {texteDe(partie.joueurCourant).substr(0, 2)};
            return echangerLettres();
        }
        if (choix <= 3 && annuler_ && historique.size() > 2) {
            ++annulations;
            return revenirEnArriere();
        }
        if (choix == 4) {
            ++refus;
            poserSolutionEtVerifier(fenetre_, false);
            return reprendreLettres();
        }
        jouerSolutionCommeUnePersonne(fenetre_);
    }

    int passes = 0, echanges = 0, annulations = 0, refus = 0;

private:
    IhmFactice& fenetre_;
    std::mt19937 hasard_;
    bool annuler_;
};

// Plays the game to its end; the number of turns played.
int jusquAuBout(IhmFactice& fenetre, Personne* personne) {
    int pas = 0;
    while (partie.partieEnCours && pas < 2000) {
        ++pas;
        tic();
        EXPECT_NO_FATAL_FAILURE(verifierEtat());
        if (::testing::Test::HasFatalFailure())
            return pas;
        if (tourHumainEnCours() && personne) {
            personne->jouer();
            EXPECT_NO_FATAL_FAILURE(verifierEtat());
        }
    }
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_FALSE(fenetre.minuterieActive);
    // Most checks found the tables kept, not made anew.
    EXPECT_GT(controlesGardesVerifies, pas / 2);
    controlesGardesVerifies = 0;
    return pas;
}

TEST_F(PartiesEntieres, deuxOrdinateurs) {
    chargerRegles(false);
    for (std::time_t graine : {11, 12, 13}) {
        SCOPED_TRACE(graine);
        semer(graine);
        commencerAvec({{"Ordi 1", niveauExcellent}, {"Ordi 2", niveauBon}});
        jusquAuBout(fenetre, nullptr);
        EXPECT_GT(historique.size(), 10u);
        EXPECT_GT(partie.joueurs.scores[0] + partie.joueurs.scores[1], 300);
    }
}

TEST_F(PartiesEntieres, unePersonneContreLOrdinateur) {
    chargerRegles(false);
    int passes = 0, echanges = 0, annulations = 0, refus = 0;
    for (unsigned graine : {21u, 22u, 23u}) {
        SCOPED_TRACE(graine);
        semer(graine);
        commencerAvec({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
        Personne ana(fenetre, graine, true);
        jusquAuBout(fenetre, &ana);
        EXPECT_GT(historique.size(), 10u);
        passes += ana.passes;
        echanges += ana.echanges;
        annulations += ana.annulations;
        refus += ana.refus;
    }
    // The games went through every kind of turn.
    EXPECT_GT(passes, 0);
    EXPECT_GT(echanges, 0);
    EXPECT_GT(annulations, 0);
    EXPECT_GT(refus, 0);
}

TEST_F(PartiesEntieres, varianteJoker) {
    chargerRegles(true);
    for (unsigned graine : {31u, 32u}) {
        SCOPED_TRACE(graine);
        semer(graine);
        commencerAvec({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
        Personne ana(fenetre, graine, false);
        jusquAuBout(fenetre, &ana);
    }
}

// The joker variant on a skin whose bag holds no blank: the deal gives none, and the racks,
// the bag and the board hold the skin's tiles to the game's end.
TEST_F(PartiesEntieres, varianteJokerSansBlancDansLeSac) {
    const std::string joker =
        lireOctets(std::string(MOZALIK_BUILD_DIR) + "/data/mozalik640_480_joker.peau");
    const std::size_t blanc = joker.find("\n?=");
    ASSERT_NE(blanc, std::string::npos);
    const std::string peau = dossier.chemin("sansblanc.peau");
    ecrireOctets(peau, joker.substr(0, blanc + 1) + joker.substr(joker.find('\n', blanc + 1) + 1));
    ASSERT_TRUE(lireReglesPeau(FichierIni(peau)));
    ASSERT_TRUE(partie.joker);
    ASSERT_EQ(partie.distribution[indiceJoker], 0);
    dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
    for (unsigned graine : {33u, 34u}) {
        SCOPED_TRACE(graine);
        semer(graine);
        commencerAvec({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
        EXPECT_EQ(partie.sac[indiceJoker], 0);
        EXPECT_EQ(partie.reglettes[0][indiceJoker] + partie.reglettes[1][indiceJoker], 0);
        ASSERT_NO_FATAL_FAILURE(verifierEtat());
        Personne ana(fenetre, graine, false);
        jusquAuBout(fenetre, &ana);
        EXPECT_GT(historique.size(), 10u);
        EXPECT_EQ(partie.sac[indiceJoker], 0);
    }
}

} // namespace

namespace {

// Duplicate games on the default rules: each turn the person types the top (a blank as '?'
// with its letter answered), the top with a wrong value, a bad position, or lets the clock run
// out. The lists keep one entry, one top and one kept move per turn; the computer scores every
// top, the person every accepted entry.
TEST_F(PartiesEntieres, duplicate) {
    chargerRegles(false);
    for (unsigned graine : {41u, 42u}) {
        SCOPED_TRACE(graine);
        semer(graine);
        partie.duplicate = true;
        commencerAvec({{"Ana", niveauHumain}, {"Ordi", niveauExcellent}});
        // Only the person takes part, on the common draw in rack 0.
        ASSERT_EQ(partie.nbJoueurs, 1);
        ASSERT_EQ(partie.joueurCourant, 0);
        ASSERT_TRUE(saisiesHumain.empty());
        std::mt19937 choix(graine);
        int16_t personne = 0, ordinateur = 0;
        int tours = 0, acceptes = 0;
        while (partie.partieEnCours && tours < 200) {
            tic();
            if (!partie.partieEnCours)
                break;
            ++tours;
            ASSERT_EQ(topsTour.size(), saisiesHumain.size() + 1);
            const saisieDP top = topsTour.back();
            saisieDP s = top;
            s.setTirage("");
            fenetre.saisies.clear();
            for (char& c : s.coup)
                if (c >= 'a' && c <= 'z') {
                    fenetre.saisies.emplace_back(1, c);
                    c = '?';
                }
            const unsigned k = choix() % 6;
            if (k == 4)
                s.setValeur(static_cast<int16_t>(s.valeur + 1));
            if (k == 5)
                s.setPosition("Z0");
            if (k == 3) {
                finTourTempsEcoule();
            } else {
                saisiesHumain.push_back(s);
                verifierSaisieDuplicate();
            }
            ordinateur = static_cast<int16_t>(ordinateur + top.valeur);
            if (k <= 2) {
                ++acceptes;
                personne = static_cast<int16_t>(personne + top.valeur);
                EXPECT_EQ(saisiesHumain.back().coup, s.coup);
            } else {
                EXPECT_EQ(saisiesHumain.back().valeur, 0);
            }
            ASSERT_EQ(topsTour.size(), saisiesHumain.size());
            ASSERT_EQ(coupsRetenus.size(), saisiesHumain.size());
            EXPECT_EQ(partie.joueurs.scores[0], personne);
            EXPECT_EQ(partie.joueurs.scores[1], ordinateur);
            ASSERT_NO_FATAL_FAILURE(verifierEtat());
        }
        EXPECT_FALSE(partie.partieEnCours);
        EXPECT_GT(tours, 10);
        EXPECT_GT(acceptes, 0);
        EXPECT_LT(acceptes, tours);
    }
}

} // namespace
