#pragma once
// Writing a whole file so that a failure loses nothing.

#include <string>
#include <string_view>

// Writes the whole file under a temporary name in the same folder, then renames it over the
// file. False when anything fails; the file is then as it was and no temporary file is left.
bool remplacerFichier(const std::string& chemin, std::string_view octets);
