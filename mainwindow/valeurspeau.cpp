#include "mainwindow/valeurspeau.h"

#include <cctype>

namespace {

bool estBlanc(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// One number at pos (blanks before it allowed); pos moves past it. False when there is none.
bool lireNombre(std::string_view texte, size_t& pos, int16_t& nombre) {
    while (pos < texte.size() && estBlanc(texte[pos]))
        ++pos;
    bool negatif = false;
    if (pos < texte.size() && (texte[pos] == '-' || texte[pos] == '+'))
        negatif = texte[pos++] == '-';
    if (pos >= texte.size() || !estChiffre(texte[pos]))
        return false;
    uint16_t valeur = 0; // wraps: only the low 16 bits are kept
    while (pos < texte.size() && estChiffre(texte[pos]))
        valeur = static_cast<uint16_t>(valeur * 10u + static_cast<unsigned>(texte[pos++] - '0'));
    if (negatif)
        valeur = static_cast<uint16_t>(0u - valeur);
    nombre = static_cast<int16_t>(valeur);
    return true;
}

} // namespace

int lireNombres(std::string_view valeur, std::initializer_list<int16_t*> champs) {
    size_t pos = 0;
    int lus = 0;
    for (int16_t* champ : champs) {
        if (lus > 0) {
            if (pos >= valeur.size() || valeur[pos] != ',')
                break;
            ++pos;
        }
        if (!lireNombre(valeur, pos, *champ))
            break;
        ++lus;
    }
    return lus;
}

int lireRect(std::string_view valeur, RectPeau& rect) {
    return lireNombres(valeur, {&rect.x, &rect.y, &rect.largeur, &rect.hauteur});
}

void lireCouleur(std::string_view valeur, CouleurPeau& couleur) {
    int16_t r = static_cast<int16_t>(couleur & 0xFF);
    int16_t g = static_cast<int16_t>((couleur >> 8) & 0xFF);
    int16_t b = static_cast<int16_t>((couleur >> 16) & 0xFF);
    lireNombres(valeur, {&r, &g, &b});
    couleur = static_cast<CouleurPeau>(r & 0xFF) | static_cast<CouleurPeau>(g & 0xFF) << 8 |
              static_cast<CouleurPeau>(b & 0xFF) << 16;
}

bool lireLignePlateau(std::string_view ligne, int16_t multMot[17], int16_t multLettre[17]) {
    // Characters, not bytes: a UTF-8 sequence is one character.
    char caracteres[17];
    int n = 0;
    for (char c : ligne) {
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80)
            continue;
        caracteres[n++] = c;
        if (n == 17)
            break;
    }
    if (n < 17)
        return false;
    static constexpr int16_t mots[] = {0, 1, 1, 1, 2, 3};
    static constexpr int16_t lettres[] = {0, 1, 2, 3, 1, 1};
    for (int c = 0; c < 17; ++c) {
        if (caracteres[c] < '0' || caracteres[c] > '5')
            continue;
        multMot[c] = mots[caracteres[c] - '0'];
        multLettre[c] = lettres[caracteres[c] - '0'];
    }
    return true;
}
