#pragma once
// A named file over one read-write stream, opened by a mode number. Fich opens in binary
// mode, FichTxt in text mode. Every operation except the state and position queries first
// clears the stream's error state, so that an earlier failure does not stick; "success" is
// a clear error state after the operation.

#include <fstream>
#include <string>

class Fich {
public:
    explicit Fich(const char* chemin);
    // Not virtual: a file is never deleted through a pointer to its base.
    ~Fich() = default;

    const char* getNom() const { return nom.c_str(); }
    void setNom(const char* nouveau);

    // 0 read; 1 read and write at the end; 2 write at the end; 3 append; 4 write from an
    // empty file. 0 and 1 need the file, 2 to 4 create it. Any other mode gives -1.
    virtual int ouvrir(int mode);
    bool fermer();
    bool creer();
    bool vider() { return creer(); }
    bool supprimer();
    bool existe();

    int lire(void* tampon, int n);
    bool ecrire(const void* tampon, int n);
    // One line of at most n - 1 characters, without its line end, zero-terminated.
    bool lireLigne(char* tampon, int n);
    bool ecrireLigne(const char* texte);

    bool debutLecture() { return deplacerLecture(0, std::ios::beg); }
    bool finLecture() { return deplacerLecture(0, std::ios::end); }
    bool placerLecture(long pos) { return deplacerLecture(pos, std::ios::beg); }
    bool avancerLecture(long dep) { return deplacerLecture(dep, std::ios::cur); }
    long positionLecture();
    bool debutEcriture() { return deplacerEcriture(0, std::ios::beg); }
    bool finEcriture() { return deplacerEcriture(0, std::ios::end); }
    bool placerEcriture(long pos) { return deplacerEcriture(pos, std::ios::beg); }
    bool avancerEcriture(long dep) { return deplacerEcriture(dep, std::ios::cur); }
    long positionEcriture();

    bool bon() const { return flux.good(); }
    bool finFichier() const { return flux.eof(); }
    bool erreur() const { return flux.fail(); }
    long taille();

protected:
    int ouvrirAvec(int mode, std::ios::openmode binaire);
    bool deplacerLecture(long dep, std::ios::seekdir depuis);
    bool deplacerEcriture(long dep, std::ios::seekdir depuis);
    bool reussi() const { return !flux.fail(); }

    std::fstream flux;
    std::string nom; // kept whole: a cut name would open another file
};

class FichTxt : public Fich {
public:
    using Fich::Fich;
    int ouvrir(int mode) override;
};
