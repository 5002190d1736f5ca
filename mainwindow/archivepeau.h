#pragma once
// The zip archive that holds a skin's images. An entry is found by the name the skin gives
// it, without regard to case and with '\' read as '/'. Entries are read into memory, or
// extracted into one private folder made for this run; only files extracted by this object
// are ever deleted, and a name that would lead out of that folder is refused. The folder lies
// in this process's own temporary folder.

#include <QByteArray>

#include <optional>
#include <set>
#include <string>
#include <vector>

struct zip;

class ArchivePeau {
public:
    ArchivePeau();
    ~ArchivePeau(); // deletes every file it extracted
    ArchivePeau(const ArchivePeau&) = delete;
    ArchivePeau& operator=(const ArchivePeau&) = delete;

    // Opens the archive, closing the one before; false when it is no readable archive.
    bool ouvrir(const std::string& chemin);
    void fermer();
    bool estOuverte() const { return archive_ != nullptr; }

    // The bytes of an entry; nothing when the archive has no such entry, when it cannot be
    // read, or when it unpacks to more than 64 MiB.
    std::optional<QByteArray> lireEntree(const std::string& nom) const;

    // Extracts an entry into the private folder under its own name and returns the copy's
    // path, which exists only when the archive holds the entry. Empty when the name would
    // leave the folder or the folder cannot be made, and when the copy cannot be written (a
    // full folder): erreurExtraction() then tells why, and nothing more is extracted until the
    // archive is opened again.
    std::string extraire(const std::string& nom);
    // The errno of the copy that could not be written since the archive was opened, 0 if none.
    int erreurExtraction() const { return erreurExtraction_; }

    // Deletes the file at chemin when this object extracted it; anything else is left alone.
    void effacerExtrait(const std::string& chemin);

    // The folder of the extracted files, ending with '/'; made when first needed, empty when
    // it cannot be.
    std::string dossierExtraction();

private:
    int indexEntree(const std::string& nom) const;

    zip* archive_ = nullptr;
    std::vector<std::string> nomsEntrees_; // in comparable form, by entry index
    std::set<std::string> extraits_;
    int erreurExtraction_ = 0;
};

// The name in the form used to compare entries: '\' as '/', case folded.
std::string nomEntreeComparable(const std::string& nom);

// A relative name that stays inside the folder it is taken in: not empty, not absolute,
// no ".." part.
bool resteDansDossier(const std::string& nom);

// The reader of skin archives, kept for the whole run.
extern ArchivePeau zipPeau;
// Full path of the loaded skin's archive; empty when its images are plain files.
extern std::string archivePeau;
// The folder into which the loaded skin's entries are extracted (ending with '/'); empty
// for a skin without archive.
extern std::string repTemp;

// Makes chemin the loaded skin's archive, or, when it is empty, leaves the skin with plain
// image files: archivePeau, repTemp and zipPeau follow.
void utiliserArchivePeau(const std::string& chemin);
