#include "platform/registre.h"

#include "platform/chemins.h"
#include "platform/ecriture.h"
#include "platform/fichierini.h"

#include <filesystem>

namespace {

// Another instance may have written the file since this one last read it: under the folder's
// lock, the file is read again, changed and written, so that no instance's values are lost.
template <class Changement> void changerRegistre(Changement changement) {
    std::error_code erreur;
    std::filesystem::create_directories(repertoireConfiguration(), erreur);
    if (erreur)
        throw ErreurEcriture(cheminRegistre());
    const VerrouEcriture verrou(cheminRegistre());
    FichierIni fichier(cheminRegistre());
    changement(fichier);
}

} // namespace

std::string cheminRegistre() {
    return repertoireConfiguration() + "mozalik.ini";
}

std::string lireRegistre(std::string_view section, std::string_view nom, std::string_view defaut) {
    return FichierIni(cheminRegistre()).lireChaine(section, nom, defaut);
}

int lireRegistreEntier(std::string_view section, std::string_view nom, int defaut) {
    return FichierIni(cheminRegistre()).lireEntier(section, nom, defaut);
}

void ecrireRegistre(std::string_view section, std::string_view nom, std::string_view valeur) {
    changerRegistre([&](FichierIni& f) { f.ecrireChaine(section, nom, valeur); });
}

void ecrireRegistreEntier(std::string_view section, std::string_view nom, int valeur) {
    changerRegistre([&](FichierIni& f) { f.ecrireEntier(section, nom, valeur); });
}
