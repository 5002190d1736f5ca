/*
 * Keeps the log of turns as a vector whose last entry is the open one, filled in place during the
 * turn. Closing a turn that laid nothing overwrites that entry's result and then appends a fresh
 * one, so the old entry must be complete before the append. The words of a move are read back from
 * a board view, where a zero square ends a word.
 */
#include "engine/historique.h"

#include "engine/goodmove.h"
#include "engine/sac.h"

#include <algorithm>

namespace {
// Closes the open entry as a turn that laid nothing: the tiles that an abandoned attempt of the
// turn wrote (count, coordinates, direction, letters) go.
void fermerSansPose(const std::string& texte, int16_t type, int16_t joueur) {
    // The rack fields are left alone: historiqueSansPose still reads valreglette after this call.
    c_historique& e = entreeOuverte();
    e.Pts = 0;
    e.nbPlaces = 0;
    e.Horiz = 0;
    std::fill(std::begin(e.X), std::end(e.X), 0);
    std::fill(std::begin(e.Y), std::end(e.Y), 0);
    std::fill(std::begin(e.lettre), std::end(e.lettre), '\0');
    copierChamp(e.MotVlx, texte, largeurMotVlx);
    e.Type = type;
    e.J = joueur;
}
} // namespace

void compterLettres(std::string_view texte, int16_t (&comptes)[nbIndices]) {
    std::fill(std::begin(comptes), std::end(comptes), 0);
    for (char c : texte)
        ++comptes[indiceLettre(c)];
}

std::string motTraversant(const uint8_t (*vue)[taillePlateau], int a, int b, bool premierIndice) {
    if (a < 0 || a >= taillePlateau || b < 0 || b >= taillePlateau)
        return {};
    auto lettre = [&](int p) { return premierIndice ? vue[p][b] : vue[a][p]; };
    int p = premierIndice ? a : b;
    if (!lettre(p))
        return {};
    // With C, A, T at 3 to 5 and p = 4, this backs up to 3; the loop below then reads CAT and
    // stops at 6.
    while (p > 0 && lettre(p - 1))
        --p;
    std::string mot;
    for (; p < taillePlateau && lettre(p); ++p)
        mot += static_cast<char>(lettre(p));
    return mot;
}

c_historique::c_historique(const c_historique& autre) : ChampsHistorique(autre) {
    Horiz = autre.Horiz == 1 ? 1 : 0;
}

c_historique& c_historique::operator=(const c_historique& autre) {
    ChampsHistorique::operator=(autre);
    // Must follow the base assignment, which has just copied the raw value.
    Horiz = autre.Horiz == 1 ? 1 : 0;
    return *this;
}

c_historique& entreeOuverte() {
    return historique.back();
}

void ajouterHistorique() {
    historique.emplace_back();
    copierChamp(historique.back().valreglette, "-------", largeurReglette);
    ++partie.nbHistorique;
}

void historiqueEchange(const std::string& texte, int16_t type, int16_t joueur,
                       const std::string& rejetees) {
    fermerSansPose(texte, type, joueur);
    copierChamp(entreeOuverte().LettresRejetees, rejetees, largeurRejetees);
    ajouterHistorique();
}

void historiquePasse(const std::string& texte, int16_t type, int16_t joueur) {
    fermerSansPose(texte, type, joueur);
    ajouterHistorique();
}

void historiqueSansPose(const std::string& texte, int16_t type, int16_t joueur) {
    fermerSansPose(texte, type, joueur);
    c_historique& e = entreeOuverte();
    copierChamp(e.ValNouvReglette, texteChamp(e.valreglette), largeurReglette);
    // Comes last because growing the vector can invalidate e.
    ajouterHistorique();
}

void motsFormes(const uint8_t (*vueCroisee)[taillePlateau]) {
    c_historique& e = entreeOuverte();
    std::string mots = motTraversant(vueCroisee, e.X[1], e.Y[1], true);
    copierChamp(goodMove.mot, mots, sizeof goodMove.mot - 1);
    copierChamp(e.MotVlx, mots, largeurMotVlx);
    // A count of 0 or less leaves the main word alone in valcoup.
    const int n = std::clamp<int>(e.nbPlaces, 0, maxLettres);
    for (int k = 1; k <= n; ++k) {
        if (e.X[k] == 0 || e.Y[k] == 0)
            continue;
        const std::string croise = motTraversant(vueCroisee, e.X[k], e.Y[k], false);
        // A tile without neighbours across the move reads as one letter and forms no word; CHAT
        // with a crossing AS gives "CHAT,AS".
        if (croise.size() >= 2)
            mots += "," + croise;
    }
    copierChamp(e.valcoup, mots, largeurValcoup);
}

void comptesReglettes(int16_t (&apres)[nbIndices], int16_t (&avant)[nbIndices]) {
    // Needs the turn's entry still open: after ajouterHistorique, the rack before the turn would
    // read "-------".
    const c_historique& e = entreeOuverte();
    compterLettres(texteChamp(e.ValNouvReglette), apres);
    compterLettres(texteChamp(e.valreglette), avant);
}
