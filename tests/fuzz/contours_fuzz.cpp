// Window-outline files ("contours.dat"): any file gives a region, read as the skin loader reads
// it, and reading leaves the file as it was.

#include "cible.h"

#include "mainwindow/contours.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    DansDossierCible ici;
    const std::string octets = octetsEntree(donnees, taille);
    ecrireOctets("contours.dat", octets);
    const std::optional<QRegion> region = lireContours("contours.dat");
    exiger(region.has_value(), "un fichier présent se lit");
    // Every row lies within the 16-bit coordinates of the file.
    exiger(region->isEmpty() ||
               (region->boundingRect().left() >= -32768 && region->boundingRect().right() <= 32767),
           "la région reste dans les coordonnées du fichier");
    exiger(lireOctets("contours.dat") == octets, "le fichier reste tel quel");
    return 0;
}
