#include "engine/sac.h"

#include "engine/formater.h"
#include "engine/hasard.h"
#include "engine/ihm.h"

#include <algorithm>
#include <string>

namespace {
int nbLettresReglette(const Reglette& reglette) {
    int n = 0;
    for (int i = 1; i < nbIndices; ++i)
        n += reglette[i];
    return n;
}

// Index of tile number n of the bag, the tiles counted letter by letter from index 1. The walk
// stops at the blanks even when the bag holds fewer tiles than totalSac says.
int16_t indiceTuile(int n) {
    int16_t i = 0;
    while (n >= 0 && i < indiceJoker) {
        ++i;
        n -= partie.sac[i];
    }
    return i;
}
} // namespace

void initSac() {
    partie.totalSac = 0;
    for (int i = 0; i < nbIndices; ++i) {
        // Index 0 is no letter: it stays out of the bag whatever the distribution holds.
        partie.sac[i] = i == 0 ? 0 : static_cast<uint8_t>(partie.distribution[i] & 0xFF);
        partie.totalSac += partie.sac[i];
        partie.regletteRecherche[i] = 0;
        partie.regletteResolution[i] = 0;
    }
}

void lettreVersReglette(int16_t i, Reglette& reglette) {
    // A letter the bag does not hold moves nothing, so no count falls below 0.
    if (i < 1 || i > indiceJoker || partie.sac[i] == 0)
        return;
    ++reglette[i];
    --partie.sac[i];
    if (partie.totalSac > 0)
        --partie.totalSac;
}

void tirage(Reglette& reglette) {
    int besoin = partie.nbLettres - nbLettresReglette(reglette);
    if (partie.totalSac < besoin)
        besoin = partie.totalSac;
    for (int k = 0; k < besoin && partie.totalSac > 0; ++k)
        lettreVersReglette(indiceTuile(hasard() % partie.totalSac), reglette);
}

void regletteEnTexte(const Reglette& reglette) {
    char* texte = partie.texteReglette;
    std::fill(std::begin(partie.texteReglette), std::end(partie.texteReglette), '\0');
    int n = 0;
    // The text holds at most maxLettres letters, whatever the rack counts.
    auto ajouter = [&](char lettre, int fois) {
        for (; fois > 0 && n < maxLettres; --fois)
            texte[n++] = lettre;
    };
    for (int i = 1; i < nbIndices; ++i)
        ajouter(lettreDIndice(i), reglette[i]);
}

void actualiserReglettes() {
    char dernier[sizeof partie.texteReglette];
    std::copy(std::begin(partie.texteReglette), std::end(partie.texteReglette), dernier);
    const int places = std::clamp<int>(partie.nbLettres, 0, maxLettres);
    const int joueurs = std::clamp<int>(partie.nbJoueurs, 0, maxJoueurs);
    for (int j = 0; j < joueurs; ++j) {
        regletteEnTexte(partie.reglettes[j]);
        char* texte = partie.joueurs.reglettesTexte[j];
        std::fill(texte, texte + nbIndices, '\0');
        std::copy_n(partie.texteReglette, places, texte);
    }
    std::copy(std::begin(dernier), std::end(dernier), partie.texteReglette);
    ihm().afficherReglettes();
}

int16_t indiceLettre(char c) {
    if ((c >= 'a' && c <= 'z') || c == '?')
        return indiceJoker;
    if (c >= 'A' && c <= 'Z')
        return static_cast<int16_t>(c - 64);
    ihm().afficherMessage(formater("pb avec indiceLettre: !%c!", c));
    return 0;
}
