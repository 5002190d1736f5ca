#pragma once
// Writing a whole file so that a failure loses nothing.

#include <string>
#include <string_view>

// Writes octets to a temporary file beside nom, then puts it in nom's place. False when
// anything fails; nom is then as it was and no temporary file is left.
bool ecrireFichierEntier(const std::string& nom, std::string_view octets);
