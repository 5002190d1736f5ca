#pragma once
// Messages of the skin code: translated, filled in, shown in a message box.

#include <string>

void signalerPeau(const std::string& texte);
// A format with one "%s", filled with valeur after translation.
void signalerPeau(const std::string& format, const std::string& valeur);
