/*
 * Gives the fuzz targets their folder, input conversion and promise checks, where a broken promise
 * ends the process.
 */
#include "cible.h"

#include "platform/cp1252.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

const DossierTemporaire& dossierCible() {
    static const DossierTemporaire dossier;
    return dossier;
}

std::string octetsEntree(const uint8_t* donnees, size_t taille) {
    return taille == 0 ? std::string()
                       : std::string(reinterpret_cast<const char*>(donnees), taille);
}

void exiger(bool condition, const char* promesse) {
    if (condition)
        return;
    std::fprintf(stderr, "Promesse non tenue : %s\n", promesse);
    std::abort();
}

void exigerMemeEtat(const EtatDuJeu& attendu, const EtatDuJeu& obtenu, const char* promesse) {
    const std::string parties = differences(attendu, obtenu);
    // Printed before the check, since exiger does not return on a failure.
    if (!parties.empty())
        std::fprintf(stderr, "Différences :%s\n", parties.c_str());
    exiger(parties.empty(), promesse);
}

bool seRelitTelQuel(const std::string& texte) {
    return cp1252VersUtf8(utf8VersCp1252(texte)) == texte;
}

namespace {
// Returns the path so that emptying the folder can happen inside the initializer below.
const std::string& viderDossierCible() {
    for (const auto& entree : std::filesystem::directory_iterator(dossierCible().chemin()))
        std::filesystem::remove_all(entree.path());
    return dossierCible().chemin();
}
} // namespace

// The argument is evaluated before ici_ is built, so the folder is empty when the current
// directory moves there.
DansDossierCible::DansDossierCible() : ici_(viderDossierCible()) {}
