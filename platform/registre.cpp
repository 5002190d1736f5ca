#include "platform/registre.h"

#include "platform/chemins.h"
#include "platform/fichierini.h"

#include <filesystem>

namespace {

FichierIni ouvrirPourEcrire() {
    std::error_code erreur;
    std::filesystem::create_directories(repertoireConfiguration(), erreur);
    if (erreur)
        throw ErreurEcriture(cheminRegistre());
    return FichierIni(cheminRegistre());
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
    ouvrirPourEcrire().ecrireChaine(section, nom, valeur);
}

void ecrireRegistreEntier(std::string_view section, std::string_view nom, int valeur) {
    ouvrirPourEcrire().ecrireEntier(section, nom, valeur);
}
