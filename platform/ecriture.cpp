#include "platform/ecriture.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool ecrireTout(int fd, std::string_view octets) {
    while (!octets.empty()) {
        const ssize_t n = ::write(fd, octets.data(), octets.size());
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
    const mode_t masque = ::umask(0);
    ::umask(masque);
    return 0666 & ~masque;
}

} // namespace

bool remplacerFichier(const std::string& chemin, std::string_view octets) {
    std::string temporaire = chemin + ".XXXXXX";
    const int fd = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    bool ok =
        ::fchmod(fd, modeDuFichier(chemin)) == 0 && ecrireTout(fd, octets) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    ok = ok && ::rename(temporaire.c_str(), chemin.c_str()) == 0;
    if (!ok)
        ::unlink(temporaire.c_str());
    return ok;
}
