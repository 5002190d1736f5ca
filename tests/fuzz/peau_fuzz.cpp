// Skins, read by every reader in the skin loader's order from a copy of the program's data
// folder (the default skin's images, archive and window outline): whatever the skin says, no
// file there changes, and a skin refused before anything changes leaves the game as it was.

#include "cible.h"

#include "mainwindow/peautest.h"
#include "support/etatdujeu.h"
#include "support/ihmfactice.h"

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// The data folder's files with their sizes.
std::map<std::string, uintmax_t> inventaire(const std::string& dossier) {
    std::map<std::string, uintmax_t> fichiers;
    for (const auto& f : fs::recursive_directory_iterator(dossier))
        if (f.is_regular_file())
            fichiers[f.path().string()] = f.file_size();
    return fichiers;
}

// The copy of the data folder, made at first use (the word list left out).
const std::string& donnees() {
    static const std::string dossier = [] {
        const std::string copie = dossierCible().chemin("donnees/");
        fs::copy(dossierDonnees(), copie, fs::copy_options::recursive);
        fs::remove(copie + "mozalikf.dat");
        return copie;
    }();
    return dossier;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donneesEntree, size_t taille) {
    static const auto avant = inventaire(donnees());
    const std::string chemin = dossierCible().chemin("entree.peau");
    ecrireOctets(chemin, octetsEntree(donneesEntree, taille));
    DansDossier ici(donnees());
    IhmFactice fenetre;
    remettreAZeroPeau();
    const EtatDuJeu etat = etatDuJeu("");
    const PeauLue lue = lirePeauEntiere(chemin);
    if (!lue.acceptee) {
        EtatDuJeu apres = etatDuJeu("");
        apres.langue = etat.langue; // read before the checks, as the loader reads it
        exigerMemeEtat(etat, apres, "une peau refusée ne change rien");
    }
    remettreAZeroPeau(); // closes the archive and deletes what was extracted
    exiger(inventaire(donnees()) == avant, "les fichiers de la peau restent");
    return 0;
}
