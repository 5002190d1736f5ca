#pragma once
// INI files (skins, game records, the settings store) with the Windows profile rules: section
// and key names compare without regard to case, the first section of a name and the first key
// in it win, blanks around names and values are trimmed, a value in a matching pair of quotes
// loses them, values are cut at 1,023 characters, ';' starts a comment, a line without '=' is
// skipped. On disk the file is Windows-1252 with CR LF line ends.
//
// The file is read once, when the object is built. A write keeps every other line of the file
// (comments and order included) and goes to disk through a temporary file and a rename, so a
// failed write leaves the file as it was. Control characters of the values and of new names
// become blanks: a line break would start keys and sections of its own.

#include "platform/lecture.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// "Impossible d'écrire dans <file>".
class ErreurEcriture : public std::runtime_error {
public:
    explicit ErreurEcriture(const std::string& fichier);
};

class FichierIni {
public:
    // immediate: each write goes to the file at once (and may throw ErreurEcriture).
    // differee: writes stay in memory until sauver(), for files of many keys; what is not
    // saved before the object goes is lost.
    enum class Ecriture { immediate, differee };

    explicit FichierIni(std::string chemin, Ecriture mode = Ecriture::immediate);

    const std::string& chemin() const { return chemin_; }
    // How the file was read when the object was built.
    Lecture lecture() const { return lecture_; }

    std::string lireChaine(std::string_view section, std::string_view cle,
                           std::string_view defaut) const;
    // Decimal text, with an optional sign; anything else, or a number out of range, gives
    // defaut.
    int lireEntier(std::string_view section, std::string_view cle, int defaut) const;
    // The key names of a section, in file order, each once.
    std::vector<std::string> lireSection(std::string_view section) const;
    bool sectionExiste(std::string_view section) const;

    void ecrireChaine(std::string_view section, std::string_view cle, std::string_view valeur);
    // The value as it reads back however many times it is written and read again: what a
    // reader keeps of a value that a save writes back.
    static std::string valeurStable(std::string_view valeur);
    void ecrireEntier(std::string_view section, std::string_view cle, int valeur);

    // Writes the file when writes are waiting; throws ErreurEcriture on failure, the changes
    // then stay waiting.
    void sauver();

private:
    struct Cle {
        size_t ligne;       // index in Section::lignes
        std::string valeur; // as read: trimmed, unquoted, cut
    };
    struct Section {
        std::string enTete;              // "[name]" line as written; empty before the first one
        std::vector<std::string> lignes; // up to and including the last key line
        std::vector<std::string> fin;    // blank, comment and other lines after the last key
        std::vector<std::string> noms;   // key names in file order, each once
        std::unordered_map<std::string, Cle> cles; // by lower-case name; the first one wins
    };
    struct Contenu {
        std::vector<Section> sections;
        std::unordered_map<std::string, size_t> index; // lower-case name -> first section
    };

    struct Lus;

    void charger();
    static Contenu analyser(const std::string& texte);
    // The content, made the object's own before a change: the files read lately share theirs.
    Contenu& modifiable();
    const Cle* trouver(std::string_view section, std::string_view cle) const;
    void modifier(std::string_view section, std::string_view cle, std::string_view valeur);
    void ecrireFichier() const;

    std::string chemin_;
    Ecriture mode_;
    std::shared_ptr<Contenu> contenu_;
    Lecture lecture_ = Lecture::lu; // other than lu or absent: the file exists but could not be
                                    // read, and is never overwritten
    bool enAttente_ = false;
};
