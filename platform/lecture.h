#pragma once
// Reading a whole file at once, telling a missing file from one that is no regular file and from
// one that cannot be read. Only a regular file is ever read: a FIFO or a device is refused
// without being waited on.

#include <cstddef>
#include <string>

enum class Lecture {
    lu,
    absent,       // no such file, or a folder of its path is missing
    pasOrdinaire, // it exists but is no regular file: a FIFO, a device, a folder, or a file of
                  // the system's whose stated size of 0 is not its content
    illisible     // it exists but could not be read (too large, no permission, I/O error)
};

// Sizes past which a file is refused, far above the largest real file of its kind.
constexpr std::size_t tailleMaxTexte = std::size_t{16} << 20; // skins, records, settings...
constexpr std::size_t tailleMaxImage = std::size_t{64} << 20; // images and skin archives

// Appends the file's bytes to octets: at most the size the file states, and nothing from a file
// larger than tailleMax.
Lecture lireFichier(const std::string& chemin, std::string& octets,
                    std::size_t tailleMax = tailleMaxTexte);

// Opens a regular file of at most tailleMax bytes for reading, without waiting on a FIFO; -1
// for anything else, errno set (ENOENT or ENOTDIR when it does not exist).
int ouvrirFichierOrdinaire(const std::string& chemin, std::size_t tailleMax);

// Whether lireFichier would read the file, without reading it: lu, or why not.
Lecture verifierFichier(const std::string& chemin, std::size_t tailleMax);

// What tells a file's versions apart: every write of remplacerFichier makes a new file. All zero
// when there is no file.
struct VersionFichier {
    unsigned long appareil = 0, inode = 0;
    long long taille = 0, modification = 0; // bytes; nanoseconds
    bool operator==(const VersionFichier&) const = default;
};
VersionFichier versionFichier(const std::string& chemin);
