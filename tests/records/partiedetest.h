#pragma once
// Game-record tests: fresh globals with the rules of a small skin, a recording window, a
// folder of the test's own, and a game of two players to save and read back.

#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "support/etatdujeu.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// What a record carries of the game, in a snapshot (etatDuJeu): board views, players, racks, bag
// and every field of the finished history entries.
void comparerParties(const EtatDuJeu& attendu, const EtatDuJeu& lu);
void comparerEntrees(const c_historique& a, const c_historique& b);

class AvecPartie : public ::testing::Test {
protected:
    AvecPartie();
    ~AvecPartie() override;

    std::string fichier(const std::string& nom) const { return dossier.chemin(nom); }

    // A computer ("Ordi") lays CAGEs on H8 with a blank as S, a person ("Bérénice") exchanges
    // A, E and I, the computer passes; the person's turn waits.
    void jouerPartie();
    // Saves the game under nom through the save command; the file's bytes.
    std::string sauver(const std::string& nom);
    // The reset of the open command, then the record read.
    void ouvrir(const std::string& chemin);

    DossierTemporaire dossier;
    IhmFactice fenetre;
};

// Gives the letters to the player's rack from the bag and rebuilds his rack text.
void donner(int joueur, const std::string& lettres);
// Takes the letters off the player's rack ('?' a blank) and rebuilds his rack text.
void retirer(int joueur, const std::string& lettres);
// Writes the letter into both board views.
void poser(int ligne, int colonne, char lettre);
std::string texteReglette(int joueur);
