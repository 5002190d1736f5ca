#include "mainwindow/valeurspeau.h"

#include "platform/fichierini.h"

#include <algorithm>
#include <cctype>

namespace {

bool estBlanc(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool estChiffre(char c) {
    return c >= '0' && c <= '9';
}

// A continuation byte of a UTF-8 sequence.
bool estSuite(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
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
    const int lus = lireNombres(valeur, {&rect.x, &rect.y, &rect.largeur, &rect.hauteur});
    sansTailleNegative(rect);
    return lus;
}

void sansTailleNegative(RectPeau& rect) {
    rect.largeur = std::max<int16_t>(rect.largeur, 0);
    rect.hauteur = std::max<int16_t>(rect.hauteur, 0);
}

Composantes::Composantes(CouleurPeau couleur)
    : r(static_cast<int16_t>(couleur & 0xFF)), g(static_cast<int16_t>((couleur >> 8) & 0xFF)),
      b(static_cast<int16_t>((couleur >> 16) & 0xFF)) {}

CouleurPeau Composantes::couleur() const {
    return static_cast<CouleurPeau>(r & 0xFF) | static_cast<CouleurPeau>(g & 0xFF) << 8 |
           static_cast<CouleurPeau>(b & 0xFF) << 16;
}

void lireCouleur(std::string_view valeur, CouleurPeau& couleur) {
    Composantes c(couleur);
    lireNombres(valeur, {&c.r, &c.g, &c.b});
    couleur = c.couleur();
}

bool lireLignePlateau(std::string_view ligne, int16_t multMot[17], int16_t multLettre[17]) {
    // Characters, not bytes: a UTF-8 sequence is one character.
    char caracteres[17];
    int n = 0;
    for (char c : ligne) {
        if (estSuite(c))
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

std::optional<int32_t> lireEntierTexte(std::string_view texte) {
    size_t pos = 0;
    bool negatif = false;
    if (pos < texte.size() && (texte[pos] == '-' || texte[pos] == '+'))
        negatif = texte[pos++] == '-';
    unsigned base = 10;
    if (texte.substr(pos, 1) == "$") {
        base = 16;
        pos += 1;
    } else if (texte.substr(pos, 2) == "0x" || texte.substr(pos, 2) == "0X") {
        base = 16;
        pos += 2;
    }
    if (pos >= texte.size())
        return std::nullopt;
    // A hexadecimal number is a 32-bit pattern; a decimal one must lie within 32 bits.
    const uint64_t limite = base == 16 ? 0xFFFFFFFFu : (negatif ? 0x80000000u : 0x7FFFFFFFu);
    uint64_t valeur = 0;
    for (; pos < texte.size(); ++pos) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(texte[pos])));
        unsigned chiffre;
        if (estChiffre(c))
            chiffre = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            chiffre = static_cast<unsigned>(c - 'a' + 10);
        else
            return std::nullopt;
        valeur = valeur * base + chiffre;
        if (valeur > limite)
            return std::nullopt;
    }
    const auto motif = static_cast<uint32_t>(negatif ? 0u - valeur : valeur);
    return static_cast<int32_t>(motif);
}

int32_t lireEntierPeau(const FichierIni& peau, std::string_view section, std::string_view cle,
                       int32_t defaut) {
    return lireEntierTexte(peau.lireChaine(section, cle, "")).value_or(defaut);
}

int16_t lireEntier16(const FichierIni& peau, std::string_view section, std::string_view cle,
                     int16_t defaut) {
    return static_cast<int16_t>(lireEntierPeau(peau, section, cle, defaut));
}
