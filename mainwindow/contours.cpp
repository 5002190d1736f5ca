/*
 * Turns pictures, files and skin settings into regions. segmentsImage cuts an image into
 * one-pixel-high runs and regionSegments merges such runs into a QRegion; regionImage joins the
 * two, while contenuContours and lireContours take the runs through a file of 8-byte records.
 * lireFormeFenetre picks the window's outline among points, file and plain rectangle.
 */
#include "mainwindow/contours.h"

#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/traduire.h"
#include "mainwindow/valeurspeau.h"
#include "platform/chemins.h"
#include "platform/ecriture.h"
#include "platform/fichierini.h"
#include "platform/lecture.h"

#include <QFileInfo>
#include <QPolygon>

#include <algorithm>

namespace {

// Low byte first: 640 is 0x0280 and gives 80 02.
void ajouterInt16(std::string& octets, int valeur) {
    const auto v = static_cast<uint16_t>(valeur);
    octets.push_back(static_cast<char>(v & 0xFF));
    octets.push_back(static_cast<char>(v >> 8));
}

int16_t lireInt16(const char* octets) {
    // Taken as unsigned, since a signed char of 0x80 or more would spread its sign over the high
    // byte. FF FF gives -1 through the last cast.
    const auto bas = static_cast<unsigned char>(octets[0]);
    const auto haut = static_cast<unsigned char>(octets[1]);
    return static_cast<int16_t>(static_cast<uint16_t>(bas | haut << 8));
}

} // namespace

std::vector<QRect> segmentsImage(const QImage& image) {
    std::vector<QRect> segments;
    if (image.isNull())
        return segments;
    // One 32-bit value per pixel whatever the image's format, which the cast of each row to QRgb
    // needs.
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb fond = pixels.pixel(0, 0);
    const int largeur = pixels.width();
    for (int y = 0; y < pixels.height(); ++y) {
        const auto* ligne = reinterpret_cast<const QRgb*>(pixels.constScanLine(y));
        int x = 0;
        // Skips the background, then takes a run. With F for fond, the row F A A F B gives a run
        // at x 1 of width 2 and one at x 4 of width 1; a row ending in F leaves debut at largeur
        // and adds nothing.
        while (x < largeur) {
            while (x < largeur && ligne[x] == fond)
                ++x;
            const int debut = x;
            while (x < largeur && ligne[x] != fond)
                ++x;
            if (x > debut)
                segments.emplace_back(debut, y, x - debut, 1);
        }
    }
    return segments;
}

QRegion regionSegments(std::vector<QRect> segments) {
    std::sort(segments.begin(), segments.end(), [](const QRect& a, const QRect& b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    // One call needs sorted rows without overlapping or touching rectangles: merge them.
    std::vector<QRect> fusion;
    for (const QRect& s : segments) {
        if (s.isEmpty())
            continue;
        // right() is the last column held, hence the + 1: runs over x 0 to 2 and 3 to 4 touch,
        // since 3 <= 2 + 1, and become 0 to 4. The max keeps the end of a run that already reaches
        // further.
        if (!fusion.empty() && fusion.back().y() == s.y() && s.x() <= fusion.back().right() + 1)
            fusion.back().setRight(std::max(fusion.back().right(), s.right()));
        else
            fusion.push_back(s);
    }
    QRegion region;
    if (!fusion.empty())
        region.setRects(fusion.data(), static_cast<int>(fusion.size()));
    return region;
}

QRegion regionImage(const QImage& image, QPoint origine) {
    std::vector<QRect> segments = segmentsImage(image);
    for (QRect& s : segments)
        s.translate(origine);
    return regionSegments(std::move(segments));
}

std::string contenuContours(const QImage& image) {
    std::string octets;
    for (const QRect& s : segmentsImage(image)) {
        const int droite = s.x() + s.width();
        ajouterInt16(octets, s.x());
        ajouterInt16(octets, s.y());
        ajouterInt16(octets, droite == image.width() ? droite + 1 : droite);
        ajouterInt16(octets, s.y() + 1);
    }
    return octets;
}

std::optional<QRegion> lireContours(const std::string& chemin) {
    std::string octets;
    if (lireFichier(chemin, octets, tailleMaxImage) != Lecture::lu)
        return std::nullopt;
    std::vector<QRect> segments;
    // The top field, bytes 2 and 3, is not read: the row comes from the bottom one. An empty file
    // gives an empty region, not nullopt.
    for (size_t pos = 0; pos + 8 <= octets.size(); pos += 8) {
        const int gauche = lireInt16(&octets[pos]);
        const int droite = lireInt16(&octets[pos + 4]);
        const int bas = lireInt16(&octets[pos + 6]);
        // Swapped edges are put in order; equal ones give a width of 0, which regionSegments
        // drops.
        const int debut = std::min(gauche, droite);
        segments.emplace_back(debut, bas - 1, std::max(gauche, droite) - debut, 1);
    }
    return regionSegments(std::move(segments));
}

void genererContours(const QImage& fond, const std::string& dossier) {
    const std::string chemin = dossier + "/contours.dat";
    if (!remplacerFichier(chemin, contenuContours(fond))) {
        ihm().afficherMessage(formater("Impossible d'écrire dans %s", chemin));
        return;
    }
    ihm().afficherMessage(
        traduire("Le fichier 'contours.dat' a été généré dans le répertoire courant"));
}

QRegion regionPolygone(const std::vector<QPoint>& points) {
    return QRegion(QPolygon(QList<QPoint>(points.begin(), points.end())), Qt::OddEvenFill);
}

std::optional<QRegion> lireFormeFenetre(const FichierIni& peau, QSize fenetre) {
    const int16_t n = lireEntier16(peau, "General", "NumberOfWindowShapePoints", 0);
    const bool contours = lireEntier16(peau, "General", "Contours", 0) == 1;
    // Points win over the contours file; a coordinate the skin leaves out counts as 0.
    if (n > 0) {
        std::vector<QPoint> points;
        for (int k = 0; k < n; ++k) {
            const std::string p = "p" + std::to_string(k);
            points.emplace_back(lireEntierPeau(peau, "General", p + "x", 0),
                                lireEntierPeau(peau, "General", p + "y", 0));
        }
        return regionPolygone(points);
    }
    if (!contours)
        return QRegion(QRect(QPoint(0, 0), fenetre));
    const std::string nom = peau.lireChaine("General", "FicContours", "");
    const std::string chemin = nom.empty() ? nom : resoudreChemin(nom);
    std::optional<QRegion> region;
    // An empty name or a folder leaves region unset and ends in the same message as an unreadable
    // file.
    if (!chemin.empty() && QFileInfo(QString::fromStdString(chemin)).isFile())
        region = lireContours(chemin);
    if (!region)
        ihm().afficherMessage(
            traduire("Erreur, fichier contours non trouvé, on continue quand même !"));
    return region;
}
