#include "engine/fichprof.h"

#include "engine/champs.h"
#include "platform/cp1252.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

// Frees a list node by node: a long list must not be freed by deep recursion.
template <class Noeud> void libererListe(std::unique_ptr<Noeud>& premier) {
    while (premier)
        premier = std::move(premier->suivante);
}

// The link holding the first entry (not a comment) named nom, or the empty link at the end.
template <class Noeud>
std::unique_ptr<Noeud>* chercher(std::unique_ptr<Noeud>* lien, const char* nom) {
    while (*lien &&
           ((*lien)->genre != genreEntree || comparerSansCasse((*lien)->nom.c_str(), nom) != 0))
        lien = &(*lien)->suivante;
    return lien;
}

template <class Noeud> void retirer(std::unique_ptr<Noeud>& lien) {
    lien = std::move(lien->suivante);
}

// Copies as much of texte as fits in place bytes with its terminator.
int copierTexte(std::string_view texte, char* sortie, int place) {
    const size_t n = octetsDebut(texte, texte.size(), static_cast<size_t>(place - 1));
    std::memcpy(sortie, texte.data(), n);
    sortie[n] = '\0';
    return static_cast<int>(n);
}

int lireEntierTexte(const std::string& texte) {
    const long n = std::strtol(texte.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
}

} // namespace

SectionProf::~SectionProf() {
    libererListe(cles);
}

FichProf::FichProf(const char* chemin, int lire, int ecrire)
    : FichTxt(chemin), lecture(lire), ecriture(ecrire) {
    if (lecture)
        charger();
}

FichProf::~FichProf() {
    if (ecriture && modifie)
        sauver();
    libererListe(premiereSection);
}

int FichProf::charger() {
    // Read whole and at once: only a regular file of a sensible size, never a FIFO.
    std::string octets;
    etatLecture = lireFichier(nom, octets);
    if (etatLecture != Lecture::lu)
        return 0;
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < octets.size();) {
        const size_t fin = std::min(octets.find('\n', debut), octets.size());
        std::string ligne = octets.substr(debut, fin - debut);
        // A zero byte ends its line's text, as it always has.
        ligne.resize(std::min(ligne.find('\0'), ligne.size()));
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lignes.push_back(std::move(ligne));
        debut = fin + 1;
    }
    // The encoding is decided for the whole file, not line by line.
    const bool utf8 = std::all_of(lignes.begin(), lignes.end(),
                                  [](const std::string& l) { return estUtf8Valide(l); });
    libererListe(premiereSection);
    sectionCourante = nullptr;
    cleCourante = nullptr;
    for (const std::string& brute : lignes)
        if (!ajouterLigne(utf8 ? brute : cp1252VersUtf8(brute)))
            break;
    modifie = 0;
    return 1;
}

// Files one line; false when the line ends the loading (an empty section name, or a key
// line without '=').
bool FichProf::ajouterLigne(const std::string& ligne) {
    const size_t debut = ligne.find_first_not_of(' ');
    if (debut == std::string::npos)
        return true;
    const std::string_view reste = std::string_view(ligne).substr(debut);
    const bool dansSection = sectionCourante && sectionCourante->genre == genreEntree;
    if (reste.front() == ';') {
        if (dansSection)
            ajouterCle(genreCommentaire, std::string(reste), "");
        else
            ajouterSection(genreCommentaire, std::string(reste));
        return true;
    }
    if (reste.front() == '[') {
        const std::string_view titre = reste.substr(1, reste.find(']') - 1);
        if (titre.empty())
            return false;
        ajouterSection(genreEntree, std::string(titre));
        return true;
    }
    const size_t egal = reste.find('=');
    if (egal == std::string_view::npos)
        return false;
    // A key before the first section belongs to none and is dropped.
    if (dansSection)
        ajouterCle(genreEntree, std::string(reste.substr(0, egal)),
                   std::string(reste.substr(egal + 1)));
    return true;
}

void FichProf::ajouterSection(int32_t genre, std::string nomSection) {
    auto& lien = sectionCourante ? sectionCourante->suivante : premiereSection;
    lien = std::make_unique<SectionProf>();
    lien->genre = genre;
    lien->nom = std::move(nomSection);
    sectionCourante = lien.get();
    cleCourante = nullptr;
}

void FichProf::ajouterCle(int32_t genre, std::string nomCle, std::string valeur) {
    auto& lien = cleCourante ? cleCourante->suivante : sectionCourante->cles;
    lien = std::make_unique<CleProf>();
    lien->genre = genre;
    lien->nom = std::move(nomCle);
    lien->valeur = std::move(valeur);
    cleCourante = lien.get();
}

SectionProf* FichProf::trouverSection(const char* section) {
    sectionCourante = section ? chercher(&premiereSection, section)->get() : nullptr;
    return sectionCourante;
}

const CleProf* FichProf::trouverCle(const char* section, const char* cle) {
    SectionProf* trouvee = trouverSection(section);
    cleCourante = trouvee && cle ? chercher(&trouvee->cles, cle)->get() : nullptr;
    return cleCourante;
}

int FichProf::lireChaine(const char* section, const char* cle, const char* defaut, char* sortie,
                         int taille) {
    if (taille <= 0)
        return 0;
    if (!cle) {
        const SectionProf* trouvee = trouverSection(section);
        if (trouvee)
            return copierCles(*trouvee, sortie, taille);
    }
    const CleProf* trouvee = cle ? trouverCle(section, cle) : nullptr;
    return copierTexte(trouvee ? trouvee->valeur : defaut ? defaut : "", sortie, taille);
}

// Every key of the section as "name=value" and a zero byte, then a final zero byte, as long
// as fewer than taille - 1 bytes have been written.
int FichProf::copierCles(const SectionProf& section, char* sortie, int taille) const {
    int ecrits = 0;
    for (const CleProf* c = section.cles.get(); c && ecrits + 2 <= taille; c = c->suivante.get()) {
        if (c->genre != genreEntree)
            continue;
        const int n = copierTexte(c->nom + "=" + c->valeur, sortie + ecrits, taille - ecrits - 1);
        if (n == 0)
            break;
        ecrits += n + 1;
    }
    sortie[ecrits] = '\0';
    return ecrits;
}

int FichProf::lireEntier(const char* section, const char* cle, int defaut) {
    const CleProf* trouvee = trouverCle(section, cle);
    return trouvee ? lireEntierTexte(trouvee->valeur) : defaut;
}

int FichProf::ecrireChaine(const char* section, const char* cle, const char* valeur) {
    if (!section)
        return 0;
    modifie = 1;
    // A node may be deleted below: no cursor may be left on it.
    sectionCourante = nullptr;
    cleCourante = nullptr;
    std::unique_ptr<SectionProf>* lienSection = chercher(&premiereSection, section);
    if (!cle) {
        if (*lienSection)
            retirer(*lienSection);
        return 1;
    }
    if (!*lienSection) {
        if (!valeur)
            return 1;
        *lienSection = std::make_unique<SectionProf>();
        (*lienSection)->nom = section;
    }
    SectionProf& trouvee = **lienSection;
    std::unique_ptr<CleProf>* lienCle = chercher(&trouvee.cles, cle);
    if (!valeur) {
        if (*lienCle)
            retirer(*lienCle);
        return 1;
    }
    if (!*lienCle) {
        *lienCle = std::make_unique<CleProf>();
        (*lienCle)->nom = cle;
    }
    (*lienCle)->valeur = valeur;
    sectionCourante = &trouvee;
    cleCourante = lienCle->get();
    return 1;
}

// Written beside the file and renamed over it, so that a failed save leaves the old file whole.
int FichProf::sauver() {
    const std::string temporaire = nom + ".tmp";
    fermer();
    flux.clear();
    flux.open(temporaire, std::ios::out | std::ios::trunc);
    bool ecrit = flux.is_open() && ecrireLignes();
    ecrit = fermer() && ecrit;
    if (!ecrit || std::rename(temporaire.c_str(), nom.c_str()) != 0) {
        std::remove(temporaire.c_str());
        return 0;
    }
    modifie = 0;
    return 1;
}

// Each section as its bracketed name, its keys and comments, then an empty line.
bool FichProf::ecrireLignes() {
    for (const SectionProf* s = premiereSection.get(); s; s = s->suivante.get()) {
        if (s->genre == genreCommentaire) {
            if (!ecrireTexte(s->nom))
                return false;
            continue;
        }
        if (!ecrireTexte("[" + s->nom + "]"))
            return false;
        for (const CleProf* c = s->cles.get(); c; c = c->suivante.get())
            if (!ecrireTexte(c->genre == genreEntree ? c->nom + "=" + c->valeur : c->nom))
                return false;
        if (!ecrireTexte(""))
            return false;
    }
    return true;
}

bool FichProf::ecrireTexte(const std::string& texte) {
    return ecrireLigne(utf8VersCp1252(texte).c_str());
}

int comparerSansCasse(const char* a, const char* b) {
    for (;; ++a, ++b) {
        const auto x = static_cast<unsigned char>(majuscule(*a));
        const auto y = static_cast<unsigned char>(majuscule(*b));
        if (x != y)
            return x < y ? -1 : 1;
        if (x == 0)
            return 0;
    }
}

int ecrireChaineProfil(const char* section, const char* cle, const char* valeur,
                       const char* fichier) {
    FichProf profil(fichier, 1, 1);
    return profil.ecrireChaine(section, cle, valeur);
}

int lireChaineProfil(const char* section, const char* cle, const char* defaut, char* sortie,
                     int taille, const char* fichier) {
    FichProf profil(fichier, 1, 1);
    return profil.lireChaine(section, cle, defaut, sortie, taille);
}

int lireEntierProfil(const char* section, const char* cle, int defaut, const char* fichier) {
    FichProf profil(fichier, 1, 1);
    return profil.lireEntier(section, cle, defaut);
}
