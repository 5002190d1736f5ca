/*
 * Searches a rack for its best move and lays found moves on the board. A search works on
 * partie.regletteRecherche, leaves its result in goodMove and solutions, and is then noted in the
 * tops lists and the open history entry. To play a move, casesDesTuiles first works out the
 * squares its tiles take, then jouerCoup writes the entry, the tiles and the move-log row. The
 * checks come before jouerCoup, so a refused move leaves board and history as they were.
 */
#include "engine/recherche.h"

#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/lst.h"
#include "engine/sac.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"
#include "platform/horloge.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace {

constexpr const char* rienASuggerer = "je n'ai rien à vous suggérer!";

// Overwrites regletteRecherche with letter counts taken from the rack's text; a zero character is
// an empty slot and counts for nothing.
void remplirRegletteDuJoueur() {
    uint8_t* reglette = partie.regletteRecherche;
    std::fill(reglette, reglette + nbIndices, 0);
    const char* texte = partie.joueurs.reglettesTexte[partie.joueurCourant];
    const int n = std::clamp<int>(partie.nbLettres, 0, maxLettres);
    for (int i = 0; i < n; ++i)
        if (texte[i] != 0)
            ++reglette[indiceLettre(texte[i])];
}

// A lower-case letter was laid with a blank, so it comes off the blank's count; for a capital, &
// 31 gives the index, 'C' (67) giving 3. A count already at 0 stays there, as the unsigned byte
// would otherwise wrap to 255.
void retirerLettresPosees() {
    const int n = std::min<int>(goodMove.nbPoses, static_cast<int>(goodMove.lettresPosees.size()));
    for (int i = 0; i < n; ++i) {
        const char c = goodMove.lettresPosees[static_cast<size_t>(i)];
        uint8_t& compte = partie.regletteRecherche[c >= 'a' && c <= 'z' ? indiceJoker : c & 31];
        if (compte > 0)
            --compte;
    }
}

void noterMeilleurCoupDuTour() {
    if (!historique.empty())
        copierChamp(entreeOuverte().Best, lignesListBox1.empty() ? "" : lignesListBox1.front(),
                    largeurBest);
}

void noterTop() {
    const solution& top = solutions.front();
    saisieDP entree;
    entree.setTirage(partie.texteReglette);
    entree.setPosition(top.lsens);
    entree.setCoup(top.lmot);
    entree.setValeur(top.valeur);
    topsTour.push_back(entree);
    coupsRetenus.push_back(entree);
}

// A move to lay: its line in a view, the square after it, and its letters from the last tile
// to the first.
struct CoupAJouer {
    bool horizontal;
    int ligne;
    int apres;
    int nbTuiles;
    std::string_view lettres;
    const int16_t* x; // tile slots 0..nbLettres, for a computer's move
    const int16_t* y;
    std::string_view position;
    int16_t points;
};

// The squares that the tiles take, from the last one back: the empty squares from the square
// before apres towards the start of the line. None when the move does not fit the board.
std::optional<std::vector<int>> casesDesTuiles(const DicoPartie& dico, const CoupAJouer& coup) {
    const int n = dimensionPlateau();
    // The bound on apres keeps the walk inside the line, and the last test ensures a letter for
    // each tile that jouerCoup lays.
    if (coup.ligne < 1 || coup.ligne > n || coup.apres - 1 > n || coup.nbTuiles < 0 ||
        coup.nbTuiles > maxLettres || static_cast<int>(coup.lettres.size()) < coup.nbTuiles)
        return std::nullopt;
    const uint8_t* ligne = (coup.horizontal ? dico.plateauH : dico.plateauV)[coup.ligne];
    std::vector<int> cases;
    // With apres 8, three tiles and a letter already on 6, the walk skips 6 and gives 7, 5, 4.
    for (int p = coup.apres - 1; p >= 1 && static_cast<int>(cases.size()) < coup.nbTuiles; --p)
        if (!estLettre(ligne[p]))
            cases.push_back(p);
    if (static_cast<int>(cases.size()) < coup.nbTuiles)
        return std::nullopt;
    return cases;
}

bool refuser() {
    ihm().afficherMessage(traduire("Ce coup ne tient plus sur le plateau"));
    return false;
}

void poserLettre(DicoPartie& dico, bool horizontal, int ligne, int p, uint8_t lettre) {
    // ecrireCase takes the row first, so a vertical move passes its line number second.
    if (horizontal)
        dico.ecrireCase(ligne, p, lettre);
    else
        dico.ecrireCase(p, ligne, lettre);
}

// motPrincipal, when given, replaces the main word that motsFormes reads off the board.
void jouerCoup(DicoPartie& dico, const CoupAJouer& coup, const std::vector<int>& cases,
               std::string_view motPrincipal) {
    c_historique& e = entreeOuverte();
    if (partie.joueurs.niveaux[partie.joueurCourant] != niveauHumain) {
        const int n = std::clamp<int>(partie.nbLettres, 0, maxLettres);
        std::copy_n(coup.x, n + 1, e.X);
        std::copy_n(coup.y, n + 1, e.Y);
    }
    const size_t nbLettres = std::min<size_t>(coup.lettres.size(), maxLettres);
    coup.lettres.copy(e.lettre, nbLettres);
    e.lettre[nbLettres] = '\0';
    copierChamp(e.ValSens, coup.position, largeurValSens);
    e.Horiz = coup.horizontal ? 1 : 0;
    e.J = static_cast<int16_t>(partie.joueurCourant + 1);
    e.Pts = coup.points;
    e.nbPlaces = static_cast<int16_t>(coup.nbTuiles);
    e.Type = typeCoup;

    // cases and lettres both run from the last tile to the first, so one index pairs a square with
    // its letter. The tiles must be down before motsFormes reads the words off the board.
    for (size_t i = 0; i < cases.size(); ++i)
        poserLettre(dico, coup.horizontal, coup.ligne, cases[i],
                    static_cast<uint8_t>(coup.lettres[i]));
    motsFormes(coup.horizontal ? dico.plateauV : dico.plateauH);
    if (!motPrincipal.empty())
        copierChamp(e.MotVlx, motPrincipal, largeurMotVlx);
    ajouterLigneLST(coup.points, std::string(texteChamp(e.valcoup)), coup.nbTuiles,
                    std::string(texteChamp(e.ValSens)), std::string(texteChamp(e.valreglette)));
}

} // namespace

bool departOccupe(const DicoPartie& dico) {
    const Case d = partie.caseDepart;
    return d.ligne >= 0 && d.ligne < taillePlateau && d.colonne >= 0 && d.colonne < taillePlateau &&
           estLettre(dico.plateauH[d.ligne][d.colonne]);
}

void chercherMeilleurCoup(DicoPartie& dico) {
    dico.assurerControles();
    // This reset lets rechercherCoups tell afterwards that nothing was found.
    goodMove.meilleurScore = scoreAucun;
    partie.nbEgalites = 0;
    if (departOccupe(dico))
        dico.genererTousCoups();
    else
        dico.premierCoup();
}

void rechercherCoups(DicoPartie& dico, bool resolution) {
    if (resolution)
        partie.heureDebutTour = maintenant();
    // The caller's regletteRecherche is set aside here and restored at the end; in between it
    // holds the searched rack. The copy of regletteResolution matters in solving mode only, since
    // remplirRegletteDuJoueur overwrites it for a person's turn.
    uint8_t copie[nbIndices];
    std::copy_n(partie.regletteRecherche, nbIndices, copie);
    std::copy_n(partie.regletteResolution, nbIndices, partie.regletteRecherche);
    if (!resolution)
        remplirRegletteDuJoueur();
    chercherMeilleurCoup(dico);
    if (resolution)
        partie.heureFinRecherche = maintenant();

    if (goodMove.meilleurScore > scoreAucun) {
        noterTop();
        retirerLettresPosees();
        noterMeilleurCoupDuTour();
    } else if (resolution) {
        ihm().afficherMessage(traduire(rienASuggerer));
    } else {
        // The message stands in the list in place of a move; when the list started empty,
        // noterMeilleurCoupDuTour then records it as the turn's Best.
        lignesListBox1.push_back(traduire(rienASuggerer));
        ihm().actualiserListeCoups();
        noterMeilleurCoupDuTour();
    }
    // regletteRecherche now holds what the best move leaves, or the whole rack when nothing was
    // found; it must be saved before the caller's copy overwrites it.
    std::copy_n(partie.regletteRecherche, nbIndices, partie.regletteResolution);
    std::copy_n(copie, nbIndices, partie.regletteRecherche);
}

bool jouerMeilleurCoup(DicoPartie& dico) {
    // goodMove.vue points at the view the move was found in; a pointer to neither view of this
    // dico is refused.
    const bool horizontal = goodMove.vue == dico.plateauH;
    if (!horizontal && goodMove.vue != dico.plateauV)
        return refuser();
    const CoupAJouer coup{horizontal,
                          goodMove.ligneMot,
                          goodMove.apres,
                          goodMove.nbPoses,
                          goodMove.lettresPosees,
                          goodMove.posTuiles,
                          goodMove.ligneTuiles,
                          texteChamp(goodMove.textePosition),
                          goodMove.score};
    const auto cases = casesDesTuiles(dico, coup);
    if (!cases)
        return refuser();
    // The main word is goodMove.mot, which motsFormes writes.
    jouerCoup(dico, coup, *cases, {});
    return true;
}

bool jouerSolution(DicoPartie& dico, int16_t k) {
    if (k < 0 || static_cast<size_t>(k) >= solutions.size())
        return false;
    // s refers into solutions, so the list may be emptied only once jouerCoup is done with the
    // move.
    const solution& s = solutions[static_cast<size_t>(k)];
    const CoupAJouer coup{s.sens == 'H', s.r, s.c, s.nb, s.mot, s.lx, s.ly, s.lsens, s.score};
    const auto cases = casesDesTuiles(dico, coup);
    // An entry found before the board changed would lay its tiles elsewhere: the tiles must
    // fall on the slots where the search put them (the last tile first).
    bool enPlace = cases.has_value();
    // With nb 3, cases[0], cases[1] and cases[2] are compared with lx[3], lx[2] and lx[1], and the
    // ly of each slot must be the move's line.
    for (int i = 0; enPlace && i < s.nb; ++i)
        enPlace = (*cases)[static_cast<size_t>(i)] == s.lx[s.nb - i] && s.ly[s.nb - i] == s.r;
    if (!enPlace)
        return refuser();
    jouerCoup(dico, coup, *cases, s.lmot);
    if (!partie.duplicate)
        solutions.clear();
    return true;
}
