#include "engine/motsaisi.h"

#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/pilote.h"
#include "engine/recherche.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "engine/verifcoup.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <string_view>

namespace {

bool horsPlateau(const Case& c) {
    const int n = dimensionPlateau();
    return c.colonne < 1 || c.colonne > n || c.ligne < 1 || c.ligne > n;
}

// The edge test comes first, so plateauH is not read beyond the playing area. Counting outside
// squares as free also ends the loop that skips filled squares.
bool libre(const Case& c) {
    return horsPlateau(c) || !estLettre(dicoPartie.plateauH[c.ligne][c.colonne]);
}

void avancer(Case& c, bool horizontal) {
    ++(horizontal ? c.colonne : c.ligne);
}

// The first character of a typed text (UTF-8), taken off the text: a square takes one.
std::string_view prendreCaractere(std::string_view& texte) {
    const std::string_view caractere = texte.substr(0, octetsDebut(texte, 1, texte.size()));
    texte.remove_prefix(caractere.size());
    return caractere;
}

// The letter of a typed '?', lower case: asked until the answer starts with a letter.
char lettreDuJoker() {
    for (;;) {
        std::string reponse;
        if (ihm().saisirTexte(traduire("Quelle lettre pour le joker ? "),
                              traduire("Votre lettre ( de 'A' à 'Z'): "), reponse) &&
            !reponse.empty()) {
            const char l = minuscule(reponse[0]);
            if (l >= 'a' && l <= 'z')
                return l;
        }
    }
}

// The board letter for a typed one ('A'..'Z', '?'), out of the rack: the tile, or a blank (lower
// case); 0 when the rack can give neither.
char prendreLettre(char lettre, Reglette& reglette) {
    const bool valide = lettre == '?' || (lettre >= 'A' && lettre <= 'Z');
    if (!valide)
        return 0;
    // For 'C' the index is 3: with reglette[3] above 0 the tile is spent and 'C' returned; with 0
    // there and a blank in the rack, the blank is spent and 'c' returned.
    if (lettre != '?' && reglette[lettre - 'A' + 1] > 0) {
        --reglette[lettre - 'A' + 1];
        return lettre;
    }
    if (reglette[indiceJoker] == 0)
        return 0;
    --reglette[indiceJoker];
    return lettre == '?' ? lettreDuJoker() : minuscule(lettre);
}

// Needs lettresMain[i] already set. Positions are stored from index 1, but the entry's letters
// from 0 and backwards: with n = 3, tile 0 goes to lettre[2] and tile 2 to lettre[0]. X takes the
// coordinate that runs along the word and Y the fixed one, so a vertical move has its row in X.
void noterTuile(int i, int n, const Case& c, bool horizontal) {
    goodMove.posTuiles[i + 1] = c.colonne;
    goodMove.ligneTuiles[i + 1] = c.ligne;
    c_historique& entree = entreeOuverte();
    entree.X[i + 1] = horizontal ? c.colonne : c.ligne;
    entree.Y[i + 1] = horizontal ? c.ligne : c.colonne;
    entree.lettre[n - 1 - i] = goodMove.lettresMain[i];
}

} // namespace

std::string nouvellesLettres(const std::string& mot, Case& depart, bool horizontal) {
    std::string nouvelles;
    Case c = depart;
    std::string_view reste = mot;
    while (!reste.empty() && !horsPlateau(c)) {
        const std::string_view lettre = prendreCaractere(reste);
        if (libre(c))
            nouvelles += lettre;
        else if (nouvelles.empty())
            avancer(depart, horizontal);
        avancer(c, horizontal);
    }
    // Past the edge every square is empty: the rest of the word is new, with no walk.
    return nouvelles += reste;
}

std::string poserLettresSaisies(const std::string& nouvelles, Case depart, bool horizontal,
                                Reglette& reglette, bool noterCoup) {
    const int n = static_cast<int>(nbCaracteres(nouvelles));
    std::string_view reste = nouvelles;
    Case c = depart;
    for (int i = 0; i < n; ++i) {
        if (horsPlateau(c) || i >= maxLettres)
            return traduire("Vous dépassez du plateau de jeu");
        partie.colonnesPosees[i] = c.colonne;
        partie.lignesPosees[i] = c.ligne;
        goodMove.lettresMain[i] = 0;
        // A character of one byte is read in capitals; one of more bytes names no tile.
        std::string tapee(prendreCaractere(reste));
        if (tapee.size() == 1)
            tapee[0] = majuscule(tapee[0]);
        const char lettre = tapee.size() == 1 ? prendreLettre(tapee[0], reglette) : 0;
        if (lettre == 0)
            return formaterCaractere("Vous ne pouvez jouer la lettre '%c'", tapee);
        dicoPartie.ecrireCase(c.ligne, c.colonne, static_cast<uint8_t>(lettre));
        // Outside 'A'..'Z': the giving back knows a blank by this byte.
        goodMove.lettresMain[i] =
            lettre >= 'a' ? static_cast<char>(0x80 + (lettre - 'a' + 1)) : lettre;
        if (noterCoup)
            noterTuile(i, n, c, horizontal);
        do
            avancer(c, horizontal);
        while (!libre(c));
        actualiserReglettes();
    }
    return {};
}

std::string refusPremierCoup() {
    int posees = 0;
    // Squares are numbered from 1, so a 0 coordinate marks an unused slot.
    for (int k = 0; k < maxLettres; ++k)
        posees += partie.colonnesPosees[k] != 0 && partie.lignesPosees[k] != 0;
    if (posees < 2)
        return traduire("Pour le premier coup, il faut jouer au moins 2 lettres");
    if (!departOccupe(dicoPartie))
        return traduire("Pour le premier coup, il faut passer par le centre");
    return {};
}

void jouerMotSaisi(const std::string& mot, Case clic, bool horizontal) {
    dicoPartie.assurerControles();
    const bool premierCoup = !departOccupe(dicoPartie);
    chronoEnMarche = false;
    const std::string nouvelles = nouvellesLettres(mot, clic, horizontal);
    goodMove.nbPoses = static_cast<int16_t>(nbCaracteres(nouvelles));
    goodMove.sens = horizontal ? 'H' : 'V';
    c_historique& entree = entreeOuverte();
    entree.nbPlaces = goodMove.nbPoses;
    entree.Horiz = horizontal ? 1 : 0;
    entree.Type = typeCoup;
    std::string refus = poserLettresSaisies(nouvelles, clic, horizontal,
                                            partie.reglettes[partie.joueurCourant], true);
    if (refus.empty()) {
        ihm().afficherPlateau();
        if (premierCoup)
            refus = refusPremierCoup();
    }
    if (!refus.empty()) {
        ihm().afficherMessage(refus);
        reprendreLettres();
        return;
    }
    switch (verifierCoup()) {
    case motInexistant:
        coupErrone();
        break;
    case coupJoue:
        actualiserReglettes();
        ihm().afficherPlateau();
        std::fill_n(partie.colonnesPosees, partie.nbLettres, 0);
        std::fill_n(partie.lignesPosees, partie.nbLettres, 0);
        joueurSuivant(false);
        break;
    default:
        reprendreLettres();
        break;
    }
}
