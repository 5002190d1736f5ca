#include "engine/reglespeau.h"

#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/traduire.h"
#include "platform/cp1252.h"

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
    // On failure nombre keeps its value, which is how a missing number leaves a field alone; pos
    // may already stand past blanks and a sign.
    if (pos >= texte.size() || !estChiffre(texte[pos]))
        return false;
    uint16_t valeur = 0; // wraps: only the low 16 bits are kept
    // 70000 ends as 4464, and 40000, once read as signed, as -25536.
    while (pos < texte.size() && estChiffre(texte[pos]))
        valeur = static_cast<uint16_t>(valeur * 10u + static_cast<unsigned>(texte[pos++] - '0'));
    if (negatif)
        valeur = static_cast<uint16_t>(0u - valeur);
    nombre = static_cast<int16_t>(valeur);
    return true;
}

std::string lire(const FichierIni& peau, std::string_view section, std::string_view cle) {
    return peau.lireChaine(section, cle, "");
}

void signaler(const char* texte) {
    ihm().afficherMessage(traduire(texte));
}

constexpr int16_t nbLettresParDefaut = 7;
constexpr int16_t dimensionParDefaut = 15;

// The rack size the skin names; nothing when it lies outside 2..15.
std::optional<int16_t> nbLettresLu(const FichierIni& peau) {
    const int16_t n = lireEntier16(peau, "General", "nbLettres", nbLettresParDefaut);
    return n >= 2 && n <= maxLettres ? std::optional(n) : std::nullopt;
}

// The board size the skin names; nothing when it lies outside 5..15.
std::optional<int16_t> dimensionLue(const FichierIni& peau) {
    const int16_t d = lireEntier16(peau, "dimension", "valeur", dimensionParDefaut);
    return d >= 5 && d <= 15 ? std::optional(d) : std::nullopt;
}

// Board row k of the skin into the multipliers given; false when it is absent or too short.
bool lireLigne(const FichierIni& peau, int k, int16_t multMot[17], int16_t multLettre[17]) {
    return lireLignePlateau(lire(peau, "Plateau", std::to_string(k)), multMot, multLettre);
}

} // namespace

// From the second field on, a comma must stand right after the last number: "8, 9" sets two
// fields, "8 ,9" only one.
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

// Unlike lireNombre, this accepts no blanks and must use up the whole text; a sign or a prefix
// with no digit after it gives nothing.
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
        const char c = minuscule(texte[pos]);
        unsigned chiffre;
        if (estChiffre(c))
            chiffre = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f')
            chiffre = static_cast<unsigned>(c - 'a' + 10);
        else
            return std::nullopt;
        valeur = valeur * base + chiffre;
        // Testing the limit after each digit keeps valeur far below 64 bits, so a text of any
        // length cannot overflow it.
        if (valeur > limite)
            return std::nullopt;
    }
    // "$FFFFFFFF" gives -1 and "-$10" gives -16; the negation wraps in unsigned arithmetic, so
    // "-2147483648" fits too.
    const auto motif = static_cast<uint32_t>(negatif ? 0u - valeur : valeur);
    return static_cast<int32_t>(motif);
}

int32_t lireEntierPeau(const FichierIni& peau, std::string_view section, std::string_view cle,
                       int32_t defaut) {
    return lireEntierTexte(lire(peau, section, cle)).value_or(defaut);
}

// A caller's range test sees the value already cut to 16 bits: 65543 arrives as 7.
int16_t lireEntier16(const FichierIni& peau, std::string_view section, std::string_view cle,
                     int16_t defaut) {
    return static_cast<int16_t>(lireEntierPeau(peau, section, cle, defaut));
}

bool lireLignePlateau(std::string_view ligne, int16_t multMot[17], int16_t multLettre[17]) {
    // Characters, not bytes: a UTF-8 sequence is one character.
    char caracteres[17];
    int n = 0;
    for (char c : ligne) {
        if (estSuite(c))
            continue;
        // For a longer sequence this keeps the first byte, which is no digit and so leaves its
        // square as it was.
        caracteres[n++] = c;
        if (n == 17)
            break;
    }
    if (n < 17)
        return false;
    // Both tables are indexed by the digit: '3' gives word 1 and letter 3, '4' gives word 2 and
    // letter 1.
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

void lireRegletteEtBonus(const FichierIni& peau) {
    const std::optional<int16_t> nbLettres = nbLettresLu(peau);
    if (!nbLettres)
        signaler("il faut: 2 <= nbLettres <= 15. on met 7 par défaut.");
    partie.setNbLettres(nbLettres.value_or(nbLettresParDefaut));
    partie.setValBonus(lireEntier16(peau, "General", "valBonus", 50));
}

void lireCaseDepartEtVariantes(const FichierIni& peau) {
    const std::string coord = lire(peau, "Case Depart", "coord");
    if (coord.empty()) {
        signaler("Problème, vous n'avez pas renseigné la 'Case Depart' ( 8,8 par défaut)");
        partie.caseDepart = {8, 8};
    } else {
        // The column comes first. A text with fewer than two readable numbers shows no message and
        // leaves the rest of the start square as partie had it.
        lireNombres(coord, {&partie.caseDepart.colonne, &partie.caseDepart.ligne});
    }
    partie.setJoker(lire(peau, "Joker Tesselot", "joker") == "oui");
    partie.setDuplicate(lire(peau, "Duplicate", "val") == "oui");
}

bool lireDistributionEtPlateau(const FichierIni& peau) {
    // A letter without its key has no tiles and no value.
    for (int i = 1; i <= indiceJoker; ++i) {
        partie.distribution[i] = 0;
        partie.valeurs[i] = 0;
        lireNombres(lire(peau, "Distribution", std::string(1, lettreDIndice(i))),
                    {&partie.distribution[i], &partie.valeurs[i]});
    }
    for (int ligne = 0; ligne < taillePlateau; ++ligne)
        if (!lireLigne(peau, ligne, partie.multMot[ligne], partie.multLettre[ligne]))
            return false;
    return true;
}

void lireDimension(const FichierIni& peau) {
    const std::optional<int16_t> lue = dimensionLue(peau);
    if (!lue)
        signaler("il faut: 5 <= dimension <= 15. on met 15 par défaut.");
    const int16_t dimension = lue.value_or(dimensionParDefaut);
    partie.dimension = dimension;
    Case& depart = partie.caseDepart;
    if (depart.colonne < 1 || depart.colonne > dimension || depart.ligne < 1 ||
        depart.ligne > dimension) {
        const auto centre = static_cast<int16_t>((dimension + 1) / 2);
        depart = {centre, centre};
    }
}

std::optional<TaillesJeu> lireTaillesJeu(const FichierIni& peau) {
    int16_t multMot[taillePlateau] = {}, multLettre[taillePlateau] = {};
    for (int ligne = 0; ligne < taillePlateau; ++ligne)
        if (!lireLigne(peau, ligne, multMot, multLettre))
            return std::nullopt;
    return TaillesJeu{nbLettresLu(peau).value_or(nbLettresParDefaut),
                      dimensionLue(peau).value_or(dimensionParDefaut)};
}

bool lireReglesPeau(const FichierIni& peau) {
    const Partie avant = partie;
    lireRegletteEtBonus(peau);
    lireCaseDepartEtVariantes(peau);
    if (!lireDistributionEtPlateau(peau)) {
        partie = avant;
        return false;
    }
    lireDimension(peau);
    return true;
}
