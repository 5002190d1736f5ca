#include "engine/reglespeau.h"

#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/traduire.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace {

// A signed number at the start of texte, read up to its last digit; its low 16 bits count.
// With prefixes, 0x or $ after the sign makes it hexadecimal.
bool lireNombre(std::string_view& texte, bool prefixes, int16_t& nombre) {
    bool negatif = false;
    if (!texte.empty() && (texte[0] == '-' || texte[0] == '+')) {
        negatif = texte[0] == '-';
        texte.remove_prefix(1);
    }
    uint32_t base = 10;
    if (prefixes && (texte.starts_with("0x") || texte.starts_with("0X"))) {
        base = 16;
        texte.remove_prefix(2);
    } else if (prefixes && texte.starts_with("$")) {
        base = 16;
        texte.remove_prefix(1);
    }
    uint32_t valeur = 0; // wraps: only the low bits are kept
    size_t i = 0;
    for (; i < texte.size(); ++i) {
        const int c = std::tolower(static_cast<unsigned char>(texte[i]));
        const int chiffre = std::isdigit(c)                        ? c - '0'
                            : (base == 16 && c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                                   : -1;
        if (chiffre < 0)
            break;
        valeur = valeur * base + static_cast<uint32_t>(chiffre);
    }
    texte.remove_prefix(i);
    if (i == 0)
        return false;
    nombre = static_cast<int16_t>(static_cast<uint16_t>(negatif ? 0u - valeur : valeur));
    return true;
}

struct ReglesLues {
    int16_t nbLettres, valBonus, dimension;
    Case depart;
    bool joker, duplicate;
    int16_t valeurs[nbIndices], distribution[nbIndices];
    int16_t multMot[taillePlateau][taillePlateau], multLettre[taillePlateau][taillePlateau];
};

void signaler(const char* texte) {
    ihm().afficherMessage(traduire(texte));
}

// Board row characters: '0' outside the board, '1' plain, '2'/'3' letter x2/x3, '4'/'5' word
// x2/x3; any other leaves the square as it was.
bool lirePlateau(const FichierIni& peau, ReglesLues& r) {
    static constexpr int16_t mots[] = {0, 1, 1, 1, 2, 3};
    static constexpr int16_t lettres[] = {0, 1, 2, 3, 1, 1};
    for (int ligne = 0; ligne < taillePlateau; ++ligne) {
        const std::string texte = peau.lireChaine("Plateau", std::to_string(ligne), "");
        if (texte.size() < taillePlateau)
            return false;
        for (int colonne = 0; colonne < taillePlateau; ++colonne) {
            const char c = texte[static_cast<size_t>(colonne)];
            if (c < '0' || c > '5')
                continue;
            r.multMot[ligne][colonne] = mots[c - '0'];
            r.multLettre[ligne][colonne] = lettres[c - '0'];
        }
    }
    return true;
}

} // namespace

int16_t entierPeau(const FichierIni& peau, std::string_view section, std::string_view cle,
                   int16_t defaut) {
    const std::string valeur = peau.lireChaine(section, cle, "");
    std::string_view texte = valeur;
    int16_t nombre = 0;
    return lireNombre(texte, true, nombre) && texte.empty() ? nombre : defaut;
}

int lireNombres(std::string_view texte, int16_t* champs, int n) {
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            if (texte.empty() || texte[0] != ',')
                return i;
            texte.remove_prefix(1);
        }
        while (!texte.empty() && std::isspace(static_cast<unsigned char>(texte[0])))
            texte.remove_prefix(1);
        if (!lireNombre(texte, false, champs[i]))
            return i;
    }
    return n;
}

bool lireReglesPeau(const FichierIni& peau) {
    ReglesLues r;
    r.nbLettres = entierPeau(peau, "General", "nbLettres", 7);
    if (r.nbLettres < 2 || r.nbLettres > maxLettres) {
        signaler("il faut: 2 <= nbLettres <= 15. on met 7 par défaut.");
        r.nbLettres = 7;
    }
    r.valBonus = entierPeau(peau, "General", "valBonus", 50);

    const std::string depart = peau.lireChaine("Case Depart", "coord", "");
    int16_t coord[2] = {partie.caseDepart.colonne, partie.caseDepart.ligne};
    if (depart.empty()) {
        signaler("Problème, vous n'avez pas renseigné la 'Case Depart' ( 8,8 par défaut)");
        coord[0] = coord[1] = 8;
    } else {
        lireNombres(depart, coord, 2);
    }
    r.depart = {coord[0], coord[1]};
    r.joker = peau.lireChaine("Joker Tesselot", "joker", "") == "oui";
    r.duplicate = peau.lireChaine("Duplicate", "val", "") == "oui";

    // A letter without its key has no tiles and no value.
    r.valeurs[0] = partie.valeurs[0];
    r.distribution[0] = partie.distribution[0];
    for (int i = 1; i < nbIndices; ++i) {
        int16_t paire[2] = {0, 0};
        const std::string cle(1, lettreDIndice(i));
        lireNombres(peau.lireChaine("Distribution", cle, ""), paire, 2);
        r.distribution[i] = paire[0];
        r.valeurs[i] = paire[1];
    }

    std::memcpy(r.multMot, partie.multMot, sizeof r.multMot);
    std::memcpy(r.multLettre, partie.multLettre, sizeof r.multLettre);
    if (!lirePlateau(peau, r))
        return false;

    r.dimension = entierPeau(peau, "dimension", "valeur", 15);
    if (r.dimension < 5 || r.dimension > 15) {
        signaler("il faut: 5 <= dimension <= 15. on met 15 par défaut.");
        r.dimension = 15;
    }

    partie.nbLettres = r.nbLettres;
    partie.valBonus = r.valBonus;
    partie.caseDepart = r.depart;
    partie.joker = r.joker;
    partie.duplicate = r.duplicate;
    std::copy_n(r.valeurs, nbIndices, partie.valeurs);
    std::copy_n(r.distribution, nbIndices, partie.distribution);
    std::memcpy(partie.multMot, r.multMot, sizeof r.multMot);
    std::memcpy(partie.multLettre, r.multLettre, sizeof r.multLettre);
    partie.dimension = r.dimension;
    return true;
}
