/*
 * Turns path strings from skins and records into paths that exist on a case-sensitive file system,
 * cuts and joins path strings, and works out the program's own folders. Resolution tries the plain
 * path first and searches folders only when that fails. File system errors are taken through error
 * codes, so they end in a fallback or an empty result instead of an exception.
 */
#include "platform/chemins.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool existe(const std::string& chemin) {
    // A path that cannot be examined, for instance behind a forbidden folder, counts as absent.
    std::error_code erreur;
    return fs::exists(chemin, erreur);
}

// The entry of dossier whose name matches nom without regard to case; the first in name order
// when several do. Empty when none does.
std::string entreeSansCasse(const std::string& dossier, std::string_view nom) {
    const std::string cherche = minusculesAscii(nom);
    std::string trouvee;
    std::error_code erreur;
    for (fs::directory_iterator it(dossier.empty() ? "." : dossier, erreur), fin;
         !erreur && it != fin; it.increment(erreur)) {
        std::string candidate = it->path().filename().string();
        // Directory order is unspecified, so keeping the smallest name makes the choice
        // repeatable: "A.bmp" wins over "a.bmp".
        if (minusculesAscii(candidate) == cherche && (trouvee.empty() || candidate < trouvee))
            trouvee = std::move(candidate);
    }
    return trouvee;
}

std::string repertoireMaison() {
    // An empty HOME counts as unset; the account database is asked next, and "/" is the last
    // resort.
    if (const char* maison = std::getenv("HOME"); maison && *maison)
        return maison;
    const passwd* compte = ::getpwuid(::getuid());
    return compte && compte->pw_dir ? compte->pw_dir : "/";
}

// $variable/mozalik/ when the variable holds an absolute path, else ~/sousMaison/mozalik/.
std::string repertoireXdg(const char* variable, const char* sousMaison) {
    const char* valeur = std::getenv(variable);
    std::string racine = valeur && *valeur == '/' ? valeur : repertoireMaison() + "/" + sousMaison;
    if (racine.back() != '/')
        racine += '/';
    return racine + "mozalik/";
}

class DossierTemporaire {
public:
    DossierTemporaire() {
        std::error_code erreur;
        std::string systeme = fs::temp_directory_path(erreur).string();
        if (erreur || systeme.empty())
            systeme = "/tmp";
        if (systeme.back() != '/')
            systeme += '/';
        std::string modele = systeme + "mozalik-XXXXXX";
        // mkdtemp replaces the X's inside modele, so modele holds the real name only after the
        // call succeeds.
        chemin_ = ::mkdtemp(modele.data()) ? modele + "/" : systeme;
        // False when chemin_ fell back to the system's shared folder, which the destructor must
        // not delete.
        propre_ = chemin_ != systeme;
    }
    ~DossierTemporaire() {
        std::error_code erreur;
        if (propre_)
            fs::remove_all(chemin_, erreur);
    }
    const std::string& chemin() const { return chemin_; }

private:
    std::string chemin_;
    bool propre_;
};

} // namespace

std::string resoudreChemin(std::string_view chemin, std::string_view base) {
    std::string tel(chemin);
    std::replace(tel.begin(), tel.end(), '\\', '/');
    if (!tel.empty() && tel.front() != '/' && !base.empty())
        tel = std::string(base) + (base.back() == '/' ? "" : "/") + tel;
    if (tel.empty() || existe(tel))
        return tel;

    // Between two rounds trouve is empty, "/" or ends with '/', so the next part can be appended
    // directly. For "Skins/bleu.bmp" where the disk has "skins/Bleu.BMP", it becomes "skins/" and
    // then "skins/Bleu.BMP".
    std::string trouve = tel.front() == '/' ? "/" : "";
    for (size_t debut = 0; debut <= tel.size();) {
        size_t fin = std::min(tel.find('/', debut), tel.size());
        std::string_view partie(tel.data() + debut, fin - debut);
        debut = fin + 1;
        // Doubled and final slashes give empty parts, which add nothing.
        if (partie.empty())
            continue;
        std::string suite = trouve + std::string(partie);
        if (!existe(suite)) {
            const std::string entree = entreeSansCasse(trouve, partie);
            // One part without a match drops the corrections already made to the earlier ones.
            if (entree.empty())
                return tel;
            suite = trouve + entree;
        }
        trouve = fin < tel.size() ? suite + "/" : suite;
    }
    return trouve;
}

bool estNomSimple(std::string_view nom) {
    return !nom.empty() && nom != "." && nom != ".." &&
           nom.find_first_of("/\\") == std::string_view::npos;
}

std::string nomSansDossier(std::string_view chemin) {
    const std::size_t barre = chemin.find_last_of("/\\");
    return std::string(barre == std::string_view::npos ? chemin : chemin.substr(barre + 1));
}

std::string dansDossier(std::string_view dossier, std::string_view nom) {
    if (dossier.empty())
        return std::string(nom);
    // A dossier made only of slashes is cut to nothing and the '/' added back gives "/nom"; "a//"
    // gives "a/nom".
    const std::size_t fin = dossier.find_last_not_of('/');
    return std::string(dossier.substr(0, fin == std::string_view::npos ? 0 : fin + 1)) + "/" +
           std::string(nom);
}

std::string extensionMajuscules(std::string_view chemin) {
    // Dropping the folder first keeps its dots out of the search: "v1.2/jeu" has no extension.
    const std::string nom = nomSansDossier(chemin);
    const std::size_t point = nom.rfind('.');
    std::string extension = point == std::string::npos ? std::string() : nom.substr(point);
    for (char& c : extension)
        c = majuscule(c);
    return extension;
}

std::string repertoireDonnees() {
    const std::string dossier = repertoireXdg("XDG_DATA_HOME", ".local/share");
    std::error_code erreur;
    fs::create_directories(dossier, erreur); // a failure shows when a file is written there
    return dossier;
}

std::string repertoireConfiguration() {
    return repertoireXdg("XDG_CONFIG_HOME", ".config");
}

std::string repertoireTemporaire() {
    // Built by the first call and shared by later ones; its destructor removes the folder at
    // normal program exit.
    static const DossierTemporaire dossier;
    return dossier.chemin();
}

std::string repertoireCourant() {
    std::error_code erreur;
    // Empty when the current directory cannot be read.
    return fs::current_path(erreur).string();
}
