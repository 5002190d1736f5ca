/*
 * Checks the conversion of an image into runs of pixels that differ from its top-left one, both as
 * a region in memory and as the bytes of a contour file. Small hand-written images fix the exact
 * bytes; random ones are compared pixel by pixel with a plain test of the colours. The file route
 * goes through contenuContours, a temporary file and lireContours, and its result is one column
 * wider than the direct region wherever a run reaches the right edge.
 */
#include "mainwindow/contours.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr QRgb fond = 0xFFFF00FF;
constexpr QRgb autre = 0xFF204060;

// Rows of 'f' (the top-left colour) and 'o' (another).
QImage imageDe(const std::vector<std::string>& lignes) {
    // The width comes from the first row, so there must be at least one row and none may be
    // shorter than the first.
    QImage image(static_cast<int>(lignes[0].size()), static_cast<int>(lignes.size()),
                 QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, lignes[y][x] == 'f' ? fond : autre);
    return image;
}

// Each value is written as two bytes, low byte first, so 258 becomes 02 01. A record is four
// values, 8 bytes: left, top, right, bottom, the last two being exclusive.
std::string enregistrements(std::initializer_list<std::array<int16_t, 4>> valeurs) {
    std::string octets;
    for (const auto& e : valeurs)
        for (int16_t v : e) {
            octets.push_back(static_cast<char>(v & 0xFF));
            octets.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
    return octets;
}

// The same c.dat is replaced at each call, so a region must be read before the next write.
std::string ecrire(const DossierTemporaire& dossier, const std::string& octets) {
    const std::string chemin = dossier.chemin("c.dat");
    ecrireOctets(chemin, octets);
    return chemin;
}

// Sizes start at 1 because differe() reads pixel (0, 0). With three colours, the tests also cover
// neighbouring pixels that differ from each other and both belong to the shape.
QImage imageAuHasard(std::mt19937& alea) {
    std::uniform_int_distribution<int> taille(1, 12), couleur(0, 2);
    const QRgb couleurs[] = {fond, autre, 0xFF00FF00};
    QImage image(taille(alea), taille(alea), QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, couleurs[couleur(alea)]);
    return image;
}

// Compares with the actual top-left pixel, not with fond: in a random image that pixel can have
// one of three colours.
bool differe(const QImage& image, int x, int y) {
    return image.pixel(x, y) != image.pixel(0, 0);
}

} // namespace

TEST(Contours, octetsDuFichierGenere) {
    struct Cas {
        std::vector<std::string> image;
        std::string attendu;
    };
    // An image of one colour gives no record. In "foo" the run covers columns 1 and 2 and would
    // end at 3, but as it touches the right edge 4 is written; in "fofof" the run at column 3
    // stops short of the edge and ends at 4 as expected.
    const Cas cas[] = {
        {{"fff", "fff"}, ""},
        {{"foo"}, enregistrements({{1, 0, 4, 1}})},
        {{"fofof"}, enregistrements({{1, 0, 2, 1}, {3, 0, 4, 1}})},
        {{"ffo", "off", "ooo"}, enregistrements({{2, 0, 4, 1}, {0, 1, 1, 2}, {0, 2, 4, 3}})},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(contenuContours(imageDe(c.image)), c.attendu) << c.image[0];
}

TEST(Contours, regionDesSegmentsCommeChaquePixel) {
    std::mt19937 alea(7);
    for (int essai = 0; essai < 200; ++essai) {
        const QImage image = imageAuHasard(alea);
        // The origin varies from (0, 0) to (4, 2), so the shift of the region is tested along with
        // its shape.
        const QPoint origine(essai % 5, essai % 3);
        const QRegion region = regionImage(image, origine);
        for (int y = -1; y <= image.height(); ++y)
            for (int x = -1; x <= image.width(); ++x) {
                const bool dedans = x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
                                    differe(image, x, y);
                ASSERT_EQ(region.contains(QPoint(x, y) + origine), dedans)
                    << "essai " << essai << " (" << x << "," << y << ")";
            }
    }
}

TEST(Contours, fichierRelu) {
    // The file's runs that reach the right edge cover one column more, as written.
    DossierTemporaire dossier;
    std::mt19937 alea(11);
    for (int essai = 0; essai < 100; ++essai) {
        const QImage image = imageAuHasard(alea);
        const std::optional<QRegion> region = lireContours(ecrire(dossier, contenuContours(image)));
        ASSERT_TRUE(region);
        const int w = image.width();
        for (int y = -1; y <= image.height(); ++y)
            for (int x = -1; x <= w + 1; ++x) {
                const bool ligne = y >= 0 && y < image.height();
                // Column w belongs to the region when the row's last pixel does: for "foo",
                // columns 1 to 3 are covered although the image ends at 2.
                const bool dedans = ligne && ((x >= 0 && x < w && differe(image, x, y)) ||
                                              (x == w && differe(image, w - 1, y)));
                ASSERT_EQ(region->contains(QPoint(x, y)), dedans) << essai;
            }
    }
}

TEST(Contours, fichierDansLeDesordreEtOctetsEnTrop) {
    // Records overlapping, touching and out of order; one byte after the last record.
    DossierTemporaire dossier;
    std::mt19937 alea(3);
    std::uniform_int_distribution<int> coord(0, 15);
    for (int essai = 0; essai < 50; ++essai) {
        std::string octets;
        std::vector<QRect> rects;
        for (int k = 0; k < 12; ++k) {
            const int16_t g = static_cast<int16_t>(coord(alea)),
                          d = static_cast<int16_t>(coord(alea));
            // Twelve records share rows 0 to 5, so some rows must hold several.
            const int16_t y = static_cast<int16_t>(coord(alea) / 3);
            // Left and right may come swapped: 9 and 4 cover columns 4 to 8, and equal values
            // cover nothing. The 99 in the top field has no effect, as the row comes from the
            // bottom field less one.
            octets += enregistrements({{g, 99, d, static_cast<int16_t>(y + 1)}});
            rects.emplace_back(std::min(g, d), y, std::abs(d - g), 1);
        }
        // The twelve records take 96 bytes; this 97th cannot form a record and must be ignored.
        octets.push_back('\x07');
        const std::optional<QRegion> region = lireContours(ecrire(dossier, octets));
        ASSERT_TRUE(region);
        // A region built in one go must also combine like one built rectangle by rectangle.
        QRegion union_;
        for (const QRect& r : rects)
            union_ = union_.united(r);
        ASSERT_TRUE(region->xored(union_).isEmpty()) << essai;
        for (int y = -1; y < 7; ++y)
            for (int x = -1; x < 17; ++x) {
                const bool dedans = std::any_of(rects.begin(), rects.end(), [&](const QRect& r) {
                    return !r.isEmpty() && r.contains(x, y);
                });
                ASSERT_EQ(region->contains(QPoint(x, y)), dedans) << essai;
            }
    }
    // An empty file is a valid, empty region, whereas an absent one gives no region at all.
    EXPECT_TRUE(lireContours(ecrire(dossier, ""))->isEmpty());
    EXPECT_FALSE(lireContours(dossier.chemin("absent.dat")));
}

TEST(Contours, genererEcritLeFichierOuLeDit) {
    // Never passed to genererContours, yet it collects the messages, so it must exist before the
    // calls.
    IhmFactice fenetre;
    DossierTemporaire dossier;
    const QImage image = imageDe({"ffo", "ooo"});
    genererContours(image, dossier.chemin());
    EXPECT_EQ(lireOctets(dossier.chemin("contours.dat")), contenuContours(image));
    const std::string absent = dossier.chemin("absent");
    // The folder is not created on demand: writing fails, and the message gives the full path that
    // was tried.
    genererContours(image, absent);
    ASSERT_EQ(fenetre.messages.size(), 2u);
    EXPECT_EQ(fenetre.messages[0],
              "Le fichier 'contours.dat' a été généré dans le répertoire courant");
    EXPECT_EQ(fenetre.messages[1], "Impossible d'écrire dans " + absent + "/contours.dat");
}
