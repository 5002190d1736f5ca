#include "platform/chemins.h"

#include "platform/cp1252.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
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

constexpr std::string_view prefixePrive = "mozalik-";
constexpr std::size_t lettresPrive = 6; // those mkdtemp puts for "XXXXXX"
constexpr char nomProprietaire[] = "proprietaire";

// The system's temporary directory, ending with '/'.
std::string dossierTemporaireSysteme() {
    std::error_code erreur;
    std::string systeme = fs::temp_directory_path(erreur).string();
    if (erreur || systeme.empty())
        systeme = "/tmp";
    if (systeme.back() != '/')
        systeme += '/';
    return systeme;
}

// A name mkdtemp gives for the private folders.
bool estNomPrive(std::string_view nom) {
    return nom.size() == prefixePrive.size() + lettresPrive && nom.starts_with(prefixePrive) &&
           std::all_of(nom.begin() + prefixePrive.size(), nom.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

// The owner's file of a new private folder, locked for the life of the process; -1 when it
// cannot be made. It is locked before it takes its name, so that a free lock on a file of that
// name always means its process has ended.
int marquerProprietaire(const std::string& dossier) {
    std::string provisoire = dossier + nomProprietaire + ".~XXXXXX";
    const int fd = ::mkostemp(provisoire.data(), O_CLOEXEC);
    if (fd < 0)
        return -1;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::flock(fd, LOCK_EX) != 0 ||
        ::write(fd, pid.data(), pid.size()) != static_cast<ssize_t>(pid.size()) ||
        ::rename(provisoire.c_str(), (dossier + nomProprietaire).c_str()) != 0) {
        ::unlink(provisoire.c_str());
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

DossierPrive::DossierPrive() {
    const std::string systeme = dossierTemporaireSysteme();
    std::string modele = systeme + std::string(prefixePrive) + std::string(lettresPrive, 'X');
    propre_ = ::mkdtemp(modele.data()) != nullptr;
    chemin_ = propre_ ? modele + "/" : systeme;
    if (propre_)
        proprietaire_ = marquerProprietaire(chemin_);
}

DossierPrive::~DossierPrive() {
    std::error_code erreur;
    if (propre_)
        fs::remove_all(chemin_, erreur);
    // Only once the folder is gone: until then no other start may take it for abandoned.
    if (proprietaire_ >= 0)
        ::close(proprietaire_);
}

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
    return repertoireXdg("XDG_DATA_HOME", ".local/share");
}

void assurerDossierDonnees(std::string_view dossier) {
    const std::string donnees = repertoireDonnees();
    if (dossier != donnees && dossier != std::string_view(donnees).substr(0, donnees.size() - 1))
        return;
    std::error_code erreur;
    fs::create_directories(donnees, erreur); // a failure shows when the file is written
}

std::string repertoireConfiguration() {
    return repertoireXdg("XDG_CONFIG_HOME", ".config");
}

std::string repertoireTemporaire() {
    static const DossierPrive dossier;
    return dossier.chemin();
}

void supprimerDossiersPrivesAbandonnes() {
    const std::string systeme = dossierTemporaireSysteme();
    std::error_code erreur;
    for (fs::directory_iterator it(systeme, erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        const std::string nom = it->path().filename().string();
        const std::string dossier = systeme + nom;
        struct stat etat;
        if (!estNomPrive(nom) || ::lstat(dossier.c_str(), &etat) != 0 || !S_ISDIR(etat.st_mode) ||
            etat.st_uid != ::geteuid())
            continue;
        const int fd = ::open((dossier + "/" + nomProprietaire).c_str(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Held while the folder goes: another start finds it gone or locked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            std::error_code ignoree;
            fs::remove_all(dossier, ignoree);
        }
        ::close(fd);
    }
}

std::string repertoireCourant() {
    std::error_code erreur;
    // Empty when the current directory cannot be read.
    return fs::current_path(erreur).string();
}
