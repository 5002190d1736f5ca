#pragma once
// The start folder of the skin target: the window tests' small skin as the default skin, its
// images, and a small word list in place of the default one, so that each load stays quick.

#include <string>

// Writes it into dossier (ending with '/'); the default skin's path.
std::string preparerDossierDepart(const std::string& dossier);
