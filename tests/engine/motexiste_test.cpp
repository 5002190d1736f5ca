// The word check.

#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/motexiste.h"
#include "listesdetest.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

namespace {

TEST(MotExiste, seulesLesLettresVontALaListe) {
    initGlobales();
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
    DicoPartie dico;
    compilerListe("chat\nchaton\nl'eau\nporte-avions\n", "liste.dat");
    dico.chargerDico("liste.dat");
    const std::pair<const char*, bool> cas[] = {
        {"chat", true},          {"chaton", true},
        {"cha", false}, // the start of words, no word itself
        {"chats", false},        {"", false},
        {"CHAT", false}, // the window makes capitals small before
        {"porte-avions", false}, {"l'eau", false},
        {"chat ", false},        {"ch{t", false}, // signs that look like letters to the list
        {"ch\xC3\xA2t", false},
    };
    for (const auto& [mot, existe] : cas)
        EXPECT_EQ(motExiste(dico, mot), existe) << mot;
    initGlobales();
}

} // namespace
