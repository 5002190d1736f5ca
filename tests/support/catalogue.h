#pragma once
// Tests that translate: a message catalogue written into a temporary folder and opened as
// the program's own; the globals are reset afterwards.

#include "engine/fichprof.h"
#include "engine/globales.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <string>

class AvecCatalogue : public ::testing::Test {
protected:
    void SetUp() override { initGlobales(); }
    void TearDown() override { initGlobales(); }

    void ouvrirCatalogue(const std::string& contenu) {
        ecrireOctets(dossier.chemin("msgmenus.ini"), contenu);
        fichierMessages = new FichProf(dossier.chemin("msgmenus.ini").c_str(), 1, 1);
    }

    DossierTemporaire dossier;
};
