// Skin archives: any file opens or is refused; every entry, by its own name and by names it
// does not hold, reads and extracts without leaving the private extraction folder, and deleting
// what was extracted leaves no file there. The archive itself never changes.

#include "cible.h"

#include "mainwindow/archivepeau.h"

#include <zip.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr zip_int64_t nbEntreesMax = 64;

// The entries' names as the archive gives them, and a few that it may not hold.
std::vector<std::string> nomsAEssayer(const std::string& chemin) {
    std::vector<std::string> noms = {"fond.bmp", "MOZALIK640_480\\FOND.BMP", "../fond.bmp", ""};
    int erreur = 0;
    zip_t* archive = zip_open(chemin.c_str(), ZIP_RDONLY, &erreur);
    if (!archive)
        return noms;
    const zip_int64_t n = std::min(zip_get_num_entries(archive, 0), nbEntreesMax);
    for (zip_int64_t i = 0; i < n; ++i)
        if (const char* nom = zip_get_name(archive, static_cast<zip_uint64_t>(i), 0))
            noms.emplace_back(nom);
    zip_discard(archive);
    return noms;
}

// The files under a folder (the folders that extracting made stay).
std::vector<std::string> fichiersSous(const std::string& dossier) {
    std::vector<std::string> chemins;
    for (const auto& f : fs::recursive_directory_iterator(dossier))
        if (!f.is_directory())
            chemins.push_back(f.path().string());
    return chemins;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // The archive is the only file of the target's folder, and the extraction folder is empty:
    // each input ends with both so.
    const std::string octets = octetsEntree(donnees, taille);
    const std::string chemin = dossierCible().chemin("peau.zip");
    ecrireOctets(chemin, octets);
    ArchivePeau archive;
    const std::string extraction = archive.dossierExtraction();
    if (!archive.ouvrir(chemin))
        return 0;
    std::vector<std::string> extraits;
    for (const std::string& nom : nomsAEssayer(chemin)) {
        // Extracting reads the entry; a name that it refuses is still read.
        if (!resteDansDossier(nom))
            archive.lireEntree(nom);
        const std::string copie = archive.extraire(nom);
        exiger(copie.empty() || (copie.starts_with(extraction) && resteDansDossier(nom)),
               "une entrée s'extrait dans le dossier d'extraction");
        extraits.push_back(copie);
    }
    for (const std::string& copie : extraits)
        archive.effacerExtrait(copie);
    archive.fermer();
    exiger(lireOctets(chemin) == octets, "l'archive reste telle quelle");
    exiger(nomsDuDossier(dossierCible().chemin()) == std::vector<std::string>{"peau.zip"},
           "rien d'autre à côté de l'archive");
    exiger(fichiersSous(extraction).empty(), "ce qui a été extrait est effacé");
    // The folders that extracting made stay, as in the program: gone before the next input,
    // which would otherwise walk every one of them.
    fs::remove_all(extraction);
    return 0;
}
