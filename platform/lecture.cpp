#include "platform/lecture.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file's size when fd is a regular file of at most tailleMax bytes, -1 otherwise.
off_t tailleOrdinaire(int fd, std::size_t tailleMax) {
    struct stat etat;
    if (::fstat(fd, &etat) != 0)
        return -1;
    if (!S_ISREG(etat.st_mode) || static_cast<std::size_t>(etat.st_size) > tailleMax) {
        errno = S_ISREG(etat.st_mode) ? EFBIG : EINVAL;
        return -1;
    }
    return etat.st_size;
}

} // namespace

int ouvrirFichierOrdinaire(const std::string& chemin, std::size_t tailleMax) {
    // Non-blocking, so that opening a FIFO returns at once; the flag is of no effect on the
    // reads of a regular file.
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0 || tailleOrdinaire(fd, tailleMax) >= 0)
        return fd;
    const int erreur = errno;
    ::close(fd);
    errno = erreur;
    return -1;
}

Lecture lireFichier(const std::string& chemin, std::string& octets, std::size_t tailleMax) {
    const int fd = ouvrirFichierOrdinaire(chemin, tailleMax);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Lecture::absent : Lecture::illisible;
    // A file that grows while it is read gives its stated size only.
    auto reste = static_cast<std::size_t>(tailleOrdinaire(fd, tailleMax));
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
