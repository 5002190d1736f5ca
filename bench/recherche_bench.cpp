// The search of a person's turn, at full strength, on the positions of the frozen results with
// the default word list: in the middle of a game (tests/data/positions.txt, 15 to 60 tiles on
// the board) racks of 7 letters without a blank, with one (the racks without a blank, their last
// letter made a blank, and the racks drawn with one) and with two; late in a game
// (tests/data/positionstardives.txt, 60 tiles or more) the racks without a blank. Each iteration
// searches the next position of its group, its cross tables made as a game keeps them; the
// counters give the median and the slowest search, the median of a computation of the cross
// tables anew (which a search on a board changed by other means makes first), and how much the
// peak memory grew while searching.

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
#include <string_view>
#include <vector>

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

size_t blancs(const std::string& reglette) {
    return static_cast<size_t>(std::count(reglette.begin(), reglette.end(), '?'));
}

// The rules and the list loaded once; the positions of a file of the frozen results.
std::vector<Position> lire(const char* nom) {
    std::string texte;
    std::vector<Position> lues;
    std::string erreur;
    if (lireFichier(std::string(MOZALIK_SOURCE_DIR "/tests/data/") + nom, texte) != Lecture::lu ||
        !lirePositions(texte, lues, erreur))
        std::abort();
    for (Position& p : lues)
        p.niveau = niveauExcellent;
    return lues;
}

const std::vector<Position>& positions(const char* nom) {
    static const bool pret = [] {
        initGlobales();
        if (!lireReglesPeau(FichierIni(MOZALIK_SOURCE_DIR "/tests/data/regles.peau")))
            std::abort();
        dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
        return dicoPartie.nomDico == MOZALIK_DICO_DEFAUT;
    }();
    if (!pret)
        std::abort();
    static const std::vector<Position> milieu = lire("positions.txt");
    static const std::vector<Position> fin = lire("positionstardives.txt");
    return std::string_view(nom) == "positions.txt" ? milieu : fin;
}

// The positions of the middle of a game with racks of 7 letters, as the rack filter makes them
// (an empty rack leaves the position out).
std::vector<Position> milieuDePartie(const std::function<std::string(const std::string&)>& rack) {
    std::vector<Position> groupe;
    for (const Position& p : positions("positions.txt")) {
        const int posees = lettresPosees(p);
        if (posees < 15 || posees > 60 || p.reglette.size() != 7)
            continue;
        Position q = p;
        q.reglette = rack(p.reglette);
        if (!q.reglette.empty())
            groupe.push_back(q);
    }
    return groupe;
}

void chercher(benchmark::State& etat, const std::vector<Position>& groupe) {
    if (groupe.empty()) {
        etat.SkipWithError("aucune position");
        return;
    }
    const long memoireAvant = memoireMaximale();
    std::vector<double> durees, tables;
    const auto depuis = [](std::chrono::steady_clock::time_point debut) {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut)
            .count();
    };
    size_t i = 0;
    for (auto _ : etat) {
        installerPosition(groupe[i++ % groupe.size()]);
        etat.PauseTiming();
        const auto avantTables = std::chrono::steady_clock::now();
        dicoPartie.calculerTousControles();
        tables.push_back(depuis(avantTables));
        etat.ResumeTiming();
        const auto debut = std::chrono::steady_clock::now();
        chercherPosition();
        durees.push_back(depuis(debut));
    }
    std::sort(durees.begin(), durees.end());
    std::sort(tables.begin(), tables.end());
    etat.counters["tables_ms"] = tables[tables.size() / 2];
    etat.counters["positions"] = static_cast<double>(groupe.size());
    etat.counters["mediane_ms"] = durees[durees.size() / 2];
    etat.counters["max_ms"] = durees.back();
    etat.counters["memoire_Kio"] = static_cast<double>(memoireMaximale() - memoireAvant);
}

void septLettresSansBlanc(benchmark::State& etat) {
    chercher(etat, milieuDePartie([](const std::string& r) { return blancs(r) == 0 ? r : ""; }));
}
BENCHMARK(septLettresSansBlanc)->Unit(benchmark::kMillisecond);

void unBlanc(benchmark::State& etat) {
    chercher(etat, milieuDePartie([](const std::string& r) {
                 return blancs(r) == 0 ? r.substr(0, 6) + "?" : blancs(r) == 1 ? r : "";
             }));
}
BENCHMARK(unBlanc)->Unit(benchmark::kMillisecond);

void deuxBlancs(benchmark::State& etat) {
    chercher(etat, milieuDePartie([](const std::string& r) { return blancs(r) == 2 ? r : ""; }));
}
BENCHMARK(deuxBlancs)->Unit(benchmark::kMillisecond);

void finDePartieSansBlanc(benchmark::State& etat) {
    std::vector<Position> groupe;
    for (const Position& p : positions("positionstardives.txt"))
        if (lettresPosees(p) >= 60 && blancs(p.reglette) == 0)
            groupe.push_back(p);
    chercher(etat, groupe);
}
BENCHMARK(finDePartieSansBlanc)->Unit(benchmark::kMillisecond);

} // namespace
