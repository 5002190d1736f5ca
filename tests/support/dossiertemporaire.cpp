/*
 * Gives a test an empty working directory, so that relative names passed to ecrireFichier and
 * lireFichier land there.
 */
#include "support/dossiertemporaire.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

DossierTemporaire::DossierTemporaire() : precedent(std::filesystem::current_path()) {
    // mkdtemp overwrites the six X in this buffer, so modele afterwards holds the real folder
    // name.
    std::string modele = (std::filesystem::temp_directory_path() / "mozalik-XXXXXX").string();
    if (!mkdtemp(modele.data()))
        throw std::runtime_error("mkdtemp");
    dossier = modele;
    std::filesystem::current_path(dossier);
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code erreur;
    // Leaves the folder before removing it; the error_code overloads report failure without
    // throwing from the destructor.
    std::filesystem::current_path(precedent, erreur);
    std::filesystem::remove_all(dossier, erreur);
}

void ecrireFichier(const std::string& nom, const std::string& octets) {
    std::ofstream(nom, std::ios::binary) << octets;
}

std::string lireFichier(const std::string& nom) {
    std::ifstream fichier(nom, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}
