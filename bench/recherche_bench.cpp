// The search of a person's turn, at full strength, on the mid-game positions of the frozen
// results (tests/data/positions.txt) with the default word list: racks of 7 letters without a
// blank, and racks with two blanks. Each iteration searches the next position of its group;
// the counters give the median and the slowest search, and how much the peak memory grew
// while searching.

#include "bench/positions.h"
#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/reglespeau.h"
#include "platform/lecture.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>

namespace {

// Peak resident memory of the process, in KiB.
long memoireMaximale() {
    std::ifstream statut("/proc/self/status");
    for (std::string ligne; std::getline(statut, ligne);)
        if (ligne.starts_with("VmHWM:"))
            return std::stol(ligne.substr(6));
    return 0;
}

int lettresPosees(const Position& p) {
    int n = 0;
    for (const auto& rangee : p.plateau)
        n += static_cast<int>(
            std::count_if(std::begin(rangee), std::end(rangee), [](uint8_t c) { return c != 0; }));
    return n;
}

// The rules and the list loaded once; the positions of the frozen results.
const std::vector<Position>& positions() {
    static const std::vector<Position> toutes = [] {
        initGlobales();
        if (!lireReglesPeau(FichierIni(MOZALIK_SOURCE_DIR "/tests/data/regles.peau")))
            std::abort();
        dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
        std::string texte;
        std::vector<Position> lues;
        std::string erreur;
        if (dicoPartie.nomDico != MOZALIK_DICO_DEFAUT ||
            lireFichier(MOZALIK_SOURCE_DIR "/tests/data/positions.txt", texte) != Lecture::lu ||
            !lirePositions(texte, lues, erreur))
            std::abort();
        for (Position& p : lues)
            p.niveau = niveauExcellent;
        return lues;
    }();
    return toutes;
}

void chercher(benchmark::State& etat, const std::function<bool(const std::string&)>& reglette) {
    std::vector<const Position*> groupe;
    for (const Position& p : positions()) {
        const int posees = lettresPosees(p);
        if (posees >= 15 && posees <= 60 && reglette(p.reglette))
            groupe.push_back(&p);
    }
    if (groupe.empty()) {
        etat.SkipWithError("aucune position");
        return;
    }
    const long memoireAvant = memoireMaximale();
    std::vector<double> durees;
    size_t i = 0;
    for (auto _ : etat) {
        installerPosition(*groupe[i++ % groupe.size()]);
        const auto debut = std::chrono::steady_clock::now();
        chercherPosition();
        durees.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
                .count());
    }
    std::sort(durees.begin(), durees.end());
    etat.counters["positions"] = static_cast<double>(groupe.size());
    etat.counters["mediane_ms"] = durees[durees.size() / 2];
    etat.counters["max_ms"] = durees.back();
    etat.counters["memoire_Kio"] = static_cast<double>(memoireMaximale() - memoireAvant);
}

void septLettresSansBlanc(benchmark::State& etat) {
    chercher(etat, [](const std::string& r) {
        return r.size() == 7 && r.find('?') == std::string::npos;
    });
}
BENCHMARK(septLettresSansBlanc)->Unit(benchmark::kMillisecond);

void deuxBlancs(benchmark::State& etat) {
    chercher(etat, [](const std::string& r) { return std::count(r.begin(), r.end(), '?') == 2; });
}
BENCHMARK(deuxBlancs)->Unit(benchmark::kMillisecond);

} // namespace
