#include "support/fichierstest.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    std::string modele = (fs::temp_directory_path() / "mozalik-test-XXXXXX").string();
    if (!::mkdtemp(modele.data()))
        throw std::runtime_error("mkdtemp");
    chemin_ = modele + "/";
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code erreur;
    fs::remove_all(chemin_, erreur);
}

void ecrireOctets(const std::string& chemin, const std::string& octets) {
    fs::create_directories(fs::path(chemin).parent_path());
    std::ofstream(chemin, std::ios::binary) << octets;
}

std::string lireOctets(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), {}};
}

VariableEnvironnement::VariableEnvironnement(const char* nom, std::optional<std::string> valeur)
    : nom_(nom) {
    if (const char* avant = std::getenv(nom))
        avant_ = avant;
    if (valeur)
        ::setenv(nom, valeur->c_str(), 1);
    else
        ::unsetenv(nom);
}

VariableEnvironnement::~VariableEnvironnement() {
    if (avant_)
        ::setenv(nom_.c_str(), avant_->c_str(), 1);
    else
        ::unsetenv(nom_.c_str());
}
