// The search's results on the default word list, frozen: for each position of
// tests/data/positions.txt (moves of seeded games played by the search itself) the best move
// and every move tied with it, in the order found, as tests/data/positions.attendu holds them.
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
// refilled from a shuffled bag. Some strengths are capped; a few mid-game racks get two blanks.
std::vector<Position> partiesAuHasard(size_t nombre) {
    std::mt19937 hasard(5);
    std::vector<Position> positions;
    while (positions.size() < nombre) {
        dicoPartie.viderPlateaux();
        std::string sac;
        for (int i = 1; i < nbIndices; ++i)
            sac.append(static_cast<size_t>(partie.distribution[i]), lettreDIndice(i));
        std::shuffle(sac.begin(), sac.end(), hasard);
        std::string reglette;
        for (int tour = 0; tour < 14 && positions.size() < nombre; ++tour) {
            const size_t pioche = std::min(sac.size(), 7 - reglette.size());
            reglette += sac.substr(sac.size() - pioche);
            sac.resize(sac.size() - pioche);
            Position p;
            for (int r = 0; r < cotePosition; ++r)
                for (int c = 0; c < cotePosition; ++c)
                    p.plateau[r][c] = dicoPartie.plateauH[r + 1][c + 1];
            static constexpr int16_t niveaux[] = {6, 6, 6, 6, 6, 4, 2, 0};
            p.niveau = niveaux[hasard() % 8];
            p.reglette = reglette;
            if (tour >= 4 && tour <= 8 && reglette.size() == 7 && hasard() % 3 == 0) {
                Position deuxBlancs = p;
                deuxBlancs.reglette.replace(5, 2, "??");
                positions.push_back(deuxBlancs);
            }
            positions.push_back(p);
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

TEST_F(ResultatsFiges, lesMeilleursCoupsEtLeursEgalitesRestentCeuxQuiOntEteFiges) {
    const bool figer = std::getenv("MOZALIK_FIGER") != nullptr;
    const std::string fichierPositions = dossierDonnees + "positions.txt";
    std::string texte = lireOctets(fichierPositions);
    if (figer && texte.empty()) {
        for (const Position& p : partiesAuHasard(200))
            texte += ecrirePosition(p);
        ecrireOctets(fichierPositions, texte);
    }
    std::vector<Position> positions;
    std::string erreur;
    ASSERT_TRUE(lirePositions(texte, positions, erreur)) << erreur;
    ASSERT_GE(positions.size(), 200u);

    const std::string fichierAttendus = dossierDonnees + "positions.attendu";
    // The letters before an anchor listed once a search, then walked at each anchor.
    for (size_t capacite : {dicoPartie.capacitePartiesGauches, size_t{0}}) {
        SCOPED_TRACE(capacite);
        dicoPartie.capacitePartiesGauches = capacite;
        std::string obtenus;
        for (const Position& p : positions) {
            ASSERT_TRUE(installerPosition(p)) << p.ligne;
            chercherPosition();
            obtenus += resultat() + "\n";
        }
        if (figer)
            ecrireOctets(fichierAttendus, obtenus);
        const std::vector<std::string> attendus = lignes(lireOctets(fichierAttendus));
        const std::vector<std::string> trouves = lignes(obtenus);
        ASSERT_EQ(trouves.size(), attendus.size());
        for (size_t i = 0; i < trouves.size(); ++i)
            EXPECT_EQ(trouves[i], attendus[i]) << "position de la ligne " << positions[i].ligne;
    }
    EXPECT_TRUE(fenetre.messages.empty());
}

} // namespace
