// The INI layer of skins, game records and the settings store: reading leaves the file as it
// was; a write changes that key alone: it reads back as written, and every other value of the
// file reads as before.

#include "cible.h"

#include "platform/cp1252.h"
#include "platform/fichierini.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr size_t nbNomsMax = 64;

// Names to look up: what stands between '[' and ']' or before '=' on a line, as is, and a few
// names of skins.
std::vector<std::string> nomsProbables(const std::string& texte) {
    std::vector<std::string> noms = {"Regles", "Fichiers", "Joueurs", "", "Mozalik"};
    for (size_t debut = 0; debut < texte.size() && noms.size() < nbNomsMax;) {
        const size_t fin = std::min(texte.find('\n', debut), texte.size());
        const std::string ligne = texte.substr(debut, fin - debut);
        if (const size_t crochet = ligne.find('['); crochet != std::string::npos)
            noms.push_back(ligne.substr(crochet + 1, ligne.find(']') - crochet - 1));
        else if (const size_t egal = ligne.find('='); egal != std::string::npos)
            noms.push_back(ligne.substr(0, egal));
        debut = fin + 1;
    }
    return noms;
}

using Valeurs = std::map<std::pair<std::string, std::string>, std::string>;

// Every value of the sections named, by section and key name as the file spells them, but for
// the key that the target writes.
Valeurs lireTout(const FichierIni& ini, const std::vector<std::string>& sections) {
    Valeurs valeurs;
    for (const std::string& section : sections) {
        if (!ini.sectionExiste(section))
            continue;
        for (const std::string& cle : ini.lireSection(section)) {
            if (minusculesAscii(cle) == "cleecrite")
                continue;
            valeurs[{minusculesAscii(section), minusculesAscii(cle)}] =
                ini.lireChaine(section, cle, "absente");
            ini.lireEntier(section, cle, 0);
        }
    }
    return valeurs;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    DansDossierCible ici;
    const std::string octets = octetsEntree(donnees, taille);
    const std::string chemin = dossierCible().chemin("fichier.ini");
    ecrireOctets(chemin, octets);
    std::vector<std::string> sections = nomsProbables(decoderTexte(octets));

    FichierIni ini(chemin);
    const Valeurs attendues = lireTout(ini, sections);
    exiger(lireOctets(chemin) == octets, "lire le fichier ne le change pas");

    // Into the first section that exists, or a new one.
    const auto existante = std::find_if(sections.begin(), sections.end(),
                                        [&](const std::string& s) { return ini.sectionExiste(s); });
    const std::string section = existante != sections.end() ? *existante : "Nouvelle";
    sections.push_back(section);
    ini.ecrireChaine(section, "CleEcrite", "valeur écrite");

    if (!seRelitTelQuel(decoderTexte(octets)))
        return 0;
    const FichierIni relu(chemin);
    exiger(relu.lireChaine(section, "CleEcrite", "") == "valeur écrite",
           "la valeur écrite se relit");
    exiger(lireTout(relu, sections) == attendues, "les autres valeurs restent");
    return 0;
}
