// Compiling and loading the default word list.

#include "engine/compresseur.h"
#include "engine/dicopartie.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::filesystem::path dossier;

void effacerDossier() {
    std::error_code erreur;
    std::filesystem::remove_all(dossier, erreur);
}

// A folder of its own for the files the benchmarks write; the text of the default list,
// exported from the compiled file.
const std::string& listeDefaut() {
    static const std::string texte = [] {
        std::string modele = (std::filesystem::temp_directory_path() / "mozalik-XXXXXX").string();
        if (!mkdtemp(modele.data()))
            std::abort();
        dossier = modele;
        std::atexit(effacerDossier);
        std::filesystem::current_path(dossier);
        DicoPartie dico;
        dico.chargerDico(MOZALIK_DICO_DEFAUT);
        if (!dico.exporterDico(""))
            std::abort();
        std::ostringstream contenu;
        contenu << std::ifstream("dico.txt").rdbuf();
        return contenu.str();
    }();
    return texte;
}

void compilerListeDefaut(benchmark::State& etat) {
    const std::string& texte = listeDefaut();
    for (auto _ : etat) {
        Compresseur compresseur;
        if (!compresserTexte(compresseur, "mots.txt", texte, "fic_compress.dat"))
            etat.SkipWithError("compilation refusée");
    }
    etat.SetBytesProcessed(static_cast<int64_t>(etat.iterations() * texte.size()));
}
BENCHMARK(compilerListeDefaut)->Unit(benchmark::kMillisecond);

void chargerListeDefaut(benchmark::State& etat) {
    DicoPartie dico;
    for (auto _ : etat) {
        dico.nommerDico(""); // otherwise the same name is not read again
        dico.chargerDico(MOZALIK_DICO_DEFAUT);
        benchmark::DoNotOptimize(dico.racine);
    }
}
BENCHMARK(chargerListeDefaut)->Unit(benchmark::kMillisecond);

} // namespace
