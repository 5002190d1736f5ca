/*
 * Fills the engine's globals with one small, fixed game so that the window tests can compare exact
 * figures. The fixture's constructor resets the globals, then writes the board, the bag, the
 * history and the best scores straight into them, without playing through the engine's rules. Its
 * destructor resets the globals again, because they outlive the test. A window must be built after
 * the fixture, and a test may still alter the history before that.
 */
#include "jeuconnu.h"

#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/historique.h"
#include "engine/partie.h"

#include <string>

namespace {

struct Tour {
    int16_t joueur, type, points, horiz;
    std::string mot;
};

// Fills the open history entry, then appends a new one, so an entry must already be open at the
// call and a fresh one is open on return.
void jouer(const Tour& t) {
    c_historique& e = entreeOuverte();
    e.J = t.joueur;
    e.Type = t.type;
    e.Pts = t.points;
    e.Horiz = t.horiz;
    if (t.type == typeCoup) {
        e.nbPlaces = static_cast<int16_t>(t.mot.size());
        for (std::size_t k = 0; k < t.mot.size(); ++k) {
            // Letters are stored last first from index 0, while the squares start at index 1: LE
            // gives lettre[0] = E, lettre[1] = L, X[1] = 1, X[2] = 2.
            e.lettre[k] = t.mot[t.mot.size() - 1 - k];
            e.X[k + 1] = static_cast<int16_t>(k + 1);
            e.Y[k + 1] = 8;
        }
    }
    copierChamp(e.MotVlx, t.mot, largeurMotVlx);
    ajouterHistorique();
}

void nommer(char (&champ)[octetsChamp(largeurTexte)], const char* nom) {
    copierChamp(champ, nom, largeurTexte);
}

} // namespace

std::vector<std::string> rangee(const GrilleTexte& grille, int ligne) {
    std::vector<std::string> textes;
    for (int c = 0; c < grille.columnCount(); ++c)
        textes.push_back(grille.cells(c, ligne));
    return textes;
}

AvecJeuConnu::AvecJeuConnu() {
    initGlobales();
    fenetre.messages.clear(); // the default word list is not in the test's folder
    partie.nbLettres = 7;
    partie.dimension = 15;
    for (int r = 1; r <= 15; ++r)
        for (int c = 1; c <= 15; ++c)
            partie.multMot[r][c] = partie.multLettre[r][c] = 1;
    partie.multMot[1][1] = 3;
    partie.multMot[1][2] = 2;
    partie.multLettre[1][3] = 3;
    partie.multLettre[1][4] = 2;
    partie.multMot[8][8] = 2;
    dicoPartie.ecrireCase(1, 1, 'E');
    dicoPartie.ecrireCase(8, 8, 'L');
    dicoPartie.ecrireCase(8, 9, 'E');
    for (int i = 1; i <= 26; ++i) {
        partie.distribution[i] = 3;
        partie.valeurs[i] = static_cast<int16_t>(i);
        partie.sac[i] = i == 1 ? 0 : 3;
    }
    partie.distribution[indiceJoker] = 2;
    partie.sac[indiceJoker] = 2;

    historique.clear();
    // The first entry has to be opened by hand, since jouer writes into an open one.
    ajouterHistorique();
    jouer({1, typeCoup, 10, 1, "LE"});
    jouer({2, typePasse, 0, 0, "passe"});
    jouer({1, typeCoup, 20, 0, "RUE"});
    jouer({2, typeCoup, 25, 1, "ENTRAINES"});

    TablesRecords& t = partie.tablesRecords;
    t.remplirParDefaut("01/01/2026");
    nommer(t.coupsHumains[0].joueur, "Anne");
    copierChamp(t.coupsHumains[0].coup, "MAISON,ON", largeurCoup);
    t.coupsHumains[0].score = 120;
    nommer(t.coupsOrdinateur[0].joueur, "Ordi1");
    copierChamp(t.meilleuresParties[4].joueurs, "AL", largeurJoueurs);
    nommer(t.scoresHumains[1][0].texte, "Luc");
    nommer(t.scoresOrdinateur[0][0].texte, "Ordi2");
}

AvecJeuConnu::~AvecJeuConnu() {
    initGlobales();
}
