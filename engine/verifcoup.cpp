/*
 * Judges a move that a person has laid on the board and, once it is confirmed, plays it.
 * verifierCoup leads: etendue reduces the laid slots to one span on a line, the placement tests
 * read that span, then verifierMotsPoses looks up the words and compterEtRetirer scores them while
 * lifting the tiles off both views. That order is fixed, since the tests and the word lookup need
 * the tiles in the views. The result reaches jouerMeilleurCoup through goodMove. reprendreLettres
 * and coupErrone take back a move that was not played.
 */
#include "engine/verifcoup.h"

#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/lst.h"
#include "engine/pilote.h"
#include "engine/recherche.h"
#include "engine/reglages.h"
#include "engine/saisiedp.h"
#include "engine/tour.h"
#include "engine/traduire.h"

#include <algorithm>
#include <iterator>

namespace {

int nbPlaces() {
    return std::clamp<int>(partie.nbLettres, 0, maxLettres);
}

bool estPose(int k) {
    return partie.colonnesPosees[k] != 0 && partie.lignesPosees[k] != 0;
}

bool surPlateau(int coordonnee) {
    return coordonnee >= 1 && coordonnee <= dimensionPlateau();
}

// A laid slot whose square is on the board: the only ones whose squares are read.
bool estPoseSurPlateau(int k) {
    return estPose(k) && surPlateau(partie.colonnesPosees[k]) && surPlateau(partie.lignesPosees[k]);
}

// A laid tile as its view reads it: the line and the position along the line.
struct CaseVue {
    int ligne;
    int position;
};

CaseVue caseVue(int k, bool horizontal) {
    const int c = partie.colonnesPosees[k];
    const int r = partie.lignesPosees[k];
    return horizontal ? CaseVue{r, c} : CaseVue{c, r};
}

// The first laid slot on the board, or -1.
int premierePose() {
    for (int k = 0; k < nbPlaces(); ++k)
        if (estPoseSurPlateau(k))
            return k;
    return -1;
}

// Tells a tile laid this turn from an older letter, which the views alone cannot do. It reads the
// slots, so it still answers after compterEtRetirer has emptied the square.
bool estPoseEn(int ligne, int position, bool horizontal) {
    for (int k = 0; k < nbPlaces(); ++k) {
        if (!estPoseSurPlateau(k))
            continue;
        const CaseVue v = caseVue(k, horizontal);
        if (v.ligne == ligne && v.position == position)
            return true;
    }
    return false;
}

bool estDansLaListe(DicoPartie& dico, std::string mot) {
    return finDeMot(dico.chercherMot(dico.racine, mot.data()));
}

bool refuserMot(const std::string& mot) {
    erreurMot = formater("'%s' est inexistant", mot);
    return false;
}

int16_t refuser(const char* message) {
    ihm().afficherMessage(traduire(message));
    return coupRefuse;
}

} // namespace

// premier starts high and dernier at 0 so that the first tile sets both: tiles at positions 5, 7
// and 6 give 5 and 7. A tile outside the board sets dehors and stays out of the span and the
// count.
Etendue etendue(bool horizontal) {
    Etendue e;
    for (int k = 0; k < nbPlaces(); ++k) {
        if (!estPose(k))
            continue;
        if (!estPoseSurPlateau(k)) {
            e.dehors = true;
            continue;
        }
        const CaseVue v = caseVue(k, horizontal);
        if (e.nbPoses++ == 0)
            e.ligne = v.ligne;
        e.aligne = e.aligne && v.ligne == e.ligne;
        e.premier = std::min(e.premier, v.position);
        e.dernier = std::max(e.dernier, v.position);
        e.surDepart = e.surDepart || (partie.colonnesPosees[k] == partie.caseDepart.colonne &&
                                      partie.lignesPosees[k] == partie.caseDepart.ligne);
    }
    return e;
}

// Older letters fill gaps: tiles at 5 and 7 are continuous when 6 already holds a letter.
bool continu(const Vue& vue, const Etendue& e) {
    if (!e.aligne)
        return false;
    for (int p = e.premier; p <= e.dernier; ++p)
        if (!estLettre(vue[e.ligne][p]))
            return false;
    return true;
}

int finDuMot(const Vue& vue, const Etendue& e) {
    int apres = e.dernier;
    while (estLettre(vue[e.ligne][apres]))
        ++apres;
    return apres;
}

// Needs an aligned span of at least one tile: with none, premier would still be taillePlateau.
// Board coordinates start at 1, so the squares read just before the span and on the line before it
// have an index of 0 or more.
bool toucheLeJeu(const Vue& vue, const Etendue& e, bool horizontal) {
    if (e.surDepart || estLettre(vue[e.ligne][e.premier - 1]) ||
        estLettre(vue[e.ligne][e.dernier + 1]))
        return true;
    for (int p = e.premier; p <= e.dernier; ++p) {
        if (!estPoseEn(e.ligne, p, horizontal) && estLettre(vue[e.ligne][p]))
            return true;
        // The new tiles all lie on e.ligne, so a letter on a neighbouring line was there before.
        if (estLettre(vue[e.ligne - 1][p]) || estLettre(vue[e.ligne + 1][p]))
            return true;
    }
    return false;
}

// Walks back from apres - 1 to the first empty square, so older letters ahead of the tiles count
// too, but only new tiles use the square's multipliers. Example: an older letter worth 1 and a new
// tile worth 3 on a square that doubles both letter and word, with a cross entry of 4: v = 6,
// principal = 7, facteur = 2, croix = (4 + 6) * 2 = 20, score = 7 * 2 + 20 = 34. Laying nbLettres
// tiles adds valBonus.
int16_t compterEtRetirer(DicoPartie& dico, bool horizontal, int ligne, int apres) {
    Vue& vue = horizontal ? dico.plateauH : dico.plateauV;
    Vue& autre = horizontal ? dico.plateauV : dico.plateauH;
    const ScoresCroises& croises = horizontal ? dico.scoresCroisesH : dico.scoresCroisesV;
    int16_t principal = 0, facteur = 1, croix = 0, nbPoses = 0;
    goodMove.lettresPosees.clear();
    for (int p = apres - 1; p >= 0 && estLettre(vue[ligne][p]); --p) {
        const uint8_t lettre = vue[ligne][p];
        const bool blanc = lettre >= 'a';
        if (!estPoseEn(ligne, p, horizontal)) {
            principal = static_cast<int16_t>(principal + (blanc ? 0 : partie.valeurs[lettre & 31]));
            continue;
        }
        const int r = horizontal ? ligne : p;
        const int c = horizontal ? p : ligne;
        const int16_t multMot = partie.multMot[r][c];
        const auto v =
            static_cast<int16_t>(blanc ? 0 : partie.valeurs[lettre & 31] * partie.multLettre[r][c]);
        // An entry of 0 still adds the new tile's own points; only a negative one leaves the cross
        // sum unchanged.
        if (croises[ligne][p] >= 0)
            croix = static_cast<int16_t>(croix + (croises[ligne][p] + v) * multMot);
        principal = static_cast<int16_t>(principal + v);
        facteur = static_cast<int16_t>(facteur * multMot);
        ++nbPoses;
        vue[ligne][p] = 0;
        autre[p][ligne] = 0;
        goodMove.lettresPosees += static_cast<char>(lettre);
    }
    goodMove.nbPoses = nbPoses;
    auto score = static_cast<int16_t>(principal * facteur + croix);
    if (nbPoses == partie.nbLettres)
        score = static_cast<int16_t>(score + partie.valBonus);
    return score;
}

// Reads the laid letters from the open history entry and takes their replacements from the bag, so
// verifierCoup calls it before completerReglette draws from that bag and before ajouterHistorique.
void rendreJokers() {
    const c_historique& e = entreeOuverte();
    const int n = std::clamp<int>(e.nbPlaces, 0, maxLettres);
    for (int k = 0; k < n; ++k) {
        const char c = e.lettre[k];
        if (c < 'a' || c > 'z')
            continue;
        uint8_t& lettre = partie.sac[c & 31];
        uint8_t& blanc = partie.sac[indiceJoker];
        if (lettre == 0 && blanc == 0)
            continue;
        --(lettre > 0 ? lettre : blanc);
        --partie.totalSac;
        ++partie.reglettes[partie.joueurCourant][indiceJoker];
    }
}

bool verifierMotsPoses(DicoPartie& dico, const uint8_t (*vue)[taillePlateau]) {
    // The direction is told by the view's address, so vue must be one of dico's own views: a copy
    // of plateauV would be read as horizontal.
    const bool horizontal = vue != dico.plateauV;
    const int k0 = premierePose();
    if (k0 < 0)
        return refuserMot("");
    const CaseVue v0 = caseVue(k0, horizontal);
    int debut = v0.position;
    while (debut > 0 && estLettre(vue[v0.ligne][debut - 1]))
        --debut;
    const std::string position = textePosition(horizontal, v0.ligne, debut);
    copierChamp(goodMove.textePosition, position, sizeof goodMove.textePosition - 1);
    const std::string mot = motTraversant(vue, v0.ligne, debut, false);
    if (mot.size() < 2 || !estDansLaListe(dico, mot))
        return refuserMot(mot);
    copierChamp(goodMove.mot, mot, sizeof goodMove.mot - 1);
    for (int k = 0; k < nbPlaces(); ++k) {
        if (!estPoseSurPlateau(k))
            continue;
        const CaseVue v = caseVue(k, horizontal);
        const std::string croise = motTraversant(vue, v.ligne, v.position, true);
        if (croise.size() >= 2 && !estDansLaListe(dico, croise))
            return refuserMot(croise);
    }
    return true;
}

int16_t verifierCoup() {
    DicoPartie& dico = dicoPartie;
    const bool horizontal = goodMove.sens != 'V';
    const Vue& vue = horizontal ? dico.plateauH : dico.plateauV;
    const Etendue e = etendue(horizontal);
    if (!departOccupe(dico))
        return refuser("Le 1er coup doit passer par le centre");
    if (e.dehors)
        return refuser("Vous dépassez du plateau de jeu");
    // A move of no tile touches nothing new: it is refused like a move that touches nothing.
    if (e.nbPoses == 0)
        return refuser("Votre mot doit en toucher un existant");
    if (!continu(vue, e))
        return refuser("Votre mot doit être continu (pas de blanc)");
    if (!toucheLeJeu(vue, e, horizontal))
        return refuser("Votre mot doit en toucher un existant");

    const int apres = finDuMot(vue, e);
    // The verdict is found now, while the tiles are in the views, but reported only after the
    // person confirms the score: declining a move with an unlisted word returns coupDecline, not
    // motInexistant.
    const bool motsListes = verifierMotsPoses(dico, vue);
    goodMove.ligneMot = e.ligne;
    goodMove.apres = apres;
    goodMove.vue = horizontal ? dico.plateauH : dico.plateauV;
    const int16_t score = compterEtRetirer(dico, horizontal, e.ligne, apres);
    goodMove.score = score;
    goodMove.meilleurScore = score;

    if (!ihm().confirmer(formater("Ce coup rapporte %d points\nvoulez-vous le valider", score)))
        return coupDecline;
    if (!motsListes) {
        ihm().afficherMessage(erreurMot);
        // With sansVerification set, the unlisted word is announced and the move goes on to be
        // played.
        if (!sansVerification)
            return motInexistant;
    }
    if (!jouerMeilleurCoup(dico))
        return coupRefuse;
    partie.tablesRecords.noterRecordCoup(score, std::string(texteChamp(entreeOuverte().valcoup)));
    if (partie.joker)
        rendreJokers();
    const int p = partie.joueurCourant;
    completerReglette(partie.reglettes[p]);
    actualiserReglettes();
    ajouterHistorique();
    partie.nbPasses = 0;
    partie.joueurs.scores[p] = static_cast<int16_t>(partie.joueurs.scores[p] + score);
    afficherTotal();
    return coupJoue;
}

// Works whether or not the tiles are still in the views, because it goes by the slots and
// lettresMain. A tile outside the board returns to the rack but has no square to empty. A letter
// that is not upper case goes back as a blank. The slots are cleared last, since the loop reads
// them; a second call then gives nothing back.
void reprendreLettres() {
    const int j = partie.joueurCourant;
    for (int k = 0; k < nbPlaces(); ++k) {
        const char c = goodMove.lettresMain[k];
        if (!estPose(k) || c == 0)
            continue;
        if (estJoueur(j))
            ++partie.reglettes[j][c >= 'A' && c <= 'Z' ? c & 31 : indiceJoker];
        const int colonne = partie.colonnesPosees[k];
        const int ligne = partie.lignesPosees[k];
        if (surPlateau(colonne) && surPlateau(ligne))
            dicoPartie.ecrireCase(ligne, colonne, 0);
    }
    std::fill(std::begin(partie.colonnesPosees), std::end(partie.colonnesPosees), 0);
    std::fill(std::begin(partie.lignesPosees), std::end(partie.lignesPosees), 0);
    actualiserReglettes();
    ihm().afficherPlateau();
    chronoEnMarche = true;
}

// The turn passes last, because giving the tiles back and logging the error both use
// joueurCourant. A wrong move is not a turn without a move: nbPasses restarts at 0 and
// joueurSuivant gets false.
void coupErrone() {
    reprendreLettres();
    const std::string texte = traduire("coup erroné");
    ajouterLigneLST(0, texte, 0, "", std::string(texteChamp(entreeOuverte().valreglette)));
    historiqueSansPose(formater("coup erroné"), typeErrone, partie.joueurCourant + 1);
    partie.nbPasses = 0;
    joueurSuivant(false);
}
