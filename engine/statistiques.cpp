/*
 * Builds the figures in one pass over the history and one over the board squares. Both passes add
 * to the same fresh Statistiques, relying on its default values, but touch different fields, so
 * their order is free.
 */
#include "engine/statistiques.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"

#include <algorithm>
#include <optional>

namespace {

// A square with letter multiplier 2 and word multiplier 3 counts as lettreDouble only.
std::optional<ClasseCase> classe(int16_t lettre, int16_t mot) {
    if (lettre == 1 && mot == 1)
        return ClasseCase::normale;
    if (lettre == 2)
        return ClasseCase::lettreDouble;
    if (lettre == 3)
        return ClasseCase::lettreTriple;
    if (mot == 2)
        return ClasseCase::motDouble;
    if (mot == 3)
        return ClasseCase::motTriple;
    return std::nullopt; // the border, whose multipliers are 0
}

void compterCoups(Statistiques& s) {
    float somme = 0;
    for (const c_historique& e : historique) {
        if (e.Type != typeCoup || e.Pts < 1)
            continue;
        // Moves of 12 and 30 points give best 30, worst 12, average 21; without a counted move the
        // worst stays 3000.
        s.meilleur = std::max(s.meilleur, e.Pts);
        s.pire = std::min(s.pire, e.Pts);
        somme += e.Pts;
        ++s.tuiles[0];
        if (e.nbPlaces >= 1 && e.nbPlaces <= maxLettres)
            ++s.tuiles[e.nbPlaces];
        const std::size_t longueur = nbCaracteres(texteChamp(e.MotVlx));
        // Entry 0 rises only for a length in range, so it can be lower than tuiles[0].
        if (longueur >= 2 && longueur <= maxLettres) {
            ++s.mots[0];
            ++s.mots[longueur];
        }
    }
    // No counted move would make the average 0 / 0.
    if (s.tuiles[0] > 0)
        s.moyenne = somme / static_cast<float>(s.tuiles[0]);
}

void compterCases(Statistiques& s) {
    const int n = std::clamp<int>(partie.dimension, 0, taillePlateau - 1);
    for (int r = 0; r <= n; ++r)
        for (int c = 0; c <= n; ++c) {
            const std::optional<ClasseCase> k =
                classe(partie.multLettre[r][c], partie.multMot[r][c]);
            if (!k)
                continue;
            CasesClasse& cases = s.classes[static_cast<int>(*k)];
            ++cases.total;
            if (dicoPartie.plateauH[r][c] != 0)
                ++cases.occupees;
        }
}

} // namespace

int16_t Statistiques::toutesSesLettres() const {
    // The lower bound matters: entry 0 holds the count of all counted moves, not of full racks.
    const int n = partie.nbLettres;
    return n >= 1 && n <= maxLettres ? tuiles[n] : 0;
}

Statistiques calculerStatistiques() {
    Statistiques s;
    compterCoups(s);
    compterCases(s);
    return s;
}
