/*
 * Wraps one fstream, whose file buffer keeps a single position: moving the read position moves the
 * write position too. Creating, deleting and testing go by the name alone and leave that stream
 * untouched.
 */
#include "engine/fich.h"

#include <cstdio>

Fich::Fich(const char* chemin) {
    setNom(chemin);
}

void Fich::setNom(const char* nouveau) {
    nom = nouveau ? nouveau : "";
}

int Fich::ouvrir(int mode) {
    return ouvrirAvec(mode, std::ios::binary);
}

int FichTxt::ouvrir(int mode) {
    return ouvrirAvec(mode, {});
}

int Fich::ouvrirAvec(int mode, std::ios::openmode binaire) {
    using std::ios;
    // ate goes to the end once, at opening, so a later seek can write elsewhere; app sends each
    // write to the end.
    static const ios::openmode modes[] = {ios::in, ios::in | ios::out | ios::ate,
                                          ios::in | ios::out | ios::ate, ios::out | ios::app,
                                          ios::out | ios::trunc};
    // Tested before the close, so a wrong mode leaves the current file open.
    if (mode < 0 || mode > 4)
        return -1;
    if (flux.is_open())
        flux.close();
    flux.clear();
    // Writing at the end of a file that may be missing: create it first without emptying it.
    if (mode == 2)
        std::ofstream(nom, ios::app | binaire);
    flux.open(nom, modes[mode] | binaire);
    return reussi();
}

bool Fich::fermer() {
    // close() fails when no file is open or the last buffered bytes cannot be written; clearing
    // first keeps older errors out of the result.
    flux.clear();
    flux.close();
    return reussi();
}

bool Fich::creer() {
    std::ofstream vide(nom, std::ios::out | std::ios::trunc);
    return vide.is_open();
}

bool Fich::supprimer() {
    return std::remove(nom.c_str()) == 0;
}

bool Fich::existe() {
    std::ifstream essai(nom);
    return essai.is_open();
}

int Fich::lire(void* tampon, int n) {
    flux.clear();
    flux.read(static_cast<char*>(tampon), n);
    return static_cast<int>(flux.gcount());
}

bool Fich::ecrire(const void* tampon, int n) {
    flux.clear();
    flux.write(static_cast<const char*>(tampon), n);
    return reussi();
}

bool Fich::lireLigne(char* tampon, int n) {
    flux.clear();
    flux.getline(tampon, n);
    // A line too long for the buffer gives false and the next call continues it: with n = 5,
    // "abcdefg" gives "abcd" and false, then "efg" and true.
    return flux.good();
}

bool Fich::ecrireLigne(const char* texte) {
    flux.clear();
    flux << texte << '\n';
    flux.flush();
    return reussi();
}

bool Fich::deplacerLecture(long dep, std::ios::seekdir depuis) {
    flux.clear();
    flux.seekg(dep, depuis);
    return reussi();
}

bool Fich::deplacerEcriture(long dep, std::ios::seekdir depuis) {
    flux.clear();
    flux.seekp(dep, depuis);
    return reussi();
}

long Fich::positionLecture() {
    return static_cast<long>(flux.tellg());
}

long Fich::positionEcriture() {
    return static_cast<long>(flux.tellp());
}

long Fich::taille() {
    flux.clear();
    const long ici = positionLecture();
    if (ici < 0 || !finLecture())
        return -1;
    const long fin = positionLecture();
    // The end was reached by moving the shared position, so the caller's place is restored before
    // returning.
    if (!placerLecture(ici))
        return -1;
    return fin;
}
