#pragma once
// Paths: names read from skins and game records, and the program's folders.

#include <string>
#include <string_view>

// A path read from a skin or a record: '\' becomes '/', a relative path is taken from base (the
// current directory when base is empty). The path is used as it stands when it exists;
// otherwise each part of it that does not exist is looked up without regard to the case of
// ASCII letters in its folder. When nothing matches, the path as it stands is returned, for
// the caller's message.
std::string resoudreChemin(std::string_view chemin, std::string_view base = {});

// True for a bare file name only: not empty, no '/' nor '\', not "." nor "..". Names from
// outside that name a file to write or delete must pass it.
bool estNomSimple(std::string_view nom);

// The last part of a path ('/' or '\' before it), and its extension from its last '.', dot
// included, in upper case ASCII ("" when it has none).
std::string nomSansDossier(std::string_view chemin);

// The file nom inside dossier, with exactly one '/' between them whether or not dossier ends
// with one; an empty dossier leaves nom as it stands (the current directory).
std::string dansDossier(std::string_view dossier, std::string_view nom);
std::string extensionMajuscules(std::string_view chemin);

// Where the player's files go by default: $XDG_DATA_HOME/mozalik/ (~/.local/share/mozalik/),
// not made here: a start writes nothing there. Ends with '/'.
std::string repertoireDonnees();

// Before a file of dossier is written: when dossier is the player's data folder (with or without
// its final '/'), it is made, with the folders above it, if it is missing. Any other folder is
// left as it is.
void assurerDossierDonnees(std::string_view dossier);

// Folder of the settings store: $XDG_CONFIG_HOME/mozalik/ (~/.config/mozalik/), not created
// here. Ends with '/'.
std::string repertoireConfiguration();

// A folder of the process's own inside the system's temporary directory (so that no other user
// can place a file or a link under the names written there), "mozalik-" and six characters,
// removed with its content when the object goes. Its file "proprietaire" names the process (its
// pid) and stays locked (flock) while the process lives, so that the folder of a process killed
// before its clean-up is known as abandoned.
class DossierPrive {
public:
    DossierPrive();
    ~DossierPrive();
    DossierPrive(const DossierPrive&) = delete;
    DossierPrive& operator=(const DossierPrive&) = delete;

    // Ends with '/'; the temporary directory itself when no folder could be made.
    const std::string& chemin() const { return chemin_; }

private:
    std::string chemin_;
    bool propre_ = false; // chemin_ is the folder made
    int proprietaire_ = -1;
};

// The process's DossierPrive, made on first use and removed when the process ends.
std::string repertoireTemporaire();

// At start: removes this user's private folders in the temporary directory whose process has
// ended (their owner's file no longer locked). A live instance's folder, and any folder that
// names no owner, are left alone.
void supprimerDossiersPrivesAbandonnes();

// The process's current directory, without a final '/'.
std::string repertoireCourant();
