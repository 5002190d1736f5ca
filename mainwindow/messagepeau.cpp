#include "mainwindow/messagepeau.h"

#include "engine/ihm.h"

namespace {

// Stands in for the message catalogue's translation until it is available.
std::string traduire(const std::string& texte) {
    return texte;
}

} // namespace

void signalerPeau(const std::string& texte) {
    ihm().afficherMessage(traduire(texte));
}

void signalerPeau(const std::string& format, const std::string& valeur) {
    std::string texte = traduire(format);
    if (size_t pos = texte.find("%s"); pos != std::string::npos)
        texte.replace(pos, 2, valeur);
    ihm().afficherMessage(texte);
}
