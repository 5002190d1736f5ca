#include "engine/compresseur.h"

#include "engine/formater.h"
#include "engine/ihm.h"
#include "platform/cp1252.h"
#include "platform/ecriture.h"
#include "platform/lecture.h"

#include <array>
#include <optional>
#include <string_view>

namespace {

void signaler(const std::string& texte) {
    ihm().afficherMessage(traduire(texte));
}

void signalerLigne(const std::string& format, int ligne) {
    ihm().afficherMessage(formater(format, ligne));
}

// Far above any language's word list; a larger file is refused before it is read.
constexpr std::size_t octetsListeMax = std::size_t{64} << 20;

// The whole file, or nothing after a message. Only a regular file is read: a FIFO or a device
// is refused at once, as a file past the bound is.
std::optional<std::string> snarf(const std::string& nom) {
    std::string texte;
    const Lecture lecture = lireFichier(nom, texte, octetsListeMax);
    if (lecture == Lecture::lu)
        return texte;
    signalerLectureImpossible(nom, lecture);
    return std::nullopt;
}

// Checks every line and gives the words mapped (space, comma, hyphen and apostrophe to their
// codes 27-30), each followed by one line feed: a carriage return before a line feed goes, and
// a missing last line feed is added. The words must be non-empty, at most 79 characters, and
// in strictly ascending order of the mapped bytes, which puts a word before the words that
// extend it and each code at most once in a list.
bool verifierEntree(const std::string& texte, std::string& mots) {
    if (texte.empty()) {
        signaler("Le fichier est vide, pas de dico créé");
        return false;
    }
    mots.clear();
    mots.reserve(texte.size() + 1);
    size_t debutPrecedent = 0;
    size_t longueurPrecedente = 0;
    int ligne = 1;
    for (size_t debut = 0; debut < texte.size(); ++ligne) {
        size_t fin = std::min(texte.find('\n', debut), texte.size());
        std::string_view brut(texte.data() + debut, fin - debut);
        if (!brut.empty() && brut.back() == '\r')
            brut.remove_suffix(1);
        size_t debutMot = mots.size();
        for (char c : brut) {
            char interne = versInterne(c);
            if (interne < 'a' || interne > '~') {
                signaler("PB, vous avez un caractère erroné dans votre fichier ('a' à 'z' + \" "
                         "',-\" autorisés)");
                // Not translated. The byte is shown as its Windows-1252 character, so that the
                // text stays valid UTF-8.
                ecrireTampon("PB -> !%s! %d", cp1252VersUtf8(std::string(1, c)).c_str(), ligne);
                ihm().afficherMessage(tamponMessage);
                return false;
            }
            mots += interne;
        }
        std::string_view mot(mots.data() + debutMot, brut.size());
        std::string_view precedent(mots.data() + debutPrecedent, longueurPrecedente);
        if (mot.empty()) {
            signalerLigne("PB, la ligne %d est vide, pas de dico créé", ligne);
            return false;
        }
        if (mot.size() > longueurMaxMot) {
            signalerLigne("PB, la ligne %d dépasse 79 caractères, pas de dico créé", ligne);
            return false;
        }
        if (ligne > 1 && mot <= precedent) {
            signalerLigne("PB, la ligne %d ne vient pas après la précédente (ordre croissant, "
                          "sans doublon), pas de dico créé",
                          ligne);
            return false;
        }
        mots += '\n';
        debutPrecedent = debutMot;
        longueurPrecedente = mot.size();
        debut = fin + 1;
    }
    return true;
}

// The index of the stored list equal to the n edges given, storing them first when there is
// none.
uint32_t chercherListe(Compresseur& c, const uint32_t* arcs, size_t n) {
    auto index = static_cast<uint32_t>(c.sortie.size());
    c.sortie.insert(c.sortie.end(), arcs, arcs + n);
    auto [stockee, nouvelle] = c.cases.insert(index);
    if (!nouvelle)
        c.sortie.resize(index);
    return *stockee;
}

// After a word and its line feed: the next word shares motCourant up to the first position
// where they differ, and its reading goes on from there.
void passerAuMotSuivant(Compresseur& c) {
    if (c.entree == c.finEntree) {
        c.curseurMot = -1;
        return;
    }
    int k = 0;
    while (c.entree[k] == c.motCourant[k])
        ++k;
    c.entree += k;
    c.curseurMot = k;
}

// The list of the characters that follow the prefix motCourant[0 .. profondeur-1], as the
// child bits of an edge (its index shifted left by 8), or 0 when nothing follows.
uint32_t construireNoeud(Compresseur& c, int profondeur) {
    // Within one list the codes ascend strictly (the input is checked), so 30 edges at most.
    std::array<uint32_t, codeMax> liste;
    size_t n = 0;
    while (c.curseurMot == profondeur) {
        char caractere = *c.entree++;
        c.motCourant[profondeur] = caractere;
        c.curseurMot = profondeur + 1;
        uint32_t arc = static_cast<uint32_t>(caractere) & masqueCode;
        if (*c.entree == '\n') {
            arc |= bitFinDeMot;
            c.motCourant[profondeur + 1] = '\n';
            ++c.entree;
            passerAuMotSuivant(c);
        }
        // Past what a loaded list may hold the build stops, each level ending the list it is at:
        // the list is refused.
        if (++c.prefixes > c.prefixesPermis)
            c.curseurMot = -1;
        arc |= construireNoeud(c, profondeur + 1);
        liste[n++] = arc;
    }
    if (n == 0)
        return 0;
    liste[n - 1] |= bitDernierArc;
    return chercherListe(c, liste.data(), n) << decalageFils;
}

std::string enOctets(uint32_t racine, const std::vector<uint32_t>& sortie) {
    std::string octets;
    octets.reserve(4 * (sortie.size() + 1));
    auto ajouter = [&octets](uint32_t mot) {
        for (int decalage = 0; decalage < 32; decalage += 8)
            octets += static_cast<char>((mot >> decalage) & 0xFF);
    };
    ajouter(racine);
    for (uint32_t mot : sortie)
        ajouter(mot);
    return octets;
}

} // namespace

size_t HachageListe::operator()(uint32_t index) const {
    uint32_t h = 0;
    for (uint32_t i = index;; ++i) {
        uint32_t arc = (*sortie)[i];
        h = h ^ (h << 3) ^ (h >> 1) ^ arc;
        if (dernierArc(arc))
            return h;
    }
}

bool EgaliteListe::operator()(uint32_t a, uint32_t b) const {
    for (;; ++a, ++b) {
        if ((*sortie)[a] != (*sortie)[b])
            return false;
        if (dernierArc((*sortie)[a]))
            return true;
    }
}

Compresseur::Compresseur() : cases(0, HachageListe{&sortie}, EgaliteListe{&sortie}) {}

bool compresserTexte(Compresseur& c, const std::string& nom, const std::string& texte,
                     const std::string& cible) {
    std::string mots;
    if (!verifierEntree(texte, mots))
        return false;
    c.entree = mots.data();
    c.finEntree = mots.data() + mots.size();
    c.sortie.assign(1, 0); // index 0: the empty list
    c.cases.clear();
    c.cases.reserve(mots.size() / 8);
    c.curseurMot = 0;
    c.prefixes = 0;
    c.racine = construireNoeud(c, 0);
    // What no loaded list may hold is not written: past 24-bit indexes an edge's child would
    // be cut, and a list of more prefixes is refused when loaded.
    if (c.sortie.size() > c.arcsPermis || c.prefixes > c.prefixesPermis) {
        ihm().afficherMessage(
            formater("Le fichier '%s' contient trop de mots pour être compressé", nom));
        return false;
    }
    if (!remplacerFichier(cible, enOctets(c.racine, c.sortie))) {
        signalerEcritureImpossible(cible);
        return false;
    }
    return true;
}

void compresserFichier(Compresseur& c) {
    std::string nom;
    if (!ihm().saisirTexte(traduire("Le fichier doit être dans le répertoire courant"),
                           traduire("Nom du fichier à coder :"), nom) ||
        nom.empty()) {
        signaler("abandon, vous n'avez rien saisi");
        return;
    }
    std::optional<std::string> texte = snarf(nom);
    if (!texte)
        return;
    if (compresserTexte(c, nom, *texte, "fic_compress.dat"))
        signaler(
            "Le fichier 'fic_compress.dat' a été créé dans le répertoire courant, renommez le");
}
