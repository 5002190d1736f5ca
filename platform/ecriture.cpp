#include "platform/ecriture.h"

#include <cstdio>
#include <filesystem>

bool ecrireFichierEntier(const std::string& nom, std::string_view octets) {
    const std::string temporaire = nom + ".tmp";
    std::FILE* f = std::fopen(temporaire.c_str(), "wb");
    if (!f)
        return false;
    bool ecrit = std::fwrite(octets.data(), 1, octets.size(), f) == octets.size();
    ecrit = std::fclose(f) == 0 && ecrit;
    std::error_code erreur;
    if (ecrit)
        std::filesystem::rename(temporaire, nom, erreur);
    if (!ecrit || erreur) {
        std::filesystem::remove(temporaire, erreur);
        return false;
    }
    return true;
}
