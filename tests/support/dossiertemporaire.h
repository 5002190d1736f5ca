#pragma once
// A fresh folder that is the current directory for as long as the object lives; the previous
// current directory comes back and the folder is removed afterwards.

#include <filesystem>
#include <string>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& chemin() const { return dossier; }

private:
    std::filesystem::path precedent;
    std::filesystem::path dossier;
};

// Whole files, byte for byte; lire gives "" for a file that cannot be read.
void ecrireFichier(const std::string& nom, const std::string& octets);
std::string lireFichier(const std::string& nom);
