#include "mainwindow/archivepeau.h"

#include "platform/chemins.h"
#include "platform/lecture.h"

#include <QString>

#include <zip.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

ArchivePeau zipPeau;
std::string archivePeau;
std::string repTemp;

namespace {

// No skin image comes near it (a picture of 4096 x 4096 pixels of 32 bits); an entry that
// unpacks to more, maybe from an archive of a few bytes, is not read.
constexpr qsizetype octetsEntreeMax = qsizetype{64} << 20;

std::string avecBarresAvant(std::string nom) {
    std::replace(nom.begin(), nom.end(), '\\', '/');
    return nom;
}

// Makes the folder and those above it as needed; true when it is a folder then. One look only
// at a folder that is there already.
bool creerDossiers(const std::string& chemin) {
    std::error_code erreur;
    if (std::filesystem::is_directory(chemin, erreur))
        return true;
    std::filesystem::create_directories(chemin, erreur);
    return std::filesystem::is_directory(chemin, erreur);
}

// Writes all the bytes to fd and closes it; false with errno set when a write or the close
// fails (a full folder).
bool ecrireEtFermer(int fd, const QByteArray& octets) {
    const char* suite = octets.constData();
    auto reste = static_cast<size_t>(octets.size());
    bool ok = true;
    while (ok && reste > 0) {
        const ssize_t n = ::write(fd, suite, reste);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        ok = n > 0;
        if (ok) {
            suite += n;
            reste -= static_cast<size_t>(n);
        }
    }
    const int erreur = errno;
    if (::close(fd) != 0)
        return false;
    errno = erreur;
    return ok;
}

// The size the archive states for entry index, no more than one past octetsEntreeMax; 0 when
// it states none.
qsizetype tailleAnnoncee(zip* archive, int index) {
    zip_stat_t etat;
    zip_stat_init(&etat);
    if (zip_stat_index(archive, static_cast<zip_uint64_t>(index), 0, &etat) != 0 ||
        !(etat.valid & ZIP_STAT_SIZE))
        return 0;
    return static_cast<qsizetype>(
        std::min<zip_uint64_t>(etat.size, static_cast<zip_uint64_t>(octetsEntreeMax) + 1));
}

} // namespace

std::string nomEntreeComparable(const std::string& nom) {
    return QString::fromStdString(avecBarresAvant(nom)).toCaseFolded().toStdString();
}

bool resteDansDossier(const std::string& nom) {
    const std::string chemin = avecBarresAvant(nom);
    if (chemin.empty() || chemin.front() == '/')
        return false;
    size_t debut = 0;
    while (debut <= chemin.size()) {
        size_t fin = chemin.find('/', debut);
        if (fin == std::string::npos)
            fin = chemin.size();
        if (chemin.compare(debut, fin - debut, "..") == 0)
            return false;
        debut = fin + 1;
    }
    return true;
}

ArchivePeau::ArchivePeau() = default;

ArchivePeau::~ArchivePeau() {
    fermer();
    for (const std::string& chemin : extraits_)
        ::unlink(chemin.c_str());
}

bool ArchivePeau::ouvrir(const std::string& chemin) {
    fermer();
    const int fd = ouvrirFichierOrdinaire(chemin, tailleMaxImage);
    if (fd < 0)
        return false;
    int erreur = 0;
    archive_ = zip_fdopen(fd, ZIP_RDONLY, &erreur); // the archive owns fd once open
    if (!archive_) {
        ::close(fd);
        return false;
    }
    const zip_int64_t n = zip_get_num_entries(archive_, 0);
    for (zip_int64_t i = 0; i < n; ++i) {
        const char* nom = zip_get_name(archive_, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
        nomsEntrees_.push_back(nom ? nomEntreeComparable(nom) : std::string());
    }
    return true;
}

void ArchivePeau::fermer() {
    if (archive_)
        zip_discard(archive_);
    archive_ = nullptr;
    nomsEntrees_.clear();
    erreurExtraction_ = 0;
}

int ArchivePeau::indexEntree(const std::string& nom) const {
    const std::string cherche = nomEntreeComparable(nom);
    for (size_t i = 0; i < nomsEntrees_.size(); ++i)
        if (!cherche.empty() && nomsEntrees_[i] == cherche)
            return static_cast<int>(i);
    return -1;
}

std::optional<QByteArray> ArchivePeau::lireEntree(const std::string& nom) const {
    const int index = indexEntree(nom);
    if (index < 0)
        return std::nullopt;
    zip_file_t* entree = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (!entree)
        return std::nullopt;
    char bloc[65536];
    QByteArray octets;
    zip_int64_t lus = 0;
    while (octets.size() <= octetsEntreeMax && (lus = zip_fread(entree, bloc, sizeof bloc)) > 0) {
        // Room for the size the archive states, so that the bytes are not moved as they come;
        // only once the entry holds more than a block, for that size may be a lie.
        if (octets.isEmpty() && lus == static_cast<zip_int64_t>(sizeof bloc))
            octets.reserve(tailleAnnoncee(archive_, index));
        octets.append(bloc, static_cast<qsizetype>(lus));
    }
    zip_fclose(entree);
    if (lus < 0 || octets.size() > octetsEntreeMax)
        return std::nullopt;
    return octets;
}

std::string ArchivePeau::dossierExtraction() {
    const std::string dossier = repertoireTemporaire() + "peau/";
    return creerDossiers(dossier) ? dossier : std::string();
}

std::string ArchivePeau::extraire(const std::string& nom) {
    if (!resteDansDossier(nom) || erreurExtraction_ != 0)
        return {};
    const std::string dossier = dossierExtraction();
    if (dossier.empty())
        return {};
    const std::string chemin = dossier + avecBarresAvant(nom);
    const std::optional<QByteArray> octets = lireEntree(nom);
    if (!octets)
        return chemin;
    creerDossiers(chemin.substr(0, chemin.rfind('/')));
    const int fd = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd >= 0)
        extraits_.insert(chemin);
    if (fd < 0 || !ecrireEtFermer(fd, *octets)) {
        erreurExtraction_ = errno;
        if (fd >= 0)
            effacerExtrait(chemin);
        return {};
    }
    return chemin;
}

void ArchivePeau::effacerExtrait(const std::string& chemin) {
    // By the bytes it was written under: a name that is no UTF-8 would not round-trip a QString.
    if (extraits_.erase(chemin) > 0)
        ::unlink(chemin.c_str());
}

void utiliserArchivePeau(const std::string& chemin) {
    archivePeau = chemin;
    repTemp.clear();
    zipPeau.fermer();
    if (chemin.empty())
        return;
    zipPeau.ouvrir(chemin);
    repTemp = zipPeau.dossierExtraction();
}
