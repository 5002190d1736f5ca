#include "platform/ecriture.h"

#include <cerrno>
#include <chrono>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr char marqueTemporaire[] = ".~";
constexpr std::size_t lettresTemporaire = 6; // those mkostemp puts for "XXXXXX"
constexpr auto attenteVerrouMax = std::chrono::seconds(10);

// flock through a second descriptor would conflict with the first even inside one process, so
// nested holders are counted on a single descriptor.
struct VerrouTenu {
    int fd;
    int nombre; // nested holders in this process
};

using CleDossier = std::pair<unsigned long, unsigned long>;

// The folders whose lock this process holds.
std::map<CleDossier, VerrouTenu>& verrousTenus() {
    static std::map<CleDossier, VerrouTenu> verrous;
    return verrous;
}

std::string dossierDe(const std::string& fichier) {
    const auto barre = fichier.rfind('/');
    if (barre == std::string::npos)
        return ".";
    // "/a.ini" gives "/", because the empty string before the slash could not be opened as a
    // folder.
    return barre == 0 ? "/" : fichier.substr(0, barre);
}

std::string nomDe(const std::string& fichier) {
    const auto barre = fichier.rfind('/');
    return barre == std::string::npos ? fichier : fichier.substr(barre + 1);
}

bool prendreVerrou(int fd) {
    const auto limite = std::chrono::steady_clock::now() + attenteVerrouMax;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // A lock held elsewhere or a signal means another try 5 ms later; any other error gives up
        // at once.
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > limite)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

bool ecrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
        // An interrupted write goes round again, and a short one drops only the bytes that were
        // taken.
        if (n < 0 && errno != EINTR)
            return false;
        if (n > 0)
            octets.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// Mode of the file being replaced, or the default one for a new file.
mode_t modeDuFichier(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) == 0)
        return etat.st_mode & 07777;
    // The mask can only be read by setting it, so it is put back at once; a mask of 022 gives a
    // new file 0644.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

// For "a.ini", "a.ini.~Ab12Cd" matches but "a.ini.~bak" does not, so files named otherwise are not
// deleted.
bool estTemporaireDe(std::string_view entree, std::string_view nom) {
    const std::string_view marque = marqueTemporaire;
    if (entree.size() != nom.size() + marque.size() + lettresTemporaire ||
        !entree.starts_with(nom) || entree.substr(nom.size(), marque.size()) != marque)
        return false;
    for (const char c : entree.substr(nom.size() + marque.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// The temporary files of the file's name that a killed write left: only called under the
// folder's lock, when no write of this program is running there.
void supprimerTemporairesOrphelins(const std::string& fichier) {
    DIR* dossier = ::opendir(dossierDe(fichier).c_str());
    if (!dossier)
        return;
    const std::string nom = nomDe(fichier);
    while (const dirent* entree = ::readdir(dossier)) {
        struct stat etat;
        // Links are not followed, so a link or a folder that bears such a name stays.
        if (estTemporaireDe(entree->d_name, nom) &&
            ::fstatat(::dirfd(dossier), entree->d_name, &etat, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(etat.st_mode))
            ::unlinkat(::dirfd(dossier), entree->d_name, 0);
    }
    ::closedir(dossier);
}

void synchroniserDossier(const std::string& fichier) {
    const int fd = ::open(dossierDe(fichier).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd); // the rename is done: a failure here cannot undo it
    ::close(fd);
}

} // namespace

VerrouEcriture::VerrouEcriture(const std::string& fichier) {
    const int fd =
        ::open(dossierDe(cibleEcriture(fichier)).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat etat;
    if (fd < 0)
        return;
    if (::fstat(fd, &etat) != 0) {
        ::close(fd);
        return;
    }
    // Device and inode identify the folder however its path is spelled.
    dossier_ = {static_cast<unsigned long>(etat.st_dev), static_cast<unsigned long>(etat.st_ino)};
    auto& tenus = verrousTenus();
    if (const auto t = tenus.find(dossier_); t != tenus.end()) {
        ::close(fd);
        ++t->second.nombre;
        tenu_ = true;
        return;
    }
    if (!prendreVerrou(fd)) {
        ::close(fd);
        return;
    }
    // The descriptor stays open in the map, since closing it would drop the lock.
    tenus.emplace(dossier_, VerrouTenu{fd, 1});
    tenu_ = true;
}

VerrouEcriture::~VerrouEcriture() {
    if (!tenu_)
        return;
    auto& tenus = verrousTenus();
    const auto t = tenus.find(dossier_);
    if (--t->second.nombre > 0)
        return;
    ::close(t->second.fd); // releases the lock
    tenus.erase(t);
}

std::string cibleEcriture(const std::string& chemin) {
    namespace fs = std::filesystem;
    fs::path cible = chemin;
    std::error_code erreur;
    // As many links as the system follows in a path; a loop past that is written as it stands.
    for (int n = 0; n < 40 && fs::is_symlink(cible, erreur); ++n) {
        const fs::path lien = fs::read_symlink(cible, erreur);
        if (erreur)
            break;
        // A relative link starts from its own folder: "/a/b.ini" pointing to "../c.ini" gives
        // "/a/../c.ini".
        cible = lien.is_absolute() ? lien : cible.parent_path() / lien;
    }
    return cible.string();
}

bool remplacerFichier(const std::string& chemin, std::string_view octets) {
    const std::string cible = cibleEcriture(chemin);
    const VerrouEcriture verrou(cible);
    // Without the lock, a matching file may belong to a write still running in another instance.
    if (verrou.tenu())
        supprimerTemporairesOrphelins(cible);
    std::string temporaire = cible + marqueTemporaire + std::string(lettresTemporaire, 'X');
    // mkostemp replaces the X's in place, so temporaire then holds the real name used by rename
    // and unlink.
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The bytes are synced before the rename, so that a crash cannot leave the final name on
    // unwritten data.
    bool ok = ::fchmod(fd, modeDuFichier(cible)) == 0 && ecrireTout(fd, octets) && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failure.
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaire.c_str(), cible.c_str()) == 0;
    if (!ok)
        ::unlink(temporaire.c_str());
    else
        synchroniserDossier(cible);
    return ok;
}

bool dossierUtilisable(const std::string& dossier) {
    if (dossier.empty())
        return true;
    std::error_code erreur;
    if (!std::filesystem::is_directory(dossier, erreur))
        std::filesystem::create_directories(dossier, erreur);
    if (!std::filesystem::is_directory(dossier, erreur))
        return false;
    // Whether a file can be made there is known only by making one.
    std::string essai =
        dossier + "/.mozalik" + marqueTemporaire + std::string(lettresTemporaire, 'X');
    const int fd = ::mkostemp(essai.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(essai.c_str());
    return true;
}
