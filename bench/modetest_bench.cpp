// A whole test-mode game on the default skin's rules and the default word list, the window
// interface a no-op: from the reset to the end of the game, best scores written included. Each
// iteration plays another seed; the counter gives the moves a game.

#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/modetest.h"
#include "engine/reglages.h"
#include "engine/reglespeau.h"
#include "platform/fichierini.h"
#include "platform/horloge.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

namespace {

std::filesystem::path dossier;

void effacerDossier() {
    std::error_code erreur;
    std::filesystem::remove_all(dossier, erreur);
}

// The rules and the list loaded once; the best-score file in a folder of the benchmark's own.
void preparer() {
    static const bool pret = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "mozalik-XXXXXX").string();
        if (!mkdtemp(modele.data()))
            std::abort();
        dossier = modele;
        std::atexit(effacerDossier);
        initGlobales();
        if (!lireReglesPeau(FichierIni(MOZALIK_BUILD_DIR "/data/mozalik640_480.peau")))
            std::abort();
        dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
        if (dicoPartie.nomDico != MOZALIK_DICO_DEFAUT)
            std::abort();
        cheminSauvegarde = dossier.string() + "/";
        partie.fichierRecords = "pb.bst";
        return true;
    }();
    (void)pret;
}

void partieEnModeTest(benchmark::State& etat) {
    preparer();
    std::time_t graine = 0;
    std::size_t coups = 0;
    for (auto _ : etat) {
        ++graine;
        fixerHorloge([graine] { return graine; });
        initHasard();
        modeTest();
        coups += historique.size() - 1;
    }
    fixerHorloge({});
    etat.counters["coups_par_partie"] =
        static_cast<double>(coups) / static_cast<double>(etat.iterations());
}
BENCHMARK(partieEnModeTest)->Unit(benchmark::kMillisecond);

} // namespace
