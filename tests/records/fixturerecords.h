#pragma once
// Best-score tests: fresh globals, the save folder in a temporary folder, a fixed clock and a
// recording window.

#include "engine/partie.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class AvecRecords : public ::testing::Test {
protected:
    AvecRecords();
    ~AvecRecords() override;

    // Fresh globals (their start may show a message: the window forgets it), the save folder
    // in the test's folder.
    void repartir();
    std::string fichier(const std::string& nom = "pb.bst") const { return dossier.chemin(nom); }
    TablesRecords& tables() { return partie.tablesRecords; }

    DossierTemporaire dossier;
    IhmFactice fenetre;
};

// The lines of a file's bytes; a line ends with LF or CR LF.
std::vector<std::string> lignesDe(const std::string& octets);
// Slot e plays with that name (copied as it stands, without terminator when it fills the
// field), kind and final score.
void placerJoueur(int e, const std::string& nom, int16_t niveau, int16_t score);
