// Skins, loaded by the main window's skin loader from a start folder that holds the window
// tests' small skin as its default skin. Whatever the skin says, a skin is in use
// afterwards (the one asked for or the default one), and no file of the start folder changes;
// only the settings store may take the last skin's name.
//
// The start folder and the window are made once for the run; each input loads its skin as the
// first one of a start-up.

#include "cible.h"
#include "dossierdepart.h"

#include "engine/globales.h"
#include "mainwindow/chargementpeau.h"
#include "mainwindow/fenetretest.h"
#include "mainwindow/peautest.h"

#include <QApplication>

#include <dirent.h>
#include <filesystem>
#include <map>
#include <memory>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// Adds the regular files under dossier (ending with '/') with their sizes, the settings and
// the player's data of the start folder left out. Read straight from the system: it runs after
// every input.
void inventorier(const std::string& dossier, bool depart, std::map<std::string, off_t>& fichiers) {
    DIR* flux = ::opendir(dossier.c_str());
    if (!flux)
        return;
    while (const dirent* entree = ::readdir(flux)) {
        const std::string nom = entree->d_name;
        if (nom == "." || nom == ".." || (depart && (nom == "config" || nom == "donnees")))
            continue;
        struct stat etat;
        if (::fstatat(::dirfd(flux), entree->d_name, &etat, 0) != 0)
            continue;
        if (S_ISDIR(etat.st_mode) && entree->d_type == DT_DIR)
            inventorier(dossier + nom + "/", false, fichiers);
        else if (S_ISREG(etat.st_mode))
            fichiers[dossier + nom] = etat.st_size;
    }
    ::closedir(flux);
}

std::map<std::string, off_t> inventaire(const std::string& dossier) {
    std::map<std::string, off_t> fichiers;
    inventorier(dossier, true, fichiers);
    return fichiers;
}

// The start folder with its default skin and word list, and what it holds besides the input.
struct Depart {
    Depart() {
        preparerDossierDepart(dossier.chemin());
        ecrireOctets(entree, "");
        fichiers = inventaire(dossier.chemin());
    }
    DossierTemporaire dossier;
    const std::string entree = dossier.chemin("entree.peau");
    std::map<std::string, off_t> fichiers;
    VariableEnvironnement configuration{"XDG_CONFIG_HOME", dossier.chemin("config")};
    VariableEnvironnement donnees{"XDG_DATA_HOME", dossier.chemin("donnees")};
};

const Depart& depart() {
    static const Depart d;
    return d;
}

// The window of the run, built once in the start folder with fresh globals (building one is
// a fifth of an input's time). Each input starts with no skin in use, as at start-up, and with
// no settings nor player's data.
FenetreDeTest& fenetre() {
    static FenetreDeTest* const f = [] {
        const RepertoireCourant ici(depart().dossier.chemin());
        initGlobales();
        remettreAZeroPeau();
        return new FenetreDeTest; // kept until the process ends, like the application
    }();
    return *f;
}

class Banc {
public:
    Banc() {
        for (const char* nom : {"config", "donnees"})
            fs::remove_all(depart().dossier.chemin(nom));
        remettreAZeroPeau();
        fenetre().peauEnService = false;
        fenetre().messages.clear();
    }

private:
    RepertoireCourant ici_{depart().dossier.chemin()};
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Kept until the process ends: Qt's own objects go before the static ones would.
    static QApplication* const application = new QApplication(*argc, *argv);
    (void)application;
    fenetre();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const Banc banc;
    const std::string octets = octetsEntree(donnees, taille);
    ecrireOctets(depart().entree, octets);
    exiger(chargerPeau(&fenetre(), "entree.peau", false), "une peau est en service");
    auto fichiers = inventaire(depart().dossier.chemin());
    fichiers[depart().entree] = 0; // the input's own size
    exiger(fichiers == depart().fichiers, "les fichiers du dossier de départ restent");
    exiger(lireOctets(depart().entree) == octets, "la peau reste telle quelle");
    return 0;
}
