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
// created when missing. Ends with '/'.
std::string repertoireDonnees();

// Folder of the settings store: $XDG_CONFIG_HOME/mozalik/ (~/.config/mozalik/), not created
// here. Ends with '/'.
std::string repertoireConfiguration();

// A folder of this process's own inside the system's temporary directory (so that no other
// user can place a file or a link under the names written there), made on first use and removed
// with its content when the process ends. Ends with '/'.
std::string repertoireTemporaire();

// The process's current directory, without a final '/'.
std::string repertoireCourant();
