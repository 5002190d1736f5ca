/*
 * Holds objects that alter the disk or the process for the length of a test and undo it in their
 * destructors, along with functions for whole files. The current directory, the environment, the
 * size limit and the signal handler are shared by the whole process. Each object restores what it
 * found when built, so overlapping ones of the same kind must end in reverse order.
 */
#include "support/fichierstest.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/resource.h>

namespace fs = std::filesystem;

DossierTemporaire::DossierTemporaire() {
    std::string modele = (fs::temp_directory_path() / "mozalik-test-XXXXXX").string();
    if (!::mkdtemp(modele.data()))
        throw std::runtime_error("mkdtemp");
    // The slash comes only now because mkdtemp wants the X at the very end of its template.
    chemin_ = modele + "/";
}

DossierTemporaire::~DossierTemporaire() {
    std::error_code erreur;
    fs::remove_all(chemin_, erreur);
}

RepertoireCourant::RepertoireCourant(const std::string& chemin)
    : avant_(fs::current_path().string()) {
    // If this throws, the constructor fails and the destructor does not run; the directory has not
    // changed.
    fs::current_path(chemin);
}

RepertoireCourant::~RepertoireCourant() {
    std::error_code erreur;
    fs::current_path(avant_, erreur);
}

void ecrireOctets(const std::string& chemin, const std::string& octets) {
    // A bare name such as "a.txt" has an empty parent path, and then there is no folder to make.
    if (const fs::path dossier = fs::path(chemin).parent_path(); !dossier.empty())
        fs::create_directories(dossier);
    std::ofstream(chemin, std::ios::binary) << octets;
}

std::string lireOctets(const std::string& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), {}};
}

std::vector<std::string> nomsDuDossier(const std::string& chemin) {
    std::vector<std::string> noms;
    for (const auto& entree : fs::directory_iterator(chemin))
        noms.push_back(entree.path().filename().string());
    // Directory iteration has no specified order, so sorting makes the result comparable with a
    // fixed list.
    std::sort(noms.begin(), noms.end());
    return noms;
}

LimiteTailleFichiers::LimiteTailleFichiers(unsigned long octets) {
    rlimit limite;
    ::getrlimit(RLIMIT_FSIZE, &limite);
    avant_ = limite.rlim_cur;
    // Only the soft limit is lowered; the hard one stays, which lets the destructor raise the soft
    // one again without privileges.
    limite.rlim_cur = octets;
    // Ignored before the limit applies, since the default action of SIGXFSZ ends the process.
    signal_ = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &limite);
}

LimiteTailleFichiers::~LimiteTailleFichiers() {
    rlimit limite;
    ::getrlimit(RLIMIT_FSIZE, &limite);
    limite.rlim_cur = avant_;
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, signal_);
}

VariableEnvironnement::VariableEnvironnement(const char* nom, std::optional<std::string> valeur)
    : nom_(nom) {
    // The old value is copied before setenv, which may invalidate the pointer from getenv. An
    // empty avant_ means the variable was not set, which differs from set to "".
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
