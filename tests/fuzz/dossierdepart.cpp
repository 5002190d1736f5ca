#include "dossierdepart.h"

#include "engine/compresseur.h"
#include "mainwindow/fenetretest.h"

#include <filesystem>
#include <stdexcept>

std::string preparerDossierDepart(const std::string& dossier) {
    std::filesystem::create_directories(dossier);
    Compresseur compresseur;
    if (!compresserTexte(compresseur, "petit.txt", "ab\nabc\nb\n", dossier + "petit.dat"))
        throw std::runtime_error("petit.dat");
    PeauMiniature peau(dossier);
    peau.mettre("Dictionnaire Utilise", "dico", "petit.dat");
    return peau.ecrire("mozalik640_480.peau");
}
