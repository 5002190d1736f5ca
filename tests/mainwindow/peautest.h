#pragma once
// Skins read whole for the tests: every reader in the skin loader's order, without a window.

#include "support/fichierstest.h"

#include <QImage>
#include <QRegion>

#include <optional>
#include <string>
#include <utility>
#include <vector>

struct PeauLue {
    bool acceptee = false; // past the checks made before anything changes
    bool complete = false; // every key read: the skin can be used
    std::string dico;
    std::string records;
    std::optional<QRegion> forme; // when the window goes without its frame
    QImage ecran;                 // the window's picture, buttons drawn
};

// Reads the skin at chemin (a full path) into the skin settings, images and game state.
PeauLue lirePeauEntiere(const std::string& chemin);

// Skin settings, images, archive and game state as at start-up.
void remettreAZeroPeau();

// The data folder of the build, where the default skins are made.
std::string dossierDonnees();

// Writes a zip archive of the entries given (name, bytes), names kept as they stand.
void ecrireZip(const std::string& chemin,
               const std::vector<std::pair<std::string, std::string>>& entrees);
