#pragma once
// The settings store: string values by section and value name in mozalik.ini, in the folder of
// repertoireConfiguration(). The file is read for each access; the folder is made on the first
// write. Numbers are kept as decimal text.

#include <string>
#include <string_view>

std::string cheminRegistre();

std::string lireRegistre(std::string_view section, std::string_view nom, std::string_view defaut);
int lireRegistreEntier(std::string_view section, std::string_view nom, int defaut);

// Throws ErreurEcriture (platform/fichierini.h) when the value cannot be written.
void ecrireRegistre(std::string_view section, std::string_view nom, std::string_view valeur);
void ecrireRegistreEntier(std::string_view section, std::string_view nom, int valeur);
