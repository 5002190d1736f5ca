#include "engine/dicopartie.h"

#include "engine/formater.h"
#include "engine/ihm.h"
#include "platform/ecriture.h"
#include "platform/lecture.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <filesystem>

static_assert(std::endian::native == std::endian::little,
              "the word-list file is read straight into memory as little-endian words");

namespace {

constexpr int64_t octetsDicoMax = 4 * (int64_t{arcsMax} + 1);

void signaler(const char* format, const std::string& nom) {
    ihm().afficherMessage(formater(format, nom));
}

bool estDebutDeListe(const std::vector<uint32_t>& arcs, uint32_t index) {
    return index >= 1 && index < arcs.size() && (index == 1 || dernierArc(arcs[index - 1]));
}

// The file's content must hold together before any lookup walks it: every list ends inside the
// file, its codes are 1 to 30 in ascending order, and every child is a list stored before the
// one that points at it (so no walk can loop or leave the array). The empty word is no word.
bool listeValide(uint32_t racine, const std::vector<uint32_t>& arcs) {
    if (arcs[0] != 0 || finDeMot(racine))
        return false;
    uint32_t indexRacine = indexFils(racine);
    if (indexRacine != 0 && !estDebutDeListe(arcs, indexRacine))
        return false;
    if (arcs.size() > 1 && !dernierArc(arcs.back()))
        return false;
    uint32_t debutListe = 1;
    uint32_t codePrecedent = 0;
    for (uint32_t i = 1; i < arcs.size(); ++i) {
        uint32_t code = codeArc(arcs[i]);
        if (code == 0 || code > codeMax || code <= codePrecedent)
            return false;
        uint32_t fils = indexFils(arcs[i]);
        if (fils != 0 && (fils >= debutListe || !estDebutDeListe(arcs, fils)))
            return false;
        codePrecedent = code;
        if (dernierArc(arcs[i])) {
            debutListe = i + 1;
            codePrecedent = 0;
        }
    }
    return true;
}

// The prefixes of the words of a list that holds together (one edge of a walk each), counted up
// to prefixesMax + 1: each list's count is known before the lists that point at it.
uint32_t compterPrefixes(uint32_t racine, const std::vector<uint32_t>& arcs) {
    std::vector<uint32_t> prefixesDesListes(arcs.size()); // by the index of a list's first edge
    uint32_t debutListe = 1;
    uint32_t prefixes = 0;
    for (uint32_t i = 1; i < arcs.size(); ++i) {
        prefixes = std::min(prefixesMax + 1, prefixes + 1 + prefixesDesListes[indexFils(arcs[i])]);
        if (dernierArc(arcs[i])) {
            prefixesDesListes[debutListe] = prefixes;
            debutListe = i + 1;
            prefixes = 0;
        }
    }
    return prefixesDesListes[indexFils(racine)];
}

bool estCaractereDeListe(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '{' && c <= '~');
}

} // namespace

void signalerIntrouvable(const std::string& nom) {
    signaler("Le fichier '%s' est introuvable", nom);
}

void signalerEcritureImpossible(const std::string& nom) {
    signaler("Impossible d'écrire dans %s", nom);
}

void signalerLectureImpossible(const std::string& nom, Lecture lecture) {
    if (lecture == Lecture::absent)
        signalerIntrouvable(nom);
    else if (lecture == Lecture::pasOrdinaire)
        signaler("Le fichier '%s' n'est pas un fichier ordinaire", nom);
    else
        signaler("je ne peux ouvrir le fichier %s", nom);
}

void DicoPartie::chargerDicoDefaut() {
    chargerDico("mozalikf.dat");
}

void DicoPartie::chargerDico(const std::string& nom) {
    if (nom == nomDico)
        return;
    // An edge gives its child's index in 24 bits: no list of more edges can be walked, and
    // none is read.
    if (tailleFichier(nom) > octetsDicoMax) {
        signaler("Le fichier '%s' n'est pas un dictionnaire valide", nom);
        return;
    }
    std::string octets;
    if (const Lecture lecture = lireFichier(nom, octets, octetsDicoMax); lecture != Lecture::lu) {
        signalerLectureImpossible(nom, lecture);
        return;
    }
    if (octets.empty()) {
        signalerIntrouvable(nom);
        return;
    }
    if (octets.size() < 8 || octets.size() % 4 != 0) {
        signaler("Le fichier '%s' n'est pas un dictionnaire valide", nom);
        return;
    }
    uint32_t nouvelleRacine = 0;
    std::vector<uint32_t> nouveauxArcs(octets.size() / 4 - 1);
    std::memcpy(&nouvelleRacine, octets.data(), 4);
    std::memcpy(nouveauxArcs.data(), octets.data() + 4, nouveauxArcs.size() * 4);
    octets = std::string();
    if (!listeValide(nouvelleRacine, nouveauxArcs) ||
        compterPrefixes(nouvelleRacine, nouveauxArcs) > prefixesMax) {
        signaler("Le fichier '%s' n'est pas un dictionnaire valide", nom);
        return;
    }
    nomDico = nom;
    arcs = std::move(nouveauxArcs);
    racine = nouvelleRacine;
    indexerListes();
    controlesAJour = false;
    std::fill(std::begin(pileLettres), std::end(pileLettres), 0);
    sommetPile = 0;
}

int64_t DicoPartie::tailleFichier(const std::string& nom) {
    std::error_code erreur;
    auto taille = std::filesystem::file_size(nom, erreur);
    return erreur ? -1 : static_cast<int64_t>(taille);
}

uint32_t DicoPartie::chercherMot(uint32_t arc, char* texte) {
    for (char* c = texte; *c != 0; ++c) {
        if (indexFils(arc) == 0)
            return 0;
        *c = versInterne(*c);
        if (!estCaractereDeListe(*c))
            return 0;
        arc = arcSuivant(arc, static_cast<uint32_t>(*c) & masqueCode);
        if (arc == 0)
            return 0;
    }
    return arc;
}

bool DicoPartie::exporterDico(const std::string& prefixe) {
    size_t longueur = std::min<size_t>(prefixe.size(), longueurMaxMot);
    std::copy_n(prefixe.begin(), longueur, motExport);
    curseurExport = motExport + longueur;
    uint32_t arc = racine;
    for (size_t i = 0; i < longueur && arc != 0; ++i)
        arc = arcSuivant(arc, static_cast<uint32_t>(prefixe[i]) & masqueCode);
    fichierExport.clear();
    if (arc != 0)
        ecrireMots(arc);
    bool ecrit = remplacerFichier("dico.txt", fichierExport);
    fichierExport = std::string();
    if (!ecrit)
        signalerEcritureImpossible("dico.txt");
    return ecrit;
}

// The word so far stands in motExport up to curseurExport; a word comes before the words that
// extend it, siblings in code order.
void DicoPartie::ecrireMots(uint32_t arc) {
    if (finDeMot(arc)) {
        fichierExport.append(motExport, curseurExport);
        fichierExport += '\n';
    }
    if (indexFils(arc) == 0 || curseurExport == motExport + longueurMaxMot)
        return;
    for (uint32_t i = indexFils(arc);; ++i) {
        *curseurExport++ = caractereDeCode(codeArc(arcs[i]));
        ecrireMots(arcs[i]);
        --curseurExport;
        if (dernierArc(arcs[i]))
            return;
    }
}
