#include "platform/lecture.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

Lecture lireFichier(const std::string& chemin, std::string& octets) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? Lecture::absent : Lecture::illisible;
    struct stat etat;
    bool ok = ::fstat(fd, &etat) == 0 && S_ISREG(etat.st_mode);
    char tampon[65536];
    ssize_t n = 0;
    while (ok && (n = ::read(fd, tampon, sizeof tampon)) != 0) {
        if (n < 0 && errno != EINTR)
            ok = false;
        else if (n > 0)
            octets.append(tampon, static_cast<size_t>(n));
    }
    ::close(fd);
    return ok ? Lecture::lu : Lecture::illisible;
}
