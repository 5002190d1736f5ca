#pragma once
// A file of INI syntax held in memory as a list of sections holding keys and comment lines,
// in the order of the file. This is the message catalogue's own reader: its rules are not
// those of the skin and record INI files (no trimming, no quotes, a bad line ends the load).
// Names and values are kept as UTF-8; the file is Windows-1252 on disk, or UTF-8 when the
// whole file is valid UTF-8.

#include "engine/fich.h"
#include "platform/lecture.h"

#include <cstdint>
#include <memory>
#include <string>

constexpr int32_t genreEntree = 0;      // a section, or a key
constexpr int32_t genreCommentaire = 1; // a comment line, kept whole from its ';'

struct CleProf {
    int32_t genre = genreEntree;
    std::string nom; // the key's name, or the comment line
    std::string valeur;
    std::unique_ptr<CleProf> suivante;
};

struct SectionProf {
    SectionProf() = default;
    SectionProf(const SectionProf&) = delete;
    SectionProf& operator=(const SectionProf&) = delete;
    ~SectionProf();

    int32_t genre = genreEntree; // a comment here stands before the first section
    std::string nom;             // without its brackets, or the comment line
    std::unique_ptr<CleProf> cles;
    std::unique_ptr<SectionProf> suivante;
};

class FichProf final : public FichTxt {
public:
    // Loads the file at once when lire is set; a file that cannot be read leaves the profile
    // empty. The destructor saves when ecrire is set and something was written.
    FichProf(const char* chemin, int lire, int ecrire);
    ~FichProf();

    // The value of cle in the first section named section (cle null: every key as
    // "name=value", each followed by a zero byte, the whole by another), or defaut; cut to fit
    // taille bytes with its terminator, never inside a UTF-8 character. Returns the bytes
    // written before the final terminator.
    int lireChaine(const char* section, const char* cle, const char* defaut, char* sortie,
                   int taille);
    // The value read as atoi reads it (clamped to the range of int), or defaut when missing.
    int lireEntier(const char* section, const char* cle, int defaut);
    // Replaces or appends; a null valeur deletes the key, a null cle the whole section.
    int ecrireChaine(const char* section, const char* cle, const char* valeur);

    // 0, the profile as it was, when the file cannot be read.
    int charger();
    int sauver();
    // How the file's last load went (absent before any).
    Lecture lectureFichier() const { return etatLecture; }

private:
    bool ajouterLigne(const std::string& ligne);
    void ajouterSection(int32_t genre, std::string nomSection);
    void ajouterCle(int32_t genre, std::string nomCle, std::string valeur);
    SectionProf* trouverSection(const char* section);
    const CleProf* trouverCle(const char* section, const char* cle);
    int copierCles(const SectionProf& section, char* sortie, int taille) const;
    bool ecrireLignes();
    bool ecrireTexte(const std::string& texte);

    std::unique_ptr<SectionProf> premiereSection;
    SectionProf* sectionCourante = nullptr; // while loading: the last node, which takes the keys
    CleProf* cleCourante = nullptr;
    int32_t modifie = 0;
    Lecture etatLecture = Lecture::absent;
    [[maybe_unused]] int32_t lecture; // kept with the file: read at once when set
    int32_t ecriture;
};

// 0 when a and b are equal once 'a' to 'z' are read as 'A' to 'Z'; no other character folds.
int comparerSansCasse(const char* a, const char* b);

// One call on the file, loaded before and saved after when it was written.
int ecrireChaineProfil(const char* section, const char* cle, const char* valeur,
                       const char* fichier);
int lireChaineProfil(const char* section, const char* cle, const char* defaut, char* sortie,
                     int taille, const char* fichier);
int lireEntierProfil(const char* section, const char* cle, int defaut, const char* fichier);

// The message catalogue, opened by the main window; null while there is none.
extern FichProf* fichierMessages;
