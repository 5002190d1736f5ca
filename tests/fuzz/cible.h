#pragma once
// What every fuzz target shares: one private folder for the whole run (made under $TMPDIR,
// which the run script points at a memory file system), the current directory moved there for
// one input, and the check that stops the run on a broken promise.

#include "support/etatdujeu.h"
#include "support/fichierstest.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The target's folder, ending with '/'; made at first use, removed when the process ends.
const DossierTemporaire& dossierCible();

// The input as bytes.
std::string octetsEntree(const uint8_t* donnees, size_t taille);

// Stops the run as a finding (libFuzzer keeps the input) when condition is false.
void exiger(bool condition, const char* promesse);
// The same when the two states differ, naming the parts that do.
void exigerMemeEtat(const EtatDuJeu& attendu, const EtatDuJeu& obtenu, const char* promesse);

// A text written to disk in Windows-1252 (a character it cannot hold becomes '?') and read
// back as Windows-1252 is the same text.
bool seRelitTelQuel(const std::string& texte);

// The current directory is the target's folder for as long as the object lives; every file
// the previous input left there is removed first.
class DansDossierCible {
public:
    DansDossierCible();

private:
    RepertoireCourant ici_;
};
