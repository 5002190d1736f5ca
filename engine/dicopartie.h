#pragma once
// The compiled word list in memory: a directed acyclic word graph of 32-bit edge words, loaded
// from a ".dat" file, looked up word by word and exported as text. The same object holds the
// board views with their cross-check tables (engine/plateaux.cpp) and the work areas of the
// move search.
//
// File: little-endian 32-bit words. Word 0 is the root edge, word 1 is 0 (the empty list), then
// the edge lists, each ending with its last-edge bit and stored after the lists of its
// children. A list's index counts from word 1, so it is an index into `arcs`.

#include "engine/plateaux.h"
#include "platform/lecture.h"

class solution;

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

// Edge word: bits 0-4 the character code, bit 6 end of word, bit 7 last edge of its list,
// bits 8-31 the index of the list of the characters that may follow (0: none).
constexpr uint32_t masqueCode = 0x1F;
constexpr uint32_t bitFinDeMot = 0x40;
constexpr uint32_t bitDernierArc = 0x80;
constexpr int decalageFils = 8;
constexpr uint32_t codeMax = 30;   // 1-26 'a'-'z', 27-30 space, comma, hyphen, apostrophe
constexpr int longueurMaxMot = 79; // the longest word a list may hold for the export
// The most entries a loaded list may have (the file's words after the root, entry 0 the empty
// list): an edge gives its child's index in 24 bits.
constexpr uint32_t arcsMax = uint32_t{1} << (32 - decalageFils);
// The most prefixes the words of a list may have (a walk of the whole list passes one edge for
// each, about two a word): far more than any language needs, while a file of a few hundred
// bytes could otherwise make the export walk for ever.
constexpr uint32_t prefixesMax = 1u << 24;

inline uint32_t indexFils(uint32_t arc) {
    return arc >> decalageFils;
}
inline uint32_t codeArc(uint32_t arc) {
    return arc & masqueCode;
}
inline bool finDeMot(uint32_t arc) {
    return (arc & bitFinDeMot) != 0;
}
inline bool dernierArc(uint32_t arc) {
    return (arc & bitDernierArc) != 0;
}

// The walk counts bits at every edge it takes. The processors the program must run on need not
// do that in one instruction, and the library's call for it costs more than the arithmetic:
// the functions that walk the lists are made twice, and the one for the processor is chosen
// when the program starts. Only with g++, which builds the program: clang would want the
// attribute on each function's first declaration.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define MOZALIK_COMPTE_BITS __attribute__((target_clones("popcnt", "default")))
#else
#define MOZALIK_COMPTE_BITS
#endif

// Space, comma, hyphen and apostrophe become '{', '|', '}' and '~', whose low five bits are the
// codes 27 to 30; every other character stays.
inline char versInterne(char c) {
    switch (c) {
    case ' ':
        return '{';
    case ',':
        return '|';
    case '-':
        return '}';
    case '\'':
        return '~';
    default:
        return c;
    }
}

// The character that a code stands for in a word of the list ('a'-'z', space, comma, hyphen,
// apostrophe).
inline char caractereDeCode(uint32_t code) {
    static constexpr char signes[] = {' ', ',', '-', '\''};
    return code <= 26 ? static_cast<char>('a' + code - 1) : signes[code - 27];
}

class DicoPartie {
public:
    // Builds an empty object; nothing is loaded or shown (initGlobales loads the default list).
    DicoPartie() = default;

    // The word list, in this order; the board views and the search's work areas follow
    // motExport.
    std::string fichierExport;  // the text of "dico.txt" while an export runs
    std::vector<uint32_t> arcs; // the file from word 1 on; entry 0 is the empty list
    uint32_t racine = 0;        // the root edge (file word 0)
    char* curseurExport = nullptr;
    char motExport[longueurMaxMot + 1] = {};

    // The board twice: square (row r, column c) is plateauH[r][c] and plateauV[c][r]. Beside each
    // view, computed from the other one: which letters may go on each empty square (masks) and
    // the value of the word formed across it.
    Vue plateauH = {};
    Vue plateauV = {};
    // Writes square (ligne, colonne) in both views: every writer of the board goes through it.
    // The tables across its row and its column are made anew when next asked for.
    void ecrireCase(int ligne, int colonne, uint8_t carre) {
        plateauH[ligne][colonne] = carre;
        plateauV[colonne][ligne] = carre;
        rangeesModifiees |= 1u << ligne;
        colonnesModifiees |= 1u << colonne;
    }
    ScoresCroises scoresCroisesH = {};
    ScoresCroises scoresCroisesV = {};
    Masques masquesH = {};
    Masques masquesV = {};
    // Whether the tables are those of the board, the list and the rules they were computed for
    // (the board size and the letter values, kept beside them), but for the rows and columns
    // written since (bit k for row or column k): a square's mask and cross score depend on the
    // letters of its column for the horizontal search and of its row for the vertical one.
    bool controlesAJour = false;
    uint32_t rangeesModifiees = 0;
    uint32_t colonnesModifiees = 0;
    int dimensionControles = 0;
    int16_t valeursControles[nbIndices] = {};

    // The move search's work areas (engine/generateur.cpp). The letters laid so far in word
    // order: entry 0 is the bottom mark 0, then a letter index, or index + 32 for a blank.
    uint8_t pileLettres[maxLettres + 1] = {};
    int sommetPile = 0; // index of the last entry pushed (0: none)
    uint32_t ligneCourante = 0;
    uint32_t colonneAncre = 0;
    Masques* masquesCourants = nullptr;
    const uint32_t* masquesLigne = nullptr;
    Vue* vueCourante = nullptr;
    const uint8_t* vueLigne = nullptr;
    ScoresCroises* scoresCourants = nullptr;
    int longueurPermise = 0; // longest word the current player's strength may record
    // The current line's cross scores and multipliers: square q's at q times pasLigne.
    const int32_t* scoresLigne = nullptr;
    const int16_t* multLettreLigne = nullptr;
    const int16_t* multMotLigne = nullptr;
    int pasLigne = 1;
    // The search rack while the search runs: counts by letter index, the letters it holds
    // (bit k for index k), and its size, of which sommetPile letters are laid.
    int comptesReglette[nbIndices] = {};
    uint32_t lettresEnMain = 0;
    int tuilesEnMain = 0;
    // For each edge, the codes of its list from it on (bit k for code k), so that a lookup or
    // the walk goes straight to the edges it may take: built from arcs when the list is loaded.
    // Each entry beside its edge, so that the edge the walk takes lies in the memory it has just
    // read.
    struct ArcIndexe {
        uint32_t arc;
        uint32_t codes;
    };
    std::vector<ArcIndexe> arcsIndexes;
    std::vector<uint16_t> longueursListes; // the lengths of the words that go on from each edge
    std::vector<uint32_t> lettresListes;   // the letters of those words
    // The letters that may stand before an anchor depend on the rack alone: the walk lists them
    // once a search, in the order it takes them, and reads the list at each anchor. A rack with
    // more of them than the capacity is walked anew at each anchor.
    struct PartieGauche {
        uint32_t arc;      // the edge of its last letter, without its end-of-word bit
        uint32_t suivants; // the codes that may follow it and that the rack can still lay
        uint8_t entree;    // its last letter as stacked (0 for the empty part)
        uint8_t longueur;
        uint32_t fin; // index past the parts that extend it: an anchor with no room goes there
    };
    // In the order of the walk, each part followed by its longer parts up to fin.
    std::vector<PartieGauche> partiesGauches;
    enum class EtatPartiesGauches { aLister, listees, tropNombreuses };
    EtatPartiesGauches etatPartiesGauches = EtatPartiesGauches::aLister;
    size_t capacitePartiesGauches = 16384;
    // The anchors of a search, visited by falling bound: the most a move found at the anchor may
    // score. An anchor whose bound is below the best score found is passed over. rangAncre is
    // the anchor's place in the order of discovery, coupsAncre counts the moves found there.
    struct Ancre {
        int32_t borne;
        uint32_t rang;
        uint8_t vertical;
        uint8_t ligne;
        uint8_t position;
        uint8_t precedente;
    };
    Ancre ancres[2 * taillePlateau * taillePlateau] = {};
    int nbAncres = 0;
    // The bounds of the moves of one line, by the empty square where their first tile goes
    // (the line's empty squares counted from 0): fenetres[s][k] bounds the moves from s that
    // lay k tiles or more without earning the bonus, bonus[s] the one from s that earns it. A
    // move through an anchor with g tiles before it starts g empty squares before the anchor's,
    // and only those squares and the moves that reach the anchor from them are bounded.
    // Beside them the line's empty squares, and for each square the first of them from it on.
    struct BornesLigne {
        int16_t fenetres[taillePlateau][maxLettres + 2];
        int16_t bonus[taillePlateau];
        uint8_t vides[taillePlateau];
        uint8_t premierVide[taillePlateau + 1];
        int nbVides;
    };
    BornesLigne bornesLignes[2][taillePlateau] = {};
    // The current anchor's line and empty square, and the tiles before it of the word being
    // extended; bornesPlusLongues[g] bounds the moves with g tiles or more before it.
    const BornesLigne* bornesLigne = nullptr;
    int videAncre = 0;
    int16_t bornesPlusLongues[maxLettres + 1] = {};
    int gaucheCourante = 0;
    uint32_t rangAncre = 0;
    uint32_t coupsAncre = 0;
    bool bornesSures = false; // the skin's values and multipliers let bounds be computed
    int32_t meilleuresValeurs[maxLettres + 1] = {}; // entry k: the rack's k highest values

    std::string nomDico; // the loaded file; empty before the first load

    void chargerDicoDefaut();
    // Loads the file unless it is the list already loaded. A missing, unreadable or malformed
    // file, or one of more than prefixesMax prefixes, is reported and leaves the previous list and
    // its name in use.
    void chargerDico(const std::string& nom);
    void nommerDico(const std::string& nom) { nomDico = nom; }
    // Size in bytes by the directory entry, -1 when there is none.
    static int64_t tailleFichier(const std::string& nom);
    // The edge reached from arc by the characters of texte, or 0. Space, comma, hyphen and
    // apostrophe are rewritten in place; any other character that is no letter is not found.
    uint32_t chercherMot(uint32_t arc, char* texte);
    // Writes every word that begins with prefixe to "dico.txt", one a line; false after a
    // message when the file cannot be written.
    bool exporterDico(const std::string& prefixe);

    // The edge of arc's child list whose code is code, or 0.
    uint32_t arcSuivant(uint32_t arc, uint32_t code) const {
        const uint32_t i = indexFils(arc);
        if (i == 0 || code > codeMax || (arcsIndexes[i].codes >> code & 1) == 0)
            return 0;
        return arcDeCode(i, arcsIndexes[i].codes, code);
    }
    // The edge of code k in the list that starts at i, whose codes are codes: the lists are in
    // ascending code order, so it comes after one edge per smaller code.
    uint32_t arcDeCode(uint32_t i, uint32_t codes, uint32_t k) const {
        return arcsIndexes[i + static_cast<uint32_t>(std::popcount(codes & ((1u << k) - 1)))].arc;
    }

    // Board views and cross-checks (engine/plateaux.cpp).
    void viderPlateaux();
    // The tables of one view from the other view.
    void calculerControles(const Vue& autre, Masques& masques, ScoresCroises& scores) const;
    // Line i of the other view: the entries [j][i] of the tables, j on the board.
    void calculerControlesLigne(const Vue& autre, Masques& masques, ScoresCroises& scores,
                                int i) const;
    void calculerTousControles();
    // The tables for the board as it stands: those kept, their rows and columns written since
    // made anew, or all of them when the list or the rules changed. Until then the tables stay
    // those of the board as it was (the check of a person's move scores with them).
    void assurerControles();
    // The mask of the empty square caseVide of a line of the other view; score receives the
    // values of the letters of the word across it.
    uint32_t controleCroise(const uint8_t* caseVide, int32_t& score) const;
    // The edge reached from arc by the characters of texte up to its terminator (low five bits
    // of each, no rewriting), or 0.
    uint32_t trielookup(uint32_t arc, const uint8_t* texte) const;
    uint32_t trielookup(uint32_t arc, const char* texte) const {
        return trielookup(arc, reinterpret_cast<const uint8_t*>(texte));
    }

    // The move search (engine/generateur.cpp). Before it: the cross tables computed for the
    // board, goodMove.meilleurScore -1000 and nbEgalites 0, partie.regletteRecherche the rack,
    // the current player's kind the strength wanted. Each search starts with solutions empty and,
    // when it finds a move, leaves the found-moves lines to match solutions.
    // Both views, horizontal first.
    void genererTousCoups();
    // Every line of one view.
    void genererCoups(Masques& masques, Vue& vue, ScoresCroises& scores);
    // The first move: across the start row, covering the start square.
    void premierCoup();
    // The letters before the anchor, at most limite of them, each prefix extended to the right.
    void partieGauche(uint32_t arc, int limite);
    void etendreDroite(uint32_t arc, int position);
    // Scores the letters of pileLettres laid on the current line so that the word ends just
    // before apres, and keeps the move when it reaches the best score.
    void enregistrerCoup(int apres);

private:
    void ecrireMots(uint32_t arc);
    void indexerListes();
    void commencerRecherche();
    void terminerRecherche();
    bool peutEtendre(uint32_t arc, int position) const;
    uint32_t lettresPermises() const; // the letters the rack can lay, a blank standing for any
    uint8_t prendreLettre(uint32_t code);
    void retirerLettre(uint8_t entree);
    void rendreLettre(uint8_t entree);
    bool partiesGauchesListees();
    bool listerPartiesGauches(uint32_t arc, int limite);
    void parcourirPartiesGauches(int limite);
    void traiterAncre(int ancre, int ancrePrecedente);
    void choisirVue(bool vertical);
    void choisirLigne(int ligne);
    void releverAncres(bool vertical);
    void visiterAncres();
    void preparerBornes();
    void bornerLigne(bool vertical, int ligne, int premiere);
    int gaucheMax(int position, int precedente) const;
    // The anchor at position, after the anchor at precedente, in line ligne: its bounds.
    void choisirAncre(const BornesLigne& ligne, int position, int precedente);
    bool bonusAtteignable(uint32_t arc, int position) const;
    bool peutPoursuivre(int gauche) const;
    bool peutPoursuivre(const PartieGauche& g, const uint8_t* chemin) const;
    bool peutPoser(uint32_t arc, int position) const;
    void retenirMeilleurCoup(const solution& s);
};

extern DicoPartie dicoPartie;

// Messages about a file, shared with the word-list compiler.
void signalerIntrouvable(const std::string& nom);        // "Le fichier '%s' est introuvable"
void signalerEcritureImpossible(const std::string& nom); // "Impossible d'écrire dans %s"
// A file that lireFichier did not read, told for why: missing ("introuvable"), no regular file
// ("n'est pas un fichier ordinaire") or unreadable ("je ne peux ouvrir le fichier %s").
void signalerLectureImpossible(const std::string& nom, Lecture lecture);
