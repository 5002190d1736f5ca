// Skins, loaded by the main window's skin loader from a start folder that holds the window
// tests' small skin as its default skin. Whatever the skin says, a skin is in use
// afterwards (the one asked for or the default one), and no file of the start folder changes;
// only the settings store may take the last skin's name.

#include "cible.h"
#include "dossierdepart.h"

#include "mainwindow/fenetretest.h"

#include <QApplication>

#include <filesystem>
#include <map>
#include <memory>

namespace fs = std::filesystem;

namespace {

// The window tests' fixture, used outside a test.
class BancFenetre : public AvecFenetre {
public:
    void TestBody() override {}
    using AvecFenetre::dossier;
    using AvecFenetre::fenetre;
};

// The start folder's files with their sizes, the settings and the player's data left out.
std::map<std::string, uintmax_t> inventaire(const std::string& dossier) {
    std::map<std::string, uintmax_t> fichiers;
    for (auto f = fs::recursive_directory_iterator(dossier); f != fs::end(f); ++f) {
        const std::string nom = f->path().filename().string();
        if (f.depth() == 0 && (nom == "config" || nom == "donnees")) {
            f.disable_recursion_pending();
            continue;
        }
        if (f->is_regular_file())
            fichiers[f->path().string()] = f->file_size();
    }
    return fichiers;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Kept until the process ends: Qt's own objects go before the static ones would.
    static QApplication* const application = new QApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    BancFenetre b;
    preparerDossierDepart(b.dossier.chemin());
    ecrireOctets(b.dossier.chemin("entree.peau"), octetsEntree(donnees, taille));
    const auto avant = inventaire(b.dossier.chemin());
    exiger(b.fenetre->chargerPeau("entree.peau", false), "une peau est en service");
    exiger(inventaire(b.dossier.chemin()) == avant, "les fichiers du dossier de départ restent");
    return 0;
}
