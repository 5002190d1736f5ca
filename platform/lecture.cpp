#include "platform/lecture.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Whether a regular file that states a size of 0 holds nothing: a file of the system's states
// that whatever it holds. One byte is asked for, the file's offset left as it was; a file that
// has grown since it stated its size is taken at that size.
bool videCommeIlLeDit(int fd) {
    char octet;
    ssize_t n;
    do {
        n = ::pread(fd, &octet, 1, 0);
    } while (n < 0 && errno == EINTR);
    struct stat etat;
    return n == 0 || (::fstat(fd, &etat) == 0 && etat.st_size > 0);
}

// Whether fd is a regular file of at most tailleMax bytes (lu, its size in taille), or why not,
// errno set.
Lecture verifierOrdinaire(int fd, std::size_t tailleMax, off_t& taille) {
    struct stat etat;
    if (::fstat(fd, &etat) != 0)
        return Lecture::illisible;
    if (!S_ISREG(etat.st_mode) || (etat.st_size == 0 && !videCommeIlLeDit(fd))) {
        errno = EINVAL;
        return Lecture::pasOrdinaire;
    }
    if (static_cast<std::size_t>(etat.st_size) > tailleMax) {
        errno = EFBIG;
        return Lecture::illisible;
    }
    taille = etat.st_size;
    return Lecture::lu;
}

int ouvrir(const std::string& chemin, std::size_t tailleMax, Lecture& cause, off_t& taille) {
    // Non-blocking, so that opening a FIFO returns at once; the flag is of no effect on the
    // reads of a regular file.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        cause = errno == ENOENT || errno == ENOTDIR ? Lecture::absent : Lecture::illisible;
        return -1;
    }
    cause = verifierOrdinaire(fd, tailleMax, taille);
    if (cause == Lecture::lu)
        return fd;
    const int erreur = errno;
    ::close(fd);
    errno = erreur;
    return -1;
}

} // namespace

int ouvrirFichierOrdinaire(const std::string& chemin, std::size_t tailleMax) {
    Lecture cause;
    off_t taille = 0;
    return ouvrir(chemin, tailleMax, cause, taille);
}

Lecture verifierFichier(const std::string& chemin, std::size_t tailleMax) {
    Lecture cause;
    off_t taille = 0;
    const int fd = ouvrir(chemin, tailleMax, cause, taille);
    if (fd >= 0)
        ::close(fd);
    return cause;
}

Lecture lireFichier(const std::string& chemin, std::string& octets, std::size_t tailleMax) {
    Lecture cause;
    off_t taille = 0;
    const int fd = ouvrir(chemin, tailleMax, cause, taille);
    if (fd < 0)
        return cause;
    // A file that grows while it is read gives its stated size only.
    auto reste = static_cast<std::size_t>(taille);
    const std::size_t debut = octets.size();
    octets.resize(debut + reste);
    char* suite = octets.data() + debut;
    bool ok = true;
    while (ok && reste > 0) {
        const ssize_t n = ::read(fd, suite, reste);
        if (n == 0)
            break; // it shrank: what was there
        if (n < 0) {
            ok = errno == EINTR;
            continue;
        }
        suite += n;
        reste -= static_cast<std::size_t>(n);
    }
    octets.resize(static_cast<std::size_t>(suite - octets.data()));
    ::close(fd);
    if (!ok)
        octets.resize(debut);
    return ok ? Lecture::lu : Lecture::illisible;
}

VersionFichier versionFichier(const std::string& chemin) {
    struct stat etat;
    if (::stat(chemin.c_str(), &etat) != 0)
        return {};
    return {static_cast<unsigned long>(etat.st_dev), static_cast<unsigned long>(etat.st_ino),
            static_cast<long long>(etat.st_size),
            static_cast<long long>(etat.st_mtim.tv_sec) * 1000000000 + etat.st_mtim.tv_nsec};
}
