// The search's results on the default word list, frozen: for each position of
// tests/data/positions.txt and tests/data/positionstardives.txt (turns of seeded games played
// by the search itself) the best move and every move tied with it, in the order found, as the
// files .attendu beside them hold them.
// Of several equal moves the first one found is played, so a faster search must find them in
// the same order. MOZALIK_FIGER=1 writes the files anew (the positions only when they are
// missing).

#include "bench/positions.h"
#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/recherche.h"
#include "engine/reglespeau.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <sstream>

namespace {

const std::string dossierDonnees = std::string(MOZALIK_SOURCE_DIR) + "/tests/data/";

std::string resultat() {
    std::string texte = texteResultat() + " |";
    for (const solution& s : solutions)
        texte += " " + s.lsens + " " + s.lmot;
    return texte;
}

std::vector<std::string> lignes(const std::string& texte) {
    std::vector<std::string> resultat;
    std::istringstream flux(texte);
    for (std::string ligne; std::getline(flux, ligne);)
        resultat.push_back(ligne);
    return resultat;
}

// Seeded games: each turn's position is kept, then the best move is played and the rack
// refilled from a shuffled bag. Some strengths are capped. partiesAuHasard keeps the first 14
// turns of each game, a few mid-game racks with two blanks beside them; partiesTardives plays
// each game to its end and keeps the turns with 60 tiles or more on the board, and beside some
// full racks the same rack with two and with three blanks (in the middle of a game too).
struct Tirage {
    std::mt19937 hasard;
    int toursMax;
    bool tardives;
};

int lettresSurPlateau() {
    int n = 0;
    for (int r = 1; r <= cotePosition; ++r)
        for (int c = 1; c <= cotePosition; ++c)
            n += estLettre(dicoPartie.plateauH[r][c]);
    return n;
}

void garderTour(Tirage& t, const Position& p, int tour, std::vector<Position>& positions) {
    auto avecBlancs = [&](size_t blancs) {
        Position variante = p;
        variante.reglette.replace(7 - blancs, blancs, std::string(blancs, '?'));
        positions.push_back(variante);
    };
    const bool pleine = p.reglette.size() == 7;
    if (!t.tardives) {
        if (tour >= 4 && tour <= 8 && pleine && t.hasard() % 3 == 0)
            avecBlancs(2);
        positions.push_back(p);
        return;
    }
    const int posees = lettresSurPlateau();
    if (posees >= 15 && posees < 60 && pleine && t.hasard() % 6 == 0)
        avecBlancs(3);
    if (posees < 60)
        return;
    if (pleine && t.hasard() % 3 == 0) {
        avecBlancs(2);
        avecBlancs(3);
    }
    positions.push_back(p);
}

std::vector<Position> partiesJouees(Tirage t, size_t nombre) {
    std::vector<Position> positions;
    while (positions.size() < nombre) {
        dicoPartie.viderPlateaux();
        std::string sac;
        for (int i = 1; i < nbIndices; ++i)
            sac.append(static_cast<size_t>(partie.distribution[i]), lettreDIndice(i));
        std::shuffle(sac.begin(), sac.end(), t.hasard);
        std::string reglette;
        for (int tour = 0; tour < t.toursMax && positions.size() < nombre; ++tour) {
            const size_t pioche = std::min(sac.size(), 7 - reglette.size());
            reglette += sac.substr(sac.size() - pioche);
            sac.resize(sac.size() - pioche);
            if (reglette.empty())
                break;
            Position p;
            for (int r = 0; r < cotePosition; ++r)
                for (int c = 0; c < cotePosition; ++c)
                    p.plateau[r][c] = dicoPartie.plateauH[r + 1][c + 1];
            static constexpr int16_t niveaux[] = {6, 6, 6, 6, 6, 4, 2, 0};
            p.niveau = niveaux[t.hasard() % 8];
            p.reglette = reglette;
            garderTour(t, p, tour, positions);
            installerPosition(p);
            chercherPosition();
            if (goodMove.meilleurScore == scoreAucun || !jouerMeilleurCoup(dicoPartie))
                break;
            ajouterHistorique();
            for (char c : goodMove.lettresPosees)
                reglette.erase(reglette.find(c >= 'a' ? '?' : c), 1);
        }
    }
    positions.resize(nombre);
    return positions;
}

class ResultatsFiges : public ::testing::Test {
protected:
    IhmFactice fenetre;

    void SetUp() override {
        initGlobales();
        ASSERT_TRUE(lireReglesPeau(FichierIni(dossierDonnees + "regles.peau")));
        dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
        ASSERT_EQ(dicoPartie.nomDico, MOZALIK_DICO_DEFAUT);
        fenetre.messages.clear();
    }
    void TearDown() override { detruireGlobales(); }
};

// Each set: the positions' file, its results' file and how its positions are drawn.
struct JeuFige {
    const char* nom;
    size_t nombre;
    Tirage tirage;
};

TEST_F(ResultatsFiges, lesMeilleursCoupsEtLeursEgalitesRestentCeuxQuiOntEteFiges) {
    const bool figer = std::getenv("MOZALIK_FIGER") != nullptr;
    const JeuFige jeux[] = {{"positions", 200, {std::mt19937(5), 14, false}},
                            {"positionstardives", 150, {std::mt19937(7), 40, true}}};
    for (const JeuFige& jeu : jeux) {
        SCOPED_TRACE(jeu.nom);
        const std::string fichierPositions = dossierDonnees + jeu.nom + ".txt";
        std::string texte = lireOctets(fichierPositions);
        if (figer && texte.empty()) {
            for (const Position& p : partiesJouees(jeu.tirage, jeu.nombre))
                texte += ecrirePosition(p);
            ecrireOctets(fichierPositions, texte);
        }
        std::vector<Position> positions;
        std::string erreur;
        ASSERT_TRUE(lirePositions(texte, positions, erreur)) << erreur;
        ASSERT_GE(positions.size(), jeu.nombre);

        const std::string fichierAttendus = dossierDonnees + jeu.nom + ".attendu";
        // The letters before an anchor listed once a search, then walked at each anchor.
        for (size_t capacite : {dicoPartie.capacitePartiesGauches, size_t{0}}) {
            SCOPED_TRACE(capacite);
            const size_t capaciteNormale = dicoPartie.capacitePartiesGauches;
            dicoPartie.capacitePartiesGauches = capacite;
            std::string obtenus;
            for (const Position& p : positions) {
                ASSERT_TRUE(installerPosition(p)) << p.ligne;
                chercherPosition();
                obtenus += resultat() + "\n";
            }
            dicoPartie.capacitePartiesGauches = capaciteNormale;
            if (figer)
                ecrireOctets(fichierAttendus, obtenus);
            const std::vector<std::string> attendus = lignes(lireOctets(fichierAttendus));
            const std::vector<std::string> trouves = lignes(obtenus);
            ASSERT_EQ(trouves.size(), attendus.size());
            for (size_t i = 0; i < trouves.size(); ++i)
                EXPECT_EQ(trouves[i], attendus[i]) << "position de la ligne " << positions[i].ligne;
        }
    }
    EXPECT_TRUE(fenetre.messages.empty());
}

} // namespace
