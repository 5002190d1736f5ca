// The generator against a plain enumeration of every placement, written from the rules of the
// game: on seeded random boards, racks and rules, both must agree on the best score and on the
// moves that reach it.

#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/saisiedp.h"
#include "listesdetest.h"
#include "plateaudetest.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <random>
#include <set>

namespace {

struct Regle {
    int dimension;
    Case depart;
    int nbLettres;
    int valBonus;
    int niveau;
};

// Every move from the rules: a word of the list (two letters or more) on consecutive squares of a
// row or a column, with empty squares (or the edge) before and after it, matching the board's
// letters, laying at least one tile; rack letters go in word order, a blank only where the rack
// lacks the letter. On an empty start square only the first move counts: across the start row,
// covering the start square, at most 6 tiles before it; otherwise a tile must touch a board letter.
// Each tile with board letters across it makes a word that must be in the list and scores.
class Enumeration {
public:
    Enumeration(const std::set<std::string>& mots, const Regle& regle, const uint8_t* reglette)
        : mots_(mots), regle_(regle) {
        std::copy_n(reglette, nbIndices, reglette_);
    }

    std::multiset<std::string> meilleurs(int& meilleur) const {
        std::vector<std::pair<int, std::string>> coups;
        const bool premier = !lettre(regle_.depart.ligne, regle_.depart.colonne);
        for (bool horizontal : {true, false}) {
            if (premier && !horizontal)
                continue;
            for (int l = 1; l <= regle_.dimension; ++l)
                for (int s = 1; s <= regle_.dimension; ++s)
                    for (const std::string& mot : mots_)
                        essayer(horizontal, l, s, mot, premier, coups);
        }
        meilleur = scoreAucun;
        for (const auto& [score, texte] : coups)
            meilleur = std::max(meilleur, score);
        std::multiset<std::string> resultat;
        for (const auto& [score, texte] : coups)
            if (score == meilleur)
                resultat.insert(texte);
        return resultat;
    }

private:
    uint8_t lettre(int r, int c) const {
        if (r < 1 || c < 1 || r > regle_.dimension || c > regle_.dimension)
            return 0;
        return dicoPartie.plateauH[r][c];
    }
    static int valeur(uint8_t l) {
        return std::islower(l) ? partie.valeurs[indiceJoker] : partie.valeurs[l & 31];
    }

    void essayer(bool horizontal, int l, int s, const std::string& mot, bool premier,
                 std::vector<std::pair<int, std::string>>& coups) const {
        const int n = static_cast<int>(mot.size());
        auto carre = [&](int i) { return horizontal ? lettre(l, s + i) : lettre(s + i, l); };
        auto rc = [&](int i) { return horizontal ? std::pair{l, s + i} : std::pair{s + i, l}; };
        if (n < 2 || s + n - 1 > regle_.dimension || carre(-1) || carre(n))
            return;
        if (premier && (l != regle_.depart.ligne || regle_.depart.colonne < s ||
                        regle_.depart.colonne > s + n - 1 || regle_.depart.colonne - s > 6))
            return;
        uint8_t reste[nbIndices];
        std::copy_n(reglette_, nbIndices, reste);
        long principal = 0, croise = 0, facteur = 1;
        int tuiles = 0;
        bool touche = false;
        std::string texte;
        for (int i = 0; i < n; ++i) {
            const uint8_t b = carre(i);
            if (b) {
                if ((b & 31) != (mot[i] & 31))
                    return;
                principal += valeur(b);
                texte += static_cast<char>(b);
                continue;
            }
            const int k = mot[i] & 31;
            bool blanc = false;
            if (reste[k] > 0) {
                --reste[k];
            } else if (reste[indiceJoker] > 0) {
                --reste[indiceJoker];
                blanc = true;
            } else {
                return;
            }
            const char posee = blanc ? static_cast<char>(std::tolower(mot[i])) : mot[i];
            texte += posee;
            const auto [r, c] = rc(i);
            touche = touche || lettre(r - 1, c) || lettre(r + 1, c) || lettre(r, c - 1) ||
                     lettre(r, c + 1);
            const long v = valeur(static_cast<uint8_t>(posee)) * partie.multLettre[r][c];
            // The word across: board letters before and after the tile.
            std::string avant, apres;
            long somme = 0;
            for (int d = 1;; ++d) {
                const uint8_t x = horizontal ? lettre(r - d, c) : lettre(r, c - d);
                if (!x)
                    break;
                avant.insert(avant.begin(), static_cast<char>(std::toupper(x)));
                somme += valeur(x);
            }
            for (int d = 1;; ++d) {
                const uint8_t x = horizontal ? lettre(r + d, c) : lettre(r, c + d);
                if (!x)
                    break;
                apres += static_cast<char>(std::toupper(x));
                somme += valeur(x);
            }
            if (!avant.empty() || !apres.empty()) {
                if (!mots_.count(avant + mot[i] + apres))
                    return;
                croise += partie.multMot[r][c] * (somme + v);
            }
            principal += v;
            facteur *= partie.multMot[r][c];
            ++tuiles;
        }
        if (tuiles == 0 || (!premier && !touche))
            return;
        const int longueurMax = regle_.niveau < 3 ? 5 : regle_.niveau < 5 ? 7 : 15;
        if (n > longueurMax)
            return;
        long total = croise + principal * facteur;
        if (tuiles == regle_.nbLettres)
            total += regle_.valBonus;
        const std::string position = textePosition(horizontal, l, s);
        // Stored as a 16-bit number, as the game stores every score.
        const auto score = static_cast<int16_t>(total);
        coups.emplace_back(score, position + " " + texte + " " + std::to_string(score));
    }

    const std::set<std::string>& mots_;
    Regle regle_;
    uint8_t reglette_[nbIndices];
};

class ForceBrute : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
    std::mt19937 hasard{20240611};

    int tirer(int min, int max) { return std::uniform_int_distribution<int>(min, max)(hasard); }
    char lettreAuHasard() { return static_cast<char>('A' + tirer(0, 5)); }

    // Words of 2 to 6 letters over A..F, and a few of one letter, which never make a move.
    std::set<std::string> listeAuHasard() {
        std::set<std::string> mots{"A", "E"};
        while (mots.size() < 90) {
            std::string mot;
            for (int i = tirer(2, 6); i > 0; --i)
                mot += lettreAuHasard();
            mots.insert(mot);
        }
        return mots;
    }

    void TearDown() override { detruireGlobales(); }
};

TEST_F(ForceBrute, leGenerateurTrouveLesMemesMeilleursCoupsQuUneEnumeration) {
    const std::set<std::string> mots = listeAuHasard();
    std::string texte;
    for (const std::string& mot : mots) {
        for (char c : mot)
            texte += static_cast<char>(std::tolower(c));
        texte += '\n';
    }
    compilerListe(texte, "mozalikf.dat");
    initGlobales();
    ASSERT_EQ(dicoPartie.nomDico, "mozalikf.dat");

    const size_t capaciteNormale = dicoPartie.capacitePartiesGauches;
    int trouves = 0;
    for (int essai = 0; essai < 400; ++essai) {
        SCOPED_TRACE(essai);
        Regle regle{tirer(5, 15), {}, tirer(2, 8), tirer(0, 60), 2 * tirer(0, 3)};
        reglesSimples(regle.dimension);
        for (int r = 1; r <= regle.dimension; ++r) {
            for (int c = 1; c <= regle.dimension; ++c) {
                partie.multLettre[r][c] = static_cast<int16_t>(std::max(1, tirer(-3, 3)));
                partie.multMot[r][c] = static_cast<int16_t>(std::max(1, tirer(-5, 3)));
            }
        }
        for (int i = 1; i <= 26; ++i)
            partie.valeurs[i] = static_cast<int16_t>(tirer(0, 10));
        partie.valeurs[indiceJoker] = static_cast<int16_t>(tirer(0, 3));
        partie.nbLettres = static_cast<int16_t>(regle.nbLettres);
        partie.valBonus = static_cast<int16_t>(regle.valBonus);
        partie.joueurs.niveaux[0] = static_cast<int16_t>(regle.niveau);

        // A board of scattered words and letters, some of them blanks; one board in five is
        // empty, for the first move.
        dicoPartie.viderPlateaux();
        const bool vide = tirer(0, 4) == 0;
        const int nbMots = vide ? 0 : tirer(1, 5);
        for (int m = 0; m < nbMots; ++m) {
            auto mot = std::next(mots.begin(), tirer(0, static_cast<int>(mots.size()) - 1));
            const bool horizontal = tirer(0, 1) == 0;
            int r = tirer(1, regle.dimension), c = tirer(1, regle.dimension);
            for (char x : *mot) {
                if (r > regle.dimension || c > regle.dimension)
                    break;
                poserLettre(dicoPartie, r, c,
                            tirer(0, 9) == 0 ? static_cast<char>(std::tolower(x)) : x);
                (horizontal ? c : r) += 1;
            }
        }
        regle.depart = {static_cast<int16_t>(tirer(1, regle.dimension)),
                        static_cast<int16_t>(tirer(1, regle.dimension))};
        if (!vide) {
            // The start square is covered, as after the first move.
            for (int r = 1; r <= regle.dimension; ++r)
                for (int c = 1; c <= regle.dimension; ++c)
                    if (dicoPartie.plateauH[r][c])
                        regle.depart = {static_cast<int16_t>(c), static_cast<int16_t>(r)};
        }
        partie.caseDepart = regle.depart;

        // The letters before an anchor listed once, or walked at each anchor when there are
        // more of them than the list holds, from the start or part way.
        const size_t capacites[] = {capaciteNormale, 0, 5};
        dicoPartie.capacitePartiesGauches = capacites[essai % 3];
        std::string reglette;
        for (int i = tirer(1, 7); i > 0; --i)
            reglette += tirer(0, 6) == 0 ? '?' : lettreAuHasard();
        chercherCoups(reglette);
        uint8_t comptes[nbIndices];
        remplirReglette(comptes, reglette);

        int meilleur = 0;
        const std::multiset<std::string> attendus =
            Enumeration(mots, regle, comptes).meilleurs(meilleur);
        const std::vector<std::string> coups = coupsTrouves();
        EXPECT_EQ(goodMove.meilleurScore, meilleur) << reglette;
        EXPECT_EQ(std::multiset<std::string>(coups.begin(), coups.end()), attendus) << reglette;
        EXPECT_TRUE(std::equal(comptes, comptes + nbIndices, partie.regletteRecherche));
        if (!coups.empty()) {
            ++trouves;
            EXPECT_EQ(partie.nbEgalites + 1, static_cast<int>(coups.size()));
            EXPECT_EQ(solutions[0].lsens, goodMove.textePosition);
        }
        if (HasFailure())
            break;
    }
    EXPECT_GT(trouves, 300); // the boards let most racks play
}

} // namespace
