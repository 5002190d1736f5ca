/*
 * Maps the 63 text columns of a history line to the fields of a c_historique, in both directions.
 * A table built at compile time gives each column a field and, for arrays, an entry number;
 * colonneRecap is the way into it. The writer, the view and the reader then reach the field
 * through the same two helpers, nombre for numbers and avecTexte for texts, while letters are
 * handled apart. Reading a whole line depends on column order, because the tile count in column 3
 * decides which letter columns count.
 */
#include "records/colonnesrecap.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {
using C = ChampRecap;

// Columns are numbered from 1 but stored from 0. The order is that of the file, so moving an entry
// would make existing records read wrongly.
constexpr std::array<ColonneRecap, nbColonnesRecap> faireTable() {
    std::array<ColonneRecap, nbColonnesRecap> t{};
    auto mettre = [&](int colonne, C champ, int indice = 0) {
        t[colonne - 1] = ColonneRecap{champ, static_cast<int8_t>(indice)};
    };
    const C debut[] = {C::J,     C::Pts,     C::nbPlaces, C::Type,
                       C::Horiz, C::valcoup, C::Duree,    C::MotVlx};
    for (int k = 0; k < 8; ++k)
        mettre(1 + k, debut[k]);
    // The first eight entries of each array: lettre(0) to lettre(7) in columns 9 to 16, X in 25 to
    // 32, Y in 33 to 40.
    for (int k = 0; k < 8; ++k) {
        mettre(9 + k, C::lettre, k);
        mettre(25 + k, C::X, k);
        mettre(33 + k, C::Y, k);
    }
    mettre(17, C::valreglette);
    mettre(18, C::LettresRejetees);
    mettre(19, C::ValNouvReglette);
    mettre(20, C::Best);
    mettre(41, C::ValSens);
    // Entries 8 to 14 follow in three later blocks, with lettre now last: k = 8 gives columns 42,
    // 49 and 56, and k = 14 gives 48, 55 and 62.
    for (int k = 8; k < 15; ++k) {
        mettre(34 + k, C::X, k);
        mettre(41 + k, C::Y, k);
        mettre(48 + k, C::lettre, k);
    }
    return t; // columns 21 to 24 and 63 stay aucun
}

constexpr std::array<ColonneRecap, nbColonnesRecap> table = faireTable();

// Calls f with the entry's text field of the column and its width; false for another column.
template <class Entree, class F> bool avecTexte(Entree& e, ChampRecap champ, F&& f) {
    switch (champ) {
    case C::valcoup:
        // The comma runs f, drops its result and returns true, so the caller learns only that the
        // column is a text.
        return f(e.valcoup, largeurValcoup), true;
    case C::Duree:
        return f(e.Duree, largeurDuree), true;
    case C::MotVlx:
        return f(e.MotVlx, largeurMotVlx), true;
    case C::valreglette:
        return f(e.valreglette, largeurReglette), true;
    case C::LettresRejetees:
        return f(e.LettresRejetees, largeurRejetees), true;
    case C::ValNouvReglette:
        return f(e.ValNouvReglette, largeurReglette), true;
    case C::Best:
        return f(e.Best, largeurBest), true;
    case C::ValSens:
        return f(e.ValSens, largeurValSens), true;
    default:
        return false;
    }
}

// The entry's number field of the column, or nullptr.
template <class Entree> auto nombre(Entree& e, ColonneRecap c) -> decltype(&e.J) {
    switch (c.champ) {
    case C::J:
        return &e.J;
    case C::Pts:
        return &e.Pts;
    case C::nbPlaces:
        return &e.nbPlaces;
    case C::Type:
        return &e.Type;
    case C::Horiz:
        return &e.Horiz;
    case C::X:
        return &e.X[c.indice];
    case C::Y:
        return &e.Y[c.indice];
    default:
        return nullptr;
    }
}

// A text of a line as its field keeps it: up to a zero byte, its control characters made blanks
// (they would break the line when the record is saved again).
std::string texteDuChamp(std::string_view texte) {
    // Without a zero byte find gives npos, and substr then keeps the whole text.
    return sansControles(texte.substr(0, texte.find('\0')));
}

} // namespace

int entierAtoi(std::string_view texte) {
    std::size_t i = texte.find_first_not_of(" \t\n\v\f\r");
    if (i == std::string_view::npos)
        return 0;
    const bool moins = texte[i] == '-';
    if (texte[i] == '+' || moins)
        ++i;
    long long valeur = 0;
    // Stops growing at INT_MAX + 1, so a long run of digits cannot overflow. That one extra unit
    // lets "-2147483648" reach INT_MIN, while "2147483648" is clamped to INT_MAX.
    for (; i < texte.size() && texte[i] >= '0' && texte[i] <= '9'; ++i)
        valeur = std::min<long long>(valeur * 10 + (texte[i] - '0'), INT_MAX + 1LL);
    return static_cast<int>(std::clamp<long long>(moins ? -valeur : valeur, INT_MIN, INT_MAX));
}

ColonneRecap colonneRecap(int colonne) {
    if (colonne < 1 || colonne > nbColonnesRecap)
        return {};
    return table[colonne - 1];
}

std::string enteteColonneRecap(int colonne) {
    // Indexed by the value of ChampRecap, so the names must stay in the order of its enumerators.
    static const char* const noms[] = {"",
                                       "J",
                                       "Pts",
                                       "nb Places",
                                       "Type",
                                       "Horiz",
                                       "valcoup",
                                       "Duree",
                                       "Mot Vlx",
                                       "lettre",
                                       "valreglette",
                                       "LettresRejetees",
                                       "ValNouvReglette",
                                       "Best",
                                       "X",
                                       "Y",
                                       "ValSens"};
    const ColonneRecap c = colonneRecap(colonne);
    const std::string nom = noms[static_cast<int>(c.champ)];
    if (c.champ == C::lettre || c.champ == C::X || c.champ == C::Y)
        return nom + "(" + std::to_string(c.indice) + ")";
    return nom;
}

namespace {

// A number or a text field of the entry as it stands; sinon for the columns of nothing.
std::string texteEntree(const c_historique& e, ColonneRecap c, const char* sinon) {
    if (const int16_t* n = nombre(e, c))
        return std::to_string(*n);
    // Stays as sinon when avecTexte finds no text field, which is the case for the columns of
    // nothing.
    std::string texte = sinon;
    avecTexte(e, c.champ, [&](const auto& champ, std::size_t) { texte = texteChamp(champ); });
    return texte;
}

std::string lettreEntree(const c_historique& e, ColonneRecap c) {
    const char l = e.lettre[c.indice];
    // An empty slot holds a zero character; it becomes an empty string rather than a string of one
    // zero byte.
    return l ? std::string(1, l) : std::string();
}

} // namespace

std::string texteChampRecap(int16_t colonne, int16_t indice) {
    // The sign is tested first, since a negative index cast to size_t would become a huge one.
    if (indice < 0 || static_cast<std::size_t>(indice) >= historique.size())
        return " ";
    const c_historique& e = historique[indice];
    const ColonneRecap c = colonneRecap(colonne);
    if (c.champ == C::Horiz)
        return e.Horiz == 1 ? "1" : "0";
    // With nbPlaces = 3, lettre(0) to lettre(2) are written and lettre(3) onwards give "-", even
    // if the entry still holds characters there.
    if (c.champ == C::lettre)
        return c.indice >= e.nbPlaces ? "-" : lettreEntree(e, c);
    return texteEntree(e, c, " ");
}

std::string texteVueRecap(int colonne, const c_historique& entree) {
    const ColonneRecap c = colonneRecap(colonne);
    if (c.champ == C::Horiz)
        return entree.Horiz == 1 ? "H" : "V";
    if (c.champ == C::lettre)
        return lettreEntree(entree, c);
    return texteEntree(entree, c, "");
}

// The entry's nbPlaces must already be stored when a letter column is read, or the letter is
// judged against an old count. A number beyond 16 bits wraps when stored: "70000" becomes 4464.
void lireChampRecap(c_historique& entree, std::string_view texte, int16_t colonne) {
    const ColonneRecap c = colonneRecap(colonne);
    if (c.champ == C::lettre) {
        // Past the tiles laid there is no tile, whatever the line holds ("-" is written there):
        // the entry reads as it was written.
        const bool sansTuile = texte.empty() || c.indice >= entree.nbPlaces;
        entree.lettre[c.indice] = sansTuile ? '\0' : texte[0];
    } else if (int16_t* n = nombre(entree, c))
        *n = static_cast<int16_t>(entierAtoi(texte)); // the entry's 16 bits, as it holds them
    else
        avecTexte(entree, c.champ, [&](auto& champ, std::size_t largeur) {
            copierChamp(champ, texteDuChamp(texte), largeur);
        });
}

std::string lireLigneRecap(const std::vector<std::string>& champs, c_historique& entree) {
    if (champs.size() < nbColonnesRecap)
        return "ligne d'historique incomplète";
    // All 63 lengths are checked before the first store, so a refused line leaves the entry
    // untouched. The limit counts characters, not bytes.
    for (int k = 0; k < nbColonnesRecap; ++k)
        if (nbCaracteres(champs[k]) > largeurChampRecap)
            return "champ trop long";
    // Ascending order stores nbPlaces (column 3) before the first letter (column 9). Column 63 is
    // left out because it stores nothing.
    for (int16_t k = 1; k < nbColonnesRecap; ++k)
        lireChampRecap(entree, champs[k - 1], k);
    // Laid tiles have their coordinates at indices 1 to nbPlaces, but the line stops at index 14.
    // The fifteenth is derived: X(14) = 14 and Y(14) = 8 give X(15) = 15 and Y(15) = 8.
    if (entree.nbPlaces == maxLettres) {
        entree.X[maxLettres] = static_cast<int16_t>(entree.X[maxLettres - 1] + 1);
        entree.Y[maxLettres] = entree.Y[maxLettres - 1];
    }
    return {};
}
