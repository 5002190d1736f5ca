/*
 * Sets up small games for the engine's tests, plays moves in them as a person would, and checks
 * that the game's state holds together. The fixtures reset the globals and load rules and a word
 * list; nommer or commencerAvec then seats the players. poserCoup lays tiles and records them in
 * the board, the rack, goodMove and the open history entry, after which verifierCoup can judge the
 * move. verifierEtat compares these copies of the same facts with one another and can be called
 * after any turn.
 */
#include "tourdetest.h"

#include "engine/debutpartie.h"
#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/globales.h"
#include "engine/goodmove.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/reglages.h"
#include "engine/reglespeau.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "engine/verifcoup.h"
#include "listesdetest.h"
#include "plateaudetest.h"
#include "platform/fichierini.h"
#include "platform/horloge.h"

// Few enough words that a test can foresee which moves exist: BAS can be played, while Z has a use
// only in ZOO.
const char* const motsDeTest = "ab\nas\nat\nbas\nbase\nbat\ncas\ncase\nsa\nta\ntas\nzoo\n";

// The globals are reset first, since that would undo the settings that follow. The list must be
// compiled before chargerDico can open it, and the window's records are emptied last so that a
// test sees just its own messages. The bag's distribution is 26 x 4 letters and 2 blanks, 106
// tiles.
void AvecTour::SetUp() {
    initGlobales();
    reglesSimples();
    for (int i = 1; i < indiceJoker; ++i)
        partie.distribution[i] = 4;
    partie.distribution[indiceJoker] = 2;
    partie.cheminPeau = "/peaux/essai.peau";
    partie.fichierRecords = "pb.bst";
    cheminSauvegarde = dossier.chemin();
    compilerListe(motsDeTest, "liste.dat");
    dicoPartie.chargerDico("liste.dat");
    reinitialiserEtatPartie();
    fenetre.appels.clear();
    fenetre.messages.clear();
}

void AvecTour::TearDown() {
    initGlobales();
}

// Seats the players in order and marks the game as running. sansHumain starts true and falls to
// false at the first human level, so one person among computers is enough.
void nommer(const std::vector<std::pair<std::string, int16_t>>& joueurs) {
    partie.nbJoueurs = static_cast<int16_t>(joueurs.size());
    partie.nbJoueursSaisis = partie.nbJoueurs;
    partie.sansHumain = true;
    for (std::size_t i = 0; i < joueurs.size(); ++i) {
        partie.joueurs.setNom(static_cast<int16_t>(i), joueurs[i].first);
        copierChamp(partie.joueurs.resultats[i].nom, joueurs[i].first, largeurNomResultat);
        partie.joueurs.niveaux[i] = joueurs[i].second;
        partie.sansHumain = partie.sansHumain && joueurs[i].second != niveauHumain;
    }
    partie.partieEnCours = true;
}

std::vector<std::string> AvecTour::lignesLST() const {
    std::vector<std::string> textes;
    // Row 0 holds the headings; starting at 1 also makes an empty grid give an empty list.
    for (std::size_t r = 1; r < grilleLST.lignes.size(); ++r)
        textes.push_back(grilleLST.lignes[r][3]);
    return textes;
}

// Adds to the rack by way of the bag, so the number of tiles in the game does not change; a letter
// the bag lacks is not given. A lower-case letter asks for a blank.
void donner(int joueur, const std::string& lettres) {
    for (char c : lettres)
        lettreVersReglette(indiceLettre(c), partie.reglettes[joueur]);
    actualiserReglettes();
}

// Lays tiles from a starting square without checking or scoring the move. Capitals are plain tiles
// and lower-case letters are blanks. depuis is the number of tiles the move already has: a second
// call with depuis = 2 and one letter writes slot 2 and brings the counts to 3.
void poserCoup(int colonne, int ligne, char sens, const std::string& lettres, int depuis) {
    // The cross checks must describe the board before the move, so they are computed ahead of its
    // first tile and left alone when the move is continued.
    if (depuis == 0)
        dicoPartie.calculerTousControles();
    const int n = depuis + static_cast<int>(lettres.size());
    const bool horizontal = sens == 'H';
    c_historique& e = entreeOuverte();
    goodMove.sens = sens;
    goodMove.nbPoses = static_cast<int16_t>(n);
    e.nbPlaces = static_cast<int16_t>(n);
    e.Horiz = horizontal ? 1 : 0;
    e.Type = typeCoup;
    uint8_t* reglette = partie.reglettes[partie.joueurCourant];
    for (int i = depuis; i < n; ++i) {
        // Steps over letters already there: with CAS in columns 7 to 9, an E laid from column 7
        // lands in column 10.
        while (estLettre(dicoPartie.plateauH[ligne][colonne]))
            (horizontal ? colonne : ligne) += 1;
        partie.colonnesPosees[i] = static_cast<int16_t>(colonne);
        partie.lignesPosees[i] = static_cast<int16_t>(ligne);
        // goodMove and the history number the tiles from 1, while colonnesPosees and lignesPosees
        // start at 0.
        goodMove.posTuiles[i + 1] = static_cast<int16_t>(colonne);
        goodMove.ligneTuiles[i + 1] = static_cast<int16_t>(ligne);
        // X runs along the word and Y across it, so for a vertical move at column 4, row 9, X is 9
        // and Y is 4.
        e.X[i + 1] = static_cast<int16_t>(horizontal ? colonne : ligne);
        e.Y[i + 1] = static_cast<int16_t>(horizontal ? ligne : colonne);
        const char c = lettres[static_cast<std::size_t>(i - depuis)];
        const bool blanc = c >= 'a' && c <= 'z';
        // The low five bits of a capital are its index: 'C' & 31 = 3. The rack must hold the tile,
        // because its counts are bytes and 0 would wrap to 255.
        --reglette[blanc ? indiceJoker : c & 31];
        poserLettre(dicoPartie, ligne, colonne, c);
        // The board handler marks a blank 0x80 + the letter's index.
        goodMove.lettresMain[i] = blanc ? static_cast<char>(0x80 + (c & 31)) : c;
        (horizontal ? colonne : ligne) += 1;
    }
    // The history keeps the letters last to first: B, A, S go to slots 2, 1 and 0. Since each slot
    // depends on n, a continued move rewrites them from the start.
    for (int i = 0; i < n; ++i)
        e.lettre[n - 1 - i] = goodMove.lettresMain[i];
    actualiserReglettes();
}

namespace {
// The tiles of the best move of the turn's search in reading order, from the first one.
void poserSolution(const solution& s) {
    // The search stores its letters last to first as well, so they are read back from index nb - 1
    // down to 0.
    std::string lettres;
    for (int k = 1; k <= s.nb; ++k)
        lettres += s.mot[static_cast<std::size_t>(s.nb - k)];
    const bool horizontal = s.sens == 'H';
    // lx runs along the word, so a vertical move swaps the two to give column, then row. The first
    // square is enough: poserCoup finds the others.
    poserCoup(horizontal ? s.lx[1] : s.ly[1], horizontal ? s.ly[1] : s.lx[1], s.sens, lettres);
}
} // namespace

// Plays the first solution of the last search through the checks a person's move goes through,
// with the confirmation answered in advance. Returns verifierCoup's code, or 0 after a test
// failure when the search found nothing.
int16_t poserSolutionEtVerifier(IhmFactice& fenetre, bool confirmer) {
    EXPECT_FALSE(solutions.empty());
    if (solutions.empty())
        return 0;
    // A copy, because its score is still compared after verifierCoup has run.
    const solution s = solutions.front();
    poserSolution(s);
    fenetre.reponses = {confirmer};
    const int16_t code = verifierCoup();
    // The person's count and the search's agree, but for a blank that the skin values.
    const bool blanc = std::any_of(s.mot.begin(), s.mot.end(), [](char c) { return c >= 'a'; });
    if (!blanc || partie.valeurs[indiceJoker] == 0) {
        EXPECT_EQ(goodMove.score, s.score);
    }
    EXPECT_EQ(code, confirmer ? coupJoue : coupDecline);
    return code;
}

// A move that is not accepted ends here, with the turn not passed on. Otherwise the squares of the
// finished move are cleared before the next player takes over.
void jouerSolutionCommeUnePersonne(IhmFactice& fenetre) {
    if (poserSolutionEtVerifier(fenetre, true) != coupJoue)
        return;
    std::fill(std::begin(partie.colonnesPosees), std::end(partie.colonnesPosees), 0);
    std::fill(std::begin(partie.lignesPosees), std::end(partie.lignesPosees), 0);
    joueurSuivant(false);
}

std::string texteDe(int joueur) {
    return partie.joueurs.reglettesTexte[joueur];
}

void AvecReglesParDefaut::TearDown() {
    fixerHorloge({});
    AvecTour::TearDown();
}

// The frozen clock stays in place after seeding, for the rest of the test; TearDown removes it.
void AvecReglesParDefaut::semer(std::time_t graine) {
    fixerHorloge([graine] { return graine; });
    initHasard();
}

// The default rules of the plain or joker variant, then the default word list. Loading gives no
// result here, so the dictionary's name is compared to be sure that the wanted one is in use.
void AvecReglesParDefaut::chargerRegles(bool joker) {
    const std::string peau =
        std::string(MOZALIK_BUILD_DIR) + "/data/mozalik640_480" + (joker ? "_joker" : "") + ".peau";
    ASSERT_TRUE(lireReglesPeau(FichierIni(peau))) << peau;
    ASSERT_EQ(partie.joker, joker);
    dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
    ASSERT_EQ(dicoPartie.nomDico, MOZALIK_DICO_DEFAUT);
}

// The players are named after the reset and before joueursAdmis and commencerPartie, which work on
// them.
void commencerAvec(const std::vector<std::pair<std::string, int16_t>>& joueurs) {
    reinitialiserEtatPartie();
    nommer(joueurs);
    EXPECT_TRUE(joueursAdmis());
    commencerPartie();
}

namespace {
// The text a rack should have, rebuilt from its counts: letters in index order, blanks last, cut
// to the rack's size. Two E, one S and a blank give "EES?".
std::string texteDesComptes(const uint8_t (&reglette)[nbIndices]) {
    std::string texte;
    for (int i = 1; i < nbIndices; ++i)
        texte.append(reglette[i], lettreDIndice(i));
    return texte.substr(0, static_cast<std::size_t>(partie.nbLettres));
}

// Bag, racks and board hold the distribution; in the joker variant a blank that came back for a
// letter of the bag replaced that letter: each letter may be short, by as many blanks as exceed.
void tuilesCompletes() {
    int comptes[nbIndices] = {};
    for (int i = 1; i < nbIndices; ++i)
        comptes[i] = partie.sac[i];
    for (int j = 0; j < partie.nbJoueurs; ++j)
        for (int i = 1; i < nbIndices; ++i)
            comptes[i] += partie.reglettes[j][i];
    for (int r = 1; r <= partie.dimension; ++r)
        for (int c = 1; c <= partie.dimension; ++c)
            if (const uint8_t l = dicoPartie.plateauH[r][c])
                ++comptes[l >= 'a' ? indiceJoker : l & 31];
    int manque = 0, total = 0;
    for (int i = 1; i < indiceJoker; ++i) {
        ASSERT_LE(comptes[i], partie.distribution[i]) << static_cast<char>('A' + i - 1);
        // The number of letters missing from the game, which in the joker variant must equal the
        // number of extra blanks. When a blank laid as E comes back for an E of the bag, E is one
        // short, and with 2 blanks in the distribution 3 are counted: one on the board, the others
        // in racks or bag.
        manque += partie.distribution[i] - comptes[i];
        total += partie.sac[i];
    }
    total += partie.sac[indiceJoker];
    if (!partie.joker) {
        ASSERT_EQ(manque, 0);
    }
    ASSERT_EQ(comptes[indiceJoker], partie.distribution[indiceJoker] + manque);
    ASSERT_EQ(partie.totalSac, total);
}

// The two views hold the same squares with rows and columns exchanged. The border is compared too.
void vuesTransposees() {
    for (int r = 0; r < taillePlateau; ++r)
        for (int c = 0; c < taillePlateau; ++c)
            ASSERT_EQ(dicoPartie.plateauH[r][c], dicoPartie.plateauV[c][r]) << r << "," << c;
}

// Looks up each run of two letters or more along the lines of one view; the other view gives the
// crossing words. A run starts where the square before holds no letter, which at position 1 means
// reading the border.
void lignesDeMots(const Vue& vue) {
    for (int l = 1; l <= partie.dimension; ++l) {
        for (int p = 1; p <= partie.dimension; ++p) {
            if (!estLettre(vue[l][p]) || estLettre(vue[l][p - 1]) || !estLettre(vue[l][p + 1]))
                continue;
            std::string mot = motTraversant(vue, l, p, false);
            // Kept for the failure message, since chercherMot is handed a writable pointer to the
            // word.
            const std::string lu = mot;
            ASSERT_TRUE(finDeMot(dicoPartie.chercherMot(dicoPartie.racine, mot.data()))) << lu;
        }
    }
}

// Adds up the points by player, with J counted from 1, and compares them with the scores. The last
// entry is the open one: it is left out of the sums and must still have J = 0.
void scoresDeLHistorique() {
    int16_t sommes[maxJoueurs] = {};
    for (std::size_t k = 0; k + 1 < historique.size(); ++k)
        if (historique[k].J >= 1 && historique[k].J <= maxJoueurs)
            sommes[historique[k].J - 1] =
                static_cast<int16_t>(sommes[historique[k].J - 1] + historique[k].Pts);
    for (int j = 0; j < partie.nbJoueurs; ++j)
        ASSERT_EQ(partie.joueurs.scores[j], sommes[j]) << "joueur " << j;
    ASSERT_EQ(partie.nbHistorique, static_cast<int16_t>(historique.size()));
    ASSERT_EQ(historique.back().J, 0);
}

} // namespace

// How many times verifierControles found the checks already up to date, so a test can tell that
// kept values were compared and not just ones rebuilt on the spot.
int controlesGardesVerifies = 0;

// Compares the kept masks and cross scores with a full computation from the board. The flag is
// read first because assurerControles may bring the checks up to date. Each direction is computed
// from the other view, where the words crossing it lie along the lines.
void verifierControles() {
    if (dicoPartie.controlesAJour)
        ++controlesGardesVerifies;
    dicoPartie.assurerControles();
    const int n = dimensionPlateau();
    for (bool vertical : {false, true}) {
        Masques masques = {};
        ScoresCroises scores = {};
        dicoPartie.calculerControles(vertical ? dicoPartie.plateauH : dicoPartie.plateauV, masques,
                                     scores);
        const Masques& gardes = vertical ? dicoPartie.masquesV : dicoPartie.masquesH;
        const ScoresCroises& croises =
            vertical ? dicoPartie.scoresCroisesV : dicoPartie.scoresCroisesH;
        for (int l = 1; l <= n; ++l) {
            for (int p = 1; p <= n; ++p) {
                ASSERT_EQ(gardes[l][p], masques[l][p]) << vertical << " " << l << " " << p;
                ASSERT_EQ(croises[l][p], scores[l][p]) << vertical << " " << l << " " << p;
            }
        }
    }
}

// An ASSERT inside a helper leaves that helper alone, so each call is wrapped to stop here at the
// first broken rule. The cross checks come last because verifying them may recompute the kept
// ones.
void verifierEtat() {
    ASSERT_NO_FATAL_FAILURE(tuilesCompletes());
    ASSERT_NO_FATAL_FAILURE(vuesTransposees());
    ASSERT_NO_FATAL_FAILURE(lignesDeMots(dicoPartie.plateauH));
    ASSERT_NO_FATAL_FAILURE(lignesDeMots(dicoPartie.plateauV));
    // In duplicate mode the history holds the kept moves, not what each player scored.
    if (partie.partieEnCours && !partie.duplicate) {
        ASSERT_NO_FATAL_FAILURE(scoresDeLHistorique());
    }
    // The stored rack texts must follow the counts; one left stale after a change of rack shows up
    // here.
    for (int j = 0; j < partie.nbJoueurs; ++j)
        ASSERT_EQ(texteDe(j), texteDesComptes(partie.reglettes[j])) << "joueur " << j;
    ASSERT_NO_FATAL_FAILURE(verifierControles());
}
