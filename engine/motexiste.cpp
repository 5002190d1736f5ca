/*
 * Screens the characters, then follows the list from its root; the arc found must also end a word.
 */
#include "engine/motexiste.h"

#include <algorithm>
#include <string>

bool motExiste(DicoPartie& dico, std::string_view mot) {
    if (mot.empty() ||
        !std::all_of(mot.begin(), mot.end(), [](char c) { return c >= 'a' && c <= 'z'; }))
        return false;
    std::string texte(mot);
    const uint32_t arc = dico.chercherMot(dico.racine, texte.data());
    return arc != 0 && finDeMot(arc);
}
