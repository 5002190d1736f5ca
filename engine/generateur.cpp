// The move generator of DicoPartie: for each line of a view, every word of the list that can be
// laid through an anchor (an empty square touching a letter) from the search rack, walked depth
// first in the word graph with the rack's counts changed in place. Moves are found in a fixed
// order (horizontal view first, lines from the top, anchors along the line, shorter words
// first, letters in code order), and of several moves with the best score the first one found
// is kept: an optimisation must keep that order.

#include "engine/generateur.h"
#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/saisiedp.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <limits>

namespace {

int32_t valeurEmpilee(uint8_t entree) {
    return partie.valeurs[entree > 26 ? indiceJoker : entree];
}

// What the bounds read of one line of a view, by its empty squares e: the most a tile the
// rack can lay there is worth (-1: none), weighed by the letter multiplier and, when a word
// crosses it, by the word multiplier too; the board letters that touch it before and after,
// their values and where they end.
struct LigneBornee {
    int32_t valeurMax[taillePlateau];
    int32_t multLettre[taillePlateau];
    int32_t multMot[taillePlateau];
    int64_t principal[taillePlateau]; // in the main word: the best tile weighed, the letters after
    int64_t croise[taillePlateau];    // the cross word weighed by the word multiplier, or 0
    int64_t avant[taillePlateau];     // the board letters just before it
    int debut[taillePlateau];         // the first of those before it, or it
    int fin[taillePlateau];           // the last of the board letters just after it, or it
};

// What the bounds read of the search rack.
struct Reglette {
    int tuiles;
    int tuilesBonus; // the tiles that earn the bonus (the rack's size)
    int32_t bonus;
    int longueurPermise;
    const int32_t* meilleuresValeurs;
};

int16_t borne16(int64_t borne) {
    return static_cast<int16_t>(std::clamp<int64_t>(borne, std::numeric_limits<int16_t>::min(),
                                                    std::numeric_limits<int16_t>::max()));
}

// The bounds of the moves whose first tile goes on empty square s, for the squares s an anchor
// reads: tuilesMin[s] tiles at least reach that anchor (0: no anchor reads s). The k tiles of a
// move (k at most the rack's) take consecutive empty squares from s, each one that a tile of the
// rack may take; the word runs over the board letters touching them. A tile counts its value v
// times its square's letter multiplier, times the word multipliers in the main word and times its
// square's word multiplier in its cross word: v times a weight w. With m the least weight of the
// squares, the rack's k highest values at m, and each square's best tile at its weight above m,
// bound every arrangement. The moves that earn the bonus are bounded apart; where none fits the
// bound is the lowest 16-bit number, and a bound past the highest one is that (the totals are
// kept in 16 bits).
void bornerFenetres(const LigneBornee& b, const Reglette& reglette, const uint8_t* tuilesMin,
                    int premier, int dernier, DicoPartie::BornesLigne& l) {
    constexpr int16_t aucune = std::numeric_limits<int16_t>::min();
    static constexpr auto rangeeVide = [] {
        std::array<int16_t, maxLettres + 2> rangee{};
        rangee.fill(std::numeric_limits<int16_t>::min());
        return rangee;
    }();
    for (int s = premier; s <= dernier; ++s) {
        const int kMin = tuilesMin[s];
        if (kMin == 0)
            continue;
        int16_t* fenetres = l.fenetres[s];
        std::memcpy(fenetres, rangeeVide.data(), sizeof l.fenetres[s]);
        l.bonus[s] = aucune;
        if (b.valeurMax[s] < 0)
            continue;
        const int debut = b.debut[s];
        const int finPermise = debut + reglette.longueurPermise - 1; // the word's last square
        const int finFenetres = std::min(l.nbVides, s + reglette.tuiles);
        // A word multiplier past the plafond makes every bound the highest one anyway.
        constexpr int64_t plafond = int64_t{1} << 24;
        int64_t principal = b.avant[s], croise = 0, facteur = 1, maxima = 0;
        int64_t multMin = std::numeric_limits<int32_t>::max();
        for (int e = s; e < finFenetres; ++e) {
            if (b.valeurMax[e] < 0 || b.fin[e] > finPermise)
                break;
            principal += b.principal[e];
            croise += b.croise[e];
            facteur = std::min(facteur * b.multMot[e], plafond);
            multMin = std::min<int64_t>(multMin, b.multLettre[e]);
            maxima += b.valeurMax[e];
            const int k = e - s + 1;
            if (k < kMin || b.fin[e] == debut)
                continue;
            const int64_t m = facteur * multMin;
            const int64_t total =
                facteur * principal + croise + m * (reglette.meilleuresValeurs[k] - maxima);
            if (k == reglette.tuilesBonus)
                l.bonus[s] = borne16(total + reglette.bonus);
            else
                fenetres[k] = borne16(total);
        }
        for (int k = reglette.tuiles - 1; k >= kMin; --k)
            fenetres[k] = std::max(fenetres[k], fenetres[k + 1]);
    }
}

} // namespace

// The search lays from a copy of the search rack held in ints: a store into an array of bytes
// could alias anything, and the walk would read its tables anew after each letter taken.
void DicoPartie::commencerRecherche() {
    solutions.clear();
    partiesGauches.clear();
    etatPartiesGauches = EtatPartiesGauches::aLister;
    pileLettres[0] = 0;
    sommetPile = 0;
    const int joueur = std::clamp<int>(partie.joueurCourant, 0, maxJoueurs - 1);
    longueurPermise = longueurPourNiveau(partie.joueurs.niveaux[joueur]);
    tuilesEnMain = 0;
    lettresEnMain = 0;
    for (int k = 1; k < nbIndices; ++k) {
        comptesReglette[k] = partie.regletteRecherche[k];
        tuilesEnMain += comptesReglette[k];
        if (k <= 26 && comptesReglette[k] > 0)
            lettresEnMain |= 1u << k;
    }
    preparerBornes();
}

// Entry i: the codes of the edges from arcs[i] to the end of its list, one bit per code; at
// the start of a list, the whole list.
// Entry i of longueursListes likewise: bit n set when a word ends n letters on from the edges
// of the list from arcs[i] on (n from 1 to 15, the longest line); of lettresListes, the codes
// of every letter of those words from there on. A list comes after the lists
// of its children, so they are known when it is reached.
void DicoPartie::indexerListes() {
    arcsIndexes.assign(arcs.size(), {});
    for (size_t i = arcs.size(); i-- > 1;) {
        const uint32_t suite =
            dernierArc(arcs[i]) || i + 1 == arcs.size() ? 0 : arcsIndexes[i + 1].codes;
        arcsIndexes[i] = {arcs[i], (1u << codeArc(arcs[i])) | suite};
    }
    longueursListes.assign(arcs.size(), 0);
    lettresListes.assign(arcs.size(), 0);
    for (size_t debut = 1; debut < arcs.size();) {
        size_t fin = debut;
        while (fin + 1 < arcs.size() && !dernierArc(arcs[fin]))
            ++fin;
        uint16_t suite = 0;
        uint32_t lettres = 0;
        for (size_t i = fin + 1; i-- > debut;) {
            const uint32_t fils = indexFils(arcs[i]);
            const bool connu = fils != 0 && fils < i;
            const uint32_t plusLoin = connu ? longueursListes[fils] : 0;
            suite |=
                static_cast<uint16_t>((finDeMot(arcs[i]) ? 2u : 0u) | (plusLoin << 1 & 0xFFFC));
            lettres |= 1u << codeArc(arcs[i]) | (connu ? lettresListes[fils] : 0);
            longueursListes[i] = suite;
            lettresListes[i] = lettres;
        }
        debut = fin + 1;
    }
}

uint32_t DicoPartie::lettresPermises() const {
    return comptesReglette[indiceJoker] > 0 ? toutesLettres : lettresEnMain;
}

// The letter itself when the rack holds it, else a blank (the caller knows that one of them is
// left): a blank is never tried where the letter itself can be laid.
uint8_t DicoPartie::prendreLettre(uint32_t k) {
    const auto entree = static_cast<uint8_t>(comptesReglette[k] > 0 ? k : k + blancEmpile);
    retirerLettre(entree);
    return entree;
}

// A blank's count is that of the joker's index, whose bit lettresEnMain never holds.
void DicoPartie::retirerLettre(uint8_t entree) {
    const int k = entree > 26 ? indiceJoker : entree;
    // Without a branch: whether the count falls to 0 cannot be foreseen.
    lettresEnMain &= ~(static_cast<uint32_t>(--comptesReglette[k] == 0) << k);
}

void DicoPartie::rendreLettre(uint8_t entree) {
    const int k = entree > 26 ? indiceJoker : entree;
    ++comptesReglette[k];
    lettresEnMain |= (1u << k) & toutesLettres;
}

// The search keeps the moves tied with the best in the order it met them; they go back to the
// order of discovery, whose first one is the best move. The list shows what this search found,
// nothing when it found nothing: the lines of an earlier search belong to another rack.
void DicoPartie::terminerRecherche() {
    if (!solutions.empty()) {
        std::sort(solutions.begin(), solutions.end(),
                  [](const solution& a, const solution& b) { return a.rang < b.rang; });
        partie.nbEgalites = static_cast<int16_t>(solutions.size() - 1);
        retenirMeilleurCoup(solutions.front());
    }
    afficherSolutions();
}

void DicoPartie::retenirMeilleurCoup(const solution& s) {
    goodMove.lettresPosees = s.mot;
    goodMove.ligneMot = s.r;
    goodMove.apres = s.c;
    goodMove.vue = s.sens == 'H' ? plateauH : plateauV;
    goodMove.nbPoses = s.nb;
    goodMove.sens = s.sens;
    copierChamp(goodMove.textePosition, s.lsens, sizeof goodMove.textePosition - 1);
    // Slots past the tiles keep what earlier moves left there.
    std::copy_n(s.lx, s.nb + 1, goodMove.posTuiles);
    std::copy_n(s.ly, s.nb + 1, goodMove.ligneTuiles);
    copierChamp(goodMove.mot, s.lmot, sizeof goodMove.mot - 1);
    goodMove.score = s.score;
    goodMove.meilleurScore = s.score;
}

// The rack's values highest first, and whether the skin's values and multipliers are such that
// a bound can be trusted (none below 0, no multiplier below 1): else every anchor is visited.
void DicoPartie::preparerBornes() {
    nbAncres = 0;
    // The first move is not bounded.
    static const BornesLigne sansLimite = [] {
        BornesLigne l{};
        for (auto& rangee : l.fenetres)
            std::fill(std::begin(rangee), std::end(rangee), std::numeric_limits<int16_t>::max());
        std::fill(std::begin(l.bonus), std::end(l.bonus), std::numeric_limits<int16_t>::max());
        return l;
    }();
    bornesLigne = &sansLimite;
    videAncre = maxLettres;
    std::fill(std::begin(bornesPlusLongues), std::end(bornesPlusLongues),
              std::numeric_limits<int16_t>::max());
    rangAncre = 0;
    coupsAncre = 0;
    bornesSures = partie.valBonus >= 0;
    for (int k = 1; k < nbIndices; ++k)
        bornesSures = bornesSures && partie.valeurs[k] >= 0;
    const int n = dimensionPlateau();
    for (int r = 1; r <= n; ++r)
        for (int c = 1; c <= n; ++c)
            bornesSures = bornesSures && partie.multLettre[r][c] >= 1 && partie.multMot[r][c] >= 1;
    // Each tile's value goes in place among the higher ones before it.
    int32_t valeurs[maxLettres] = {};
    int t = 0;
    for (int k = 1; k < nbIndices; ++k) {
        for (int i = 0; i < comptesReglette[k] && t < maxLettres; ++i) {
            int j = t++;
            for (; j > 0 && valeurs[j - 1] < partie.valeurs[k]; --j)
                valeurs[j] = valeurs[j - 1];
            valeurs[j] = partie.valeurs[k];
        }
    }
    for (int k = 0; k < maxLettres; ++k)
        meilleuresValeurs[k + 1] = meilleuresValeurs[k] + valeurs[k];
}

void DicoPartie::genererTousCoups() {
    commencerRecherche();
    releverAncres(false);
    releverAncres(true);
    visiterAncres();
    terminerRecherche();
}

void DicoPartie::choisirVue(bool vertical) {
    masquesCourants = vertical ? &masquesV : &masquesH;
    vueCourante = vertical ? &plateauV : &plateauH;
    scoresCourants = vertical ? &scoresCroisesV : &scoresCroisesH;
}

void DicoPartie::choisirLigne(int ligne) {
    ligneCourante = static_cast<uint32_t>(ligne);
    masquesLigne = (*masquesCourants)[ligne];
    vueLigne = (*vueCourante)[ligne];
    scoresLigne = (*scoresCourants)[ligne];
    // Square q of the line is (ligne, q) in the horizontal view, (q, ligne) in the vertical one.
    const bool horizontal = vueCourante == &plateauH;
    multLettreLigne = horizontal ? &partie.multLettre[ligne][0] : &partie.multLettre[0][ligne];
    multMotLigne = horizontal ? &partie.multMot[ligne][0] : &partie.multMot[0][ligne];
    pasLigne = horizontal ? 1 : taillePlateau;
}

// The anchors of one view, in the order of discovery: lines from the first, anchors along the
// line; each with its bound.
void DicoPartie::releverAncres(bool vertical) {
    choisirVue(vertical);
    const Vue& vue = *vueCourante;
    const int n = dimensionPlateau();
    for (int l = 1; l <= n; ++l) {
        const int premiere = nbAncres;
        int precedente = 0;
        for (int p = 1; p <= n; ++p) {
            const bool ancre =
                !estLettre(vue[l][p]) && (estLettre(vue[l - 1][p]) || estLettre(vue[l + 1][p]) ||
                                          estLettre(vue[l][p - 1]) || estLettre(vue[l][p + 1]));
            if (!ancre)
                continue;
            const auto rang =
                static_cast<uint32_t>((vertical * taillePlateau + l) * taillePlateau + p);
            ancres[nbAncres++] = {std::numeric_limits<int16_t>::max(),
                                  rang,
                                  static_cast<uint8_t>(vertical),
                                  static_cast<uint8_t>(l),
                                  static_cast<uint8_t>(p),
                                  static_cast<uint8_t>(precedente)};
            precedente = p;
        }
        if (nbAncres > premiere)
            bornerLigne(vertical, l, premiere);
    }
}

// The bounds of line ligne of the current view, whose anchors start at premiere; only the
// empty squares where a move through one of them may start are bounded.
void DicoPartie::bornerLigne(bool vertical, int ligne, int premiere) {
    choisirLigne(ligne);
    BornesLigne& l = bornesLignes[vertical][ligne];
    const int n = dimensionPlateau();
    // The first empty square from q on is the one after those before q.
    int vides = 0;
    for (int q = 1; q <= n; ++q) {
        l.premierVide[q] = static_cast<uint8_t>(vides);
        if (!estLettre(vueLigne[q]))
            l.vides[vides++] = static_cast<uint8_t>(q);
    }
    l.premierVide[n + 1] = static_cast<uint8_t>(vides);
    l.nbVides = vides;
    // A move through an anchor starts at most gaucheMax empty squares before it, all of them
    // after the previous anchor: each square is read by one anchor at most.
    uint8_t tuilesMin[taillePlateau] = {};
    for (int i = premiere; i < nbAncres; ++i) {
        const int v = l.premierVide[ancres[i].position];
        for (int g = gaucheMax(ancres[i].position, ancres[i].precedente); g >= 0; --g)
            tuilesMin[v - g] = static_cast<uint8_t>(g + 1);
    }
    const int premier = l.premierVide[ancres[premiere].position] -
                        gaucheMax(ancres[premiere].position, ancres[premiere].precedente);
    const int dernier = l.premierVide[ancres[nbAncres - 1].position];
    if (!bornesSures) {
        for (int s = premier; s <= dernier; ++s) {
            std::fill(std::begin(l.fenetres[s]), std::end(l.fenetres[s]),
                      std::numeric_limits<int16_t>::max());
            l.bonus[s] = std::numeric_limits<int16_t>::max();
        }
    } else {
        const uint32_t jouables = lettresPermises() & toutesLettres;
        LigneBornee b;
        // The squares the moves from premier to dernier may take.
        const int finVides = std::min(l.nbVides, dernier + tuilesEnMain);
        const uint8_t* carres = vueLigne;
        for (int e = premier; e < finVides; ++e) {
            const int q = l.vides[e];
            const int32_t multLettre = multLettreLigne[q * pasLigne];
            const int32_t multMot = multMotLigne[q * pasLigne];
            b.multLettre[e] = multLettre;
            b.multMot[e] = multMot;
            int32_t valeurMax = -1;
            const uint32_t permises = masquesLigne[q] & jouables;
            const uint32_t enMain = permises & lettresEnMain;
            // Most squares allow the whole rack: its highest value.
            if (permises == 0)
                valeurMax = -1;
            else if (enMain == lettresEnMain)
                valeurMax = meilleuresValeurs[1];
            else {
                if (comptesReglette[indiceJoker] > 0)
                    valeurMax = partie.valeurs[indiceJoker];
                for (uint32_t lettres = enMain; lettres != 0; lettres &= lettres - 1)
                    valeurMax =
                        std::max<int32_t>(valeurMax, partie.valeurs[std::countr_zero(lettres)]);
            }
            b.valeurMax[e] = valeurMax;
            const int32_t croise = scoresLigne[q];
            const int64_t ponderee = int64_t{valeurMax} * multLettre;
            b.croise[e] =
                croise == sansCroisement ? 0 : int64_t{multMot} * croise + ponderee * multMot;
            int64_t avant = 0, apres = 0;
            int debut = q, fin = q;
            while (estLettre(carres[debut - 1]))
                avant += valeurSurPlateau(carres[--debut]);
            while (estLettre(carres[fin + 1]))
                apres += valeurSurPlateau(carres[++fin]);
            b.principal[e] = ponderee + apres;
            b.avant[e] = avant;
            b.debut[e] = debut;
            b.fin[e] = fin;
        }
        const Reglette reglette{tuilesEnMain, partie.nbLettres, partie.valBonus, longueurPermise,
                                meilleuresValeurs};
        bornerFenetres(b, reglette, tuilesMin, premier, dernier, l);
    }
    for (int i = premiere; i < nbAncres; ++i) {
        choisirAncre(l, ancres[i].position, ancres[i].precedente);
        ancres[i].borne = bornesPlusLongues[0];
    }
}

// The most letters that may stand before the anchor at position, after the anchor at
// precedente: the empty squares between them, none when a letter stands just before it, and
// one tile left for the anchor.
int DicoPartie::gaucheMax(int position, int precedente) const {
    const int avant = estLettre(vueLigne[position - 1]) ? 0 : position - precedente - 1;
    return std::min(avant, tuilesEnMain - 1);
}

void DicoPartie::choisirAncre(const BornesLigne& ligne, int position, int precedente) {
    bornesLigne = &ligne;
    videAncre = ligne.premierVide[position];
    const int plusGrande = gaucheMax(position, precedente);
    int16_t plusLongues = std::numeric_limits<int16_t>::min();
    // The walk reads one entry past the longest part that fits.
    bornesPlusLongues[plusGrande + 1] = plusLongues;
    for (int g = plusGrande; g >= 0; --g) {
        const int s = videAncre - g;
        plusLongues = std::max({plusLongues, ligne.fenetres[s][g + 1], ligne.bonus[s]});
        bornesPlusLongues[g] = plusLongues;
    }
}

// Whether a word going on from arc at position may still lay the tiles that earn the bonus:
// the list must hold a word that reaches the empty square where the last of them goes, and
// that holds every letter left in the rack when they all go.
bool DicoPartie::bonusAtteignable(uint32_t arc, int position) const {
    const int reste = partie.nbLettres - sommetPile;
    if (reste <= 0)
        return reste == 0;
    const int dernier = bornesLigne->premierVide[position] + reste - 1;
    if (dernier >= bornesLigne->nbVides)
        return false;
    const int longueur = bornesLigne->vides[dernier] - position + 1;
    const uint32_t i = indexFils(arc);
    // A rack larger than the bonus asks for keeps some of its letters.
    return i != 0 && longueur <= 15 && (longueursListes[i] >> longueur) != 0 &&
           (tuilesEnMain != partie.nbLettres || (lettresEnMain & ~lettresListes[i]) == 0);
}

// Whether a move with gauche tiles before the anchor may reach the best score.
inline bool DicoPartie::peutPoursuivre(int gauche) const {
    const int s = videAncre - gauche;
    return bornesLigne->fenetres[s][gauche + 1] >= goodMove.meilleurScore ||
           bornesLigne->bonus[s] >= goodMove.meilleurScore;
}

// The same for a listed part, whose letters chemin holds and are not laid yet: for the bonus,
// the words from it must hold every letter of the rack but those of the part.
inline bool DicoPartie::peutPoursuivre(const PartieGauche& g, const uint8_t* chemin) const {
    const int s = videAncre - g.longueur;
    if (bornesLigne->fenetres[s][g.longueur + 1] >= goodMove.meilleurScore)
        return true;
    if (bornesLigne->bonus[s] < goodMove.meilleurScore)
        return false;
    if (tuilesEnMain != partie.nbLettres || g.longueur >= partie.nbLettres)
        return true;
    // A blank counts as the letter it stands for: the test is only the weaker for it.
    uint32_t lettresPartie = 0;
    for (int d = 1; d <= g.longueur; ++d)
        lettresPartie |= 1u << (chemin[d] & masqueCode);
    return (lettresEnMain & ~lettresPartie & ~lettresListes[indexFils(g.arc)]) == 0;
}

// Whether laying one more tile at position, after arc, may lead to a move that reaches the best
// score: the next tile is the (sommetPile - gaucheCourante + 1)th from the anchor on.
inline bool DicoPartie::peutPoser(uint32_t arc, int position) const {
    const int s = videAncre - gaucheCourante;
    return bornesLigne->fenetres[s][sommetPile + 1] >= goodMove.meilleurScore ||
           (bornesLigne->bonus[s] >= goodMove.meilleurScore && bonusAtteignable(arc, position));
}

// By falling bound, of equal bounds the first discovered first; an anchor whose bound is below
// the best score found cannot give a move that reaches it, nor can any after it.
void DicoPartie::visiterAncres() {
    std::sort(ancres, ancres + nbAncres, [](const Ancre& a, const Ancre& b) {
        return a.borne != b.borne ? a.borne > b.borne : a.rang < b.rang;
    });
    for (int i = 0; i < nbAncres; ++i) {
        const Ancre& a = ancres[i];
        if (a.borne < goodMove.meilleurScore)
            break;
        choisirVue(a.vertical != 0);
        choisirLigne(a.ligne);
        colonneAncre = a.position;
        rangAncre = a.rang;
        coupsAncre = 0;
        choisirAncre(bornesLignes[a.vertical][a.ligne], a.position, a.precedente);
        traiterAncre(a.position, a.precedente);
    }
}

// Every square between the previous anchor and this one is free of cross-checks: either they
// all hold letters (the word starts with them, just after the previous anchor) or none touches
// a letter (the letters before the anchor may go there).
void DicoPartie::traiterAncre(int ancre, int ancrePrecedente) {
    if (estLettre(vueLigne[ancre - 1])) {
        gaucheCourante = 0;
        etendreDroite(racine, ancrePrecedente + 1);
    } else
        partieGauche(racine, ancre - ancrePrecedente - 1);
}

// Normally on an empty board; in solving mode the board may hold letters away from the start
// square, and the letters before it then stop at the first square that touches one, as before
// an anchor. They never leave the board.
void DicoPartie::premierCoup() {
    commencerRecherche();
    choisirVue(false);
    const int n = dimensionPlateau();
    const int ligne = partie.caseDepart.ligne;
    const int colonne = partie.caseDepart.colonne;
    if (ligne >= 1 && ligne <= n && colonne >= 1 && colonne <= n) {
        choisirLigne(ligne);
        colonneAncre = static_cast<uint32_t>(colonne);
        int debut = colonne;
        if (estLettre(vueLigne[colonne - 1])) {
            while (estLettre(vueLigne[debut - 1]))
                --debut;
        } else {
            // An empty square that touches no letter.
            auto libre = [&](int p) {
                return !estLettre(vueLigne[p]) && !estLettre(vueLigne[p - 1]) &&
                       !estLettre(plateauH[ligne - 1][p]) && !estLettre(plateauH[ligne + 1][p]);
            };
            while (colonne - debut < 6 && debut > 1 && libre(debut - 1))
                --debut;
        }
        traiterAncre(colonne, debut - 1);
    }
    terminerRecherche();
}

// Whether etendreDroite(arc, position) could do anything: a word that ends there, or a next
// letter to follow. The walk asks before each call, which most of the time it can spare.
inline bool DicoPartie::peutEtendre(uint32_t arc, int position) const {
    const uint8_t carre = vueLigne[position];
    const uint32_t i = indexFils(arc);
    if (estLettre(carre))
        return i != 0 && (arcsIndexes[i].codes >> (carre & masqueCode) & 1) != 0;
    return finDeMot(arc) ||
           (i != 0 && (arcsIndexes[i].codes & masquesLigne[position] & lettresPermises()) != 0);
}

// The letters of a list are tried in ascending code order, the list's own order.
MOZALIK_COMPTE_BITS void DicoPartie::partieGauche(uint32_t arc, int limite) {
    if (arc == racine && sommetPile == 0 && partiesGauchesListees()) {
        parcourirPartiesGauches(limite);
        return;
    }
    // Without its end-of-word bit the prefix alone is never recorded as a word.
    const uint32_t prefixe = arc & ~bitFinDeMot;
    const int ancre = static_cast<int>(colonneAncre);
    if (peutPoursuivre(sommetPile) && peutEtendre(prefixe, ancre)) {
        gaucheCourante = sommetPile;
        etendreDroite(prefixe, ancre);
    }
    const uint32_t i = indexFils(arc);
    // A letter before the anchor must leave one for the anchor.
    if (limite == 0 || i == 0 || sommetPile + 1 >= tuilesEnMain ||
        bornesPlusLongues[sommetPile + 1] < goodMove.meilleurScore)
        return;
    const uint32_t codes = arcsIndexes[i].codes;
    for (uint32_t candidats = codes & lettresPermises(); candidats != 0;
         candidats &= candidats - 1) {
        const auto k = static_cast<uint32_t>(std::countr_zero(candidats));
        const uint8_t entree = prendreLettre(k);
        pileLettres[++sommetPile] = entree;
        partieGauche(arcDeCode(i, codes, k), limite - 1);
        --sommetPile;
        rendreLettre(entree);
    }
}

bool DicoPartie::partiesGauchesListees() {
    if (etatPartiesGauches == EtatPartiesGauches::aLister) {
        const bool toutes = listerPartiesGauches(racine, std::min(tuilesEnMain - 1, maxLettres));
        etatPartiesGauches =
            toutes ? EtatPartiesGauches::listees : EtatPartiesGauches::tropNombreuses;
        if (!toutes)
            partiesGauches.clear();
    }
    return etatPartiesGauches == EtatPartiesGauches::listees;
}

// The walk of partieGauche, with each letter before the anchor listed instead of extended;
// false as soon as the list would pass its capacity.
MOZALIK_COMPTE_BITS bool DicoPartie::listerPartiesGauches(uint32_t arc, int limite) {
    if (partiesGauches.size() == capacitePartiesGauches)
        return false;
    const uint32_t i = indexFils(arc);
    const size_t rang = partiesGauches.size();
    partiesGauches.push_back({arc & ~bitFinDeMot,
                              i == 0 ? 0 : arcsIndexes[i].codes & lettresPermises(),
                              pileLettres[sommetPile], static_cast<uint8_t>(sommetPile), 0});
    const auto finir = [&] {
        partiesGauches[rang].fin = static_cast<uint32_t>(partiesGauches.size());
        return true;
    };
    if (limite == 0 || i == 0 || sommetPile + 1 >= tuilesEnMain)
        return finir();
    const uint32_t codes = arcsIndexes[i].codes;
    bool toutes = true;
    for (uint32_t candidats = codes & lettresPermises(); candidats != 0 && toutes;
         candidats &= candidats - 1) {
        const auto k = static_cast<uint32_t>(std::countr_zero(candidats));
        const uint8_t entree = prendreLettre(k);
        pileLettres[++sommetPile] = entree;
        toutes = listerPartiesGauches(arcDeCode(i, codes, k), limite - 1);
        --sommetPile;
        rendreLettre(entree);
    }
    return toutes && finir();
}

// At the anchor, the parts of at most limite letters in the order listed, those of limite
// letters passing over the longer ones that follow them; only the parts that the anchor's
// square can follow lay their letters and go on.
void DicoPartie::parcourirPartiesGauches(int limite) {
    const int ancre = static_cast<int>(colonneAncre);
    const uint32_t masque = masquesLigne[ancre];
    uint8_t chemin[maxLettres + 1] = {};
    for (size_t rang = 0; rang < partiesGauches.size();) {
        const PartieGauche& g = partiesGauches[rang];
        rang = g.longueur == limite || bornesPlusLongues[g.longueur + 1] < goodMove.meilleurScore
                   ? g.fin
                   : rang + 1;
        chemin[g.longueur] = g.entree;
        if ((g.suivants & masque) == 0 || !peutPoursuivre(g, chemin))
            continue;
        gaucheCourante = g.longueur;
        for (int d = 1; d <= g.longueur; ++d) {
            pileLettres[d] = chemin[d];
            retirerLettre(chemin[d]);
        }
        sommetPile = g.longueur;
        etendreDroite(g.arc, ancre);
        for (int d = g.longueur; d >= 1; --d)
            rendreLettre(chemin[d]);
        sommetPile = 0;
    }
}

MOZALIK_COMPTE_BITS void DicoPartie::etendreDroite(uint32_t arc, int position) {
    const uint8_t carre = vueLigne[position];
    const uint32_t i = indexFils(arc);
    if (estLettre(carre)) {
        const uint32_t code = carre & masqueCode;
        if (i != 0 && (arcsIndexes[i].codes >> code & 1) != 0) {
            const uint32_t fils = arcDeCode(i, arcsIndexes[i].codes, code);
            if (peutEtendre(fils, position + 1))
                etendreDroite(fils, position + 1);
        }
        return;
    }
    if (finDeMot(arc))
        enregistrerCoup(position);
    if (i == 0 || (sommetPile < tuilesEnMain && !peutPoser(arc, position)))
        return;
    const uint32_t codes = arcsIndexes[i].codes;
    for (uint32_t candidats = codes & masquesLigne[position] & lettresPermises(); candidats != 0;
         candidats &= candidats - 1) {
        const auto k = static_cast<uint32_t>(std::countr_zero(candidats));
        const uint32_t fils = arcDeCode(i, codes, k);
        // Most edges lead nowhere the rack can go on: seen before the letter is taken.
        if (!peutEtendre(fils, position + 1))
            continue;
        const uint8_t entree = prendreLettre(k);
        pileLettres[++sommetPile] = entree;
        if (peutEtendre(fils, position + 1))
            etendreDroite(fils, position + 1);
        --sommetPile;
        rendreLettre(entree);
    }
}

// The sums run in unsigned 32-bit arithmetic, which wraps without fault whatever the skin's
// values and multipliers; the low 16 bits are the exact total's, which is stored as a 16-bit
// number.
void DicoPartie::enregistrerCoup(int apres) {
    if (sommetPile == 0)
        return;
    const bool horizontal = vueCourante == &plateauH;
    const int ligne = static_cast<int>(ligneCourante);
    const uint8_t* carres = vueLigne;
    uint32_t principal = 0;
    uint32_t croise = 0;
    uint32_t facteur = 1;
    int tuiles = 0;
    int k = sommetPile;
    int q = apres - 1;
    for (;; --q) {
        if (estLettre(carres[q])) {
            principal += static_cast<uint32_t>(valeurSurPlateau(carres[q]));
            continue;
        }
        if (k == 0)
            break;
        const uint32_t v = static_cast<uint32_t>(valeurEmpilee(pileLettres[k--])) *
                           static_cast<uint32_t>(multLettreLigne[q * pasLigne]);
        const auto multMot = static_cast<uint32_t>(multMotLigne[q * pasLigne]);
        if (scoresLigne[q] != sansCroisement)
            croise += multMot * (static_cast<uint32_t>(scoresLigne[q]) + v);
        principal += v;
        facteur *= multMot;
        ++tuiles;
    }
    const int avant = q; // the empty square before the word
    const int longueur = apres - avant - 1;
    // A one-letter word is no move: its square's other word is the move, found in the other
    // view.
    if (longueur < 2 || longueur > longueurPermise)
        return;
    uint32_t somme = croise + principal * facteur;
    if (tuiles == partie.nbLettres)
        somme += static_cast<uint32_t>(partie.valBonus);
    const auto total = static_cast<int16_t>(static_cast<uint16_t>(somme));
    if (total < goodMove.meilleurScore)
        return;

    // Moves below the best are dropped; of the best, the first in the order of discovery is kept
    // when the search ends.
    if (total > goodMove.meilleurScore) {
        solutions.clear();
        goodMove.meilleurScore = total;
    }
    solution& s = solutions.emplace_back();
    s.rang = uint64_t{rangAncre} << 32 | coupsAncre++;
    for (int e = sommetPile; e >= 1; --e)
        s.mot += lettreEmpilee(pileLettres[e]);
    s.lsens = textePosition(horizontal, ligne, avant + 1);
    s.debx = static_cast<int16_t>(avant);
    s.deby = static_cast<int16_t>(ligne);
    s.r = static_cast<int16_t>(ligne);
    s.c = static_cast<int16_t>(apres);
    s.score = total;
    s.valeur = total;
    s.sens = horizontal ? 'H' : 'V';
    s.nb = static_cast<int16_t>(tuiles);
    s.lx[0] = static_cast<int16_t>(avant);
    s.ly[0] = static_cast<int16_t>(ligne);
    int emplacement = 0;
    for (int p = avant + 1; p < apres; ++p) {
        if (estLettre(carres[p])) {
            s.lmot += static_cast<char>(carres[p]);
            continue;
        }
        ++emplacement;
        s.lmot += s.mot[static_cast<size_t>(tuiles - emplacement)];
        s.lx[emplacement] = static_cast<int16_t>(p);
        s.ly[emplacement] = static_cast<int16_t>(ligne);
    }
}
