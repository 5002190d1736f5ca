#pragma once
// Writing a whole file so that a failure loses nothing, and so that several instances of the
// program writing the same file lose nothing of each other's.

#include <string>
#include <string_view>
#include <utility>

// The lock on the writes to the files of one folder, taken by every write of remplacerFichier
// and, around it, by whoever reads a file again to change it: while it is held, no other
// instance writes there. It waits a few seconds at most; past that it goes on without the
// lock (tenu() false) rather than hang. Nested locks of one folder in the process (one thread)
// share the one lock.
class VerrouEcriture {
public:
    explicit VerrouEcriture(const std::string& fichier);
    ~VerrouEcriture();
    VerrouEcriture(const VerrouEcriture&) = delete;
    VerrouEcriture& operator=(const VerrouEcriture&) = delete;

    bool tenu() const { return tenu_; }

private:
    std::pair<unsigned long, unsigned long> dossier_{}; // the folder's device and inode
    bool tenu_ = false;
};

// The file that a write of chemin changes: the target of a symbolic link, followed to its end,
// else chemin itself.
std::string cibleEcriture(const std::string& chemin);

// Writes the whole file under a temporary name in the same folder, then renames it over the
// file (through a symbolic link to its target) and syncs the folder. The temporary name is
// the file's with ".~" and six characters after it; under the lock, any such file left by a
// write that was killed is removed first. False when anything fails; the file is then as it
// was and no temporary file is left.
bool remplacerFichier(const std::string& chemin, std::string_view octets);

// A folder the program can save into: empty (the current directory), or a folder that is there
// or can be made (it is made then, with those above it) and in which a file can be made. A
// regular file, a FIFO, a folder that cannot be written, a path too long are not.
bool dossierUtilisable(const std::string& dossier);
