#pragma once
// Files for the tests: a folder of their own, removed afterwards, the current directory, and
// environment variables set for the length of a test.

#include <optional>
#include <string>
#include <vector>

class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The folder, ending with '/'.
    const std::string& chemin() const { return chemin_; }
    std::string chemin(const std::string& nom) const { return chemin_ + nom; }

private:
    std::string chemin_;
};

// Makes a folder the current directory for as long as the object lives, then puts the previous
// one back (for the commands that read and write in the current directory).
class RepertoireCourant {
public:
    explicit RepertoireCourant(const std::string& chemin);
    ~RepertoireCourant();
    RepertoireCourant(const RepertoireCourant&) = delete;
    RepertoireCourant& operator=(const RepertoireCourant&) = delete;

private:
    std::string avant_;
};

// Writes octets to the file as they stand (folders made as needed).
void ecrireOctets(const std::string& chemin, const std::string& octets);
// The file's bytes; empty when it cannot be read.
std::string lireOctets(const std::string& chemin);
// The names in a folder, sorted.
std::vector<std::string> nomsDuDossier(const std::string& chemin);

// While it lives, no file may grow past `octets` bytes: a write beyond fails (its signal is
// ignored), as on a full disk.
class LimiteTailleFichiers {
public:
    explicit LimiteTailleFichiers(unsigned long octets);
    ~LimiteTailleFichiers();
    LimiteTailleFichiers(const LimiteTailleFichiers&) = delete;
    LimiteTailleFichiers& operator=(const LimiteTailleFichiers&) = delete;

private:
    unsigned long avant_;
    void (*signal_)(int);
};

// Sets (or, with nullopt, removes) an environment variable and puts it back afterwards.
class VariableEnvironnement {
public:
    VariableEnvironnement(const char* nom, std::optional<std::string> valeur);
    ~VariableEnvironnement();
    VariableEnvironnement(const VariableEnvironnement&) = delete;
    VariableEnvironnement& operator=(const VariableEnvironnement&) = delete;

private:
    std::string nom_;
    std::optional<std::string> avant_;
};
