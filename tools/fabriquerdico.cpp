// Builds the default compiled word list from a French word list in UTF-8, one word a line:
// accents and ligatures folded to plain letters, only words of 2 to 15 letters 'a' to 'z' that
// hold a vowel, without duplicates, in byte order, compiled by the program's own compiler.
//
//     fabriquer_dico <liste UTF-8> <fichier .dat>

#include "engine/compresseur.h"
#include "engine/ihm.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

// The compiler's messages go to the terminal.
class IhmConsole : public IhmNeutre {
public:
    void afficherMessage(const std::string& texte) override { std::cerr << texte << '\n'; }
};

// The plain letters of one Windows-1252 character, "" for any character that has none.
std::string lettresSimples(unsigned char c) {
    if (c >= 'a' && c <= 'z')
        return std::string(1, static_cast<char>(c));
    switch (c) {
    case 0xE0:
    case 0xE1:
    case 0xE2:
    case 0xE3:
    case 0xE4:
    case 0xE5:
        return "a";
    case 0xE6:
        return "ae";
    case 0xE7:
        return "c";
    case 0xE8:
    case 0xE9:
    case 0xEA:
    case 0xEB:
        return "e";
    case 0xEC:
    case 0xED:
    case 0xEE:
    case 0xEF:
        return "i";
    case 0xF1:
        return "n";
    case 0xF2:
    case 0xF3:
    case 0xF4:
    case 0xF5:
    case 0xF6:
        return "o";
    case 0x9C:
        return "oe";
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return "u";
    case 0xFD:
    case 0xFF:
        return "y";
    default:
        return "";
    }
}

// The word in plain letters, or "" when it is not to be kept.
std::string motRetenu(const std::string& ligne) {
    std::string mot;
    for (char c : utf8VersCp1252(ligne)) {
        std::string lettres = lettresSimples(static_cast<unsigned char>(c));
        if (lettres.empty())
            return "";
        mot += lettres;
    }
    bool voyelle = mot.find_first_of("aeiouy") != std::string::npos;
    return mot.size() >= 2 && mot.size() <= 15 && voyelle ? mot : "";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage : fabriquer_dico <liste UTF-8> <fichier .dat>\n";
        return 2;
    }
    std::ifstream source(argv[1]);
    if (!source) {
        std::cerr << "fabriquer_dico : impossible de lire " << argv[1] << '\n';
        return 1;
    }
    std::vector<std::string> mots;
    for (std::string ligne; std::getline(source, ligne);) {
        std::string mot = motRetenu(ligne);
        if (!mot.empty())
            mots.push_back(std::move(mot));
    }
    std::sort(mots.begin(), mots.end());
    mots.erase(std::unique(mots.begin(), mots.end()), mots.end());
    std::string texte;
    for (const std::string& mot : mots)
        texte += mot + '\n';

    IhmConsole console;
    installerIhm(&console);
    Compresseur compresseur;
    bool ecrit = compresserTexte(compresseur, argv[1], texte, argv[2]);
    installerIhm(nullptr);
    if (!ecrit)
        return 1;
    std::cout << argv[2] << " : " << mots.size() << " mots\n";
    return 0;
}
