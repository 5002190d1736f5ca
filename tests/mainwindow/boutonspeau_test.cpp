#include "mainwindow/boutonspeau.h"

#include "mainwindow/archivepeau.h"
#include "mainwindow/contours.h"
#include "peautest.h"
#include "platform/chemins.h"
#include "platform/fichierini.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <QBuffer>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr QRgb surround = 0xFF00FF00;
constexpr QRgb dessin = 0xFF802040;
constexpr QRgb ecranVide = 0xFF101010;

// A button image with a transparent surround and a hole at (3, 2).
const char* const forme[] = {"ffooff", "fooooo", "foofoo", "ffoooo"};

// The top-left pixel is 'f', which makes the surround colour the transparent one when Contours=1.
QImage imageForme() {
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            image.setPixel(x, y, forme[y][x] == 'f' ? surround : dessin);
    return image;
}

// BMP stores these pixels without loss, so the tests can compare exact colours after the image has
// been reloaded. The bytes travel in a std::string, which keeps its length and so survives the
// zero bytes of the format.
std::string enBmp(const QImage& image) {
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "BMP");
    return octets.toStdString();
}

class BoutonsPeau : public testing::Test {
protected:
    // The image is stored as "Forme.bmp" while the skins ask for "forme.bmp" or "FORME.BMP", so
    // finding it depends on names being matched without regard to case.
    void SetUp() override {
        remettreAZeroPeau();
        ecrireOctets(dossier.chemin("Forme.bmp"), enBmp(imageForme()));
        // A QImage built from a size alone has undefined pixels; the known colour lets a test tell
        // an untouched pixel from a drawn one.
        ecran.fill(ecranVide);
    }
    void TearDown() override { remettreAZeroPeau(); }

    // Each call overwrites the same p.peau and forgets earlier messages, so a later check on
    // fenetre.messages concerns this skin only.
    FichierIni peau(const std::string& texte) {
        ecrireOctets(dossier.chemin("p.peau"), texte);
        fenetre.messages.clear();
        return FichierIni(dossier.chemin("p.peau"));
    }

    // Must stay declared before ici, whose initialiser uses its path; members are destroyed in
    // reverse order, so ici goes before the folder.
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
    QImage ecran{60, 40, QImage::Format_RGB32};
};

} // namespace

TEST_F(BoutonsPeau, regionsImagesEtActivation) {
    const FichierIni p = peau("[Bouton Passer]\nBitmap1=forme.bmp\nHint=Passer\ncoord=10,20,0,0\n"
                              "Contours=1\n"
                              "[Bouton Echanger]\nBitmap1=FORME.BMP\ncoord=30,20\nContours=2\n"
                              "[Bouton Annuler]\nBitmap1=absente.bmp\ncoord=1,1\n"
                              "[Bouton Chercher]\nBitmap1=forme.bmp\n");
    // Only x is preset: Chercher has no coord line, so its region must start at (40, 0).
    reglagesPeau.boutons[3].x = 40;
    reglagesPeau.boutons[6].region = QRegion(0, 0, 2, 2);
    lireImagesBoutons(p);
    lireBoutons(p, ecran);
    const BoutonPeau* b = reglagesPeau.boutons;

    // Contours 1: only the pixels of other colours than the top-left one, hole left out.
    for (int y = -1; y <= 4; ++y)
        for (int x = -1; x <= 6; ++x) {
            // The bounds come first so that forme is not indexed when x or y lies outside the
            // image. The hole at (3, 2) expects screen pixel (13, 22) to stay ecranVide and out of
            // the region.
            const bool dedans = x >= 0 && y >= 0 && x < 6 && y < 4 && forme[y][x] == 'o';
            EXPECT_EQ(b[0].region.contains(QPoint(10 + x, 20 + y)), dedans) << x << "," << y;
            EXPECT_EQ(ecran.pixel(10 + x, 20 + y), dedans ? dessin : ecranVide) << x << "," << y;
        }
    EXPECT_EQ(b[0].hint, "Passer");
    // Any other Contours value: the whole rectangle, corners drawn.
    EXPECT_EQ(b[1].region, QRegion(30, 20, 6, 4));
    EXPECT_EQ(ecran.pixel(30, 20), surround);
    // An unreadable image: told, active, no region.
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"(AffRgn) PB lors du chargement de l'image : absente.bmp"});
    EXPECT_TRUE(b[2].boutonActif);
    EXPECT_TRUE(b[2].region.isEmpty());
    // No coord: the button stays where it was.
    EXPECT_EQ(b[3].region.boundingRect().topLeft(), QPoint(40, 0));
    // No section: inactive, its old region kept.
    EXPECT_FALSE(b[6].boutonActif);
    EXPECT_EQ(b[6].region, QRegion(0, 0, 2, 2));
    // Button 2 is included: it has an imageNormale even though its file could not be read.
    for (int i : {0, 1, 2, 3})
        EXPECT_TRUE(b[i].boutonActif && b[i].imageNormale) << i;

    // Images of plain files are the skin's own: never deleted.
    effacerImagesBoutons();
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dossier.chemin("Forme.bmp"))));
}

// Names that climb out of the extraction folder, written with '/' or '\', must give an empty path
// and leave the outside file as it was.
TEST_F(BoutonsPeau, archiveNeToucheQueCeQuElleAExtrait) {
    const std::string victime = repertoireTemporaire() + "victime.bmp";
    ecrireOctets(victime, "original");
    ecrireZip(dossier.chemin("images.zip"), {{"Boutons/OK.bmp", enBmp(imageForme())},
                                             {"../victime.bmp", "remplacee"},
                                             {"peau/../../victime.bmp", "remplacee"}});
    utiliserArchivePeau(dossier.chemin("images.zip"));
    const FichierIni p = peau("[Bouton Passer]\nBitmap1=boutons\\ok.bmp\nBitmap2=..\\victime.bmp\n"
                              "[Bouton OK]\nBitmap1=peau/../../victime.bmp\nBitmap2=absente.bmp\n");
    lireImagesBoutons(p);
    const BoutonPeau* b = reglagesPeau.boutons;
    // The extracted file bears the skin's spelling in lower case with '/', not the archive's
    // "Boutons/OK.bmp".
    EXPECT_EQ(b[0].bitmap1, repTemp + "boutons/ok.bmp");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(b[0].bitmap1)));
    EXPECT_TRUE(b[0].bitmap2.empty());
    EXPECT_TRUE(b[4].bitmap1.empty());
    // A name that stays inside the folder keeps its path under repTemp even when the archive has
    // no such entry.
    EXPECT_EQ(b[4].bitmap2, repTemp + "absente.bmp");
    EXPECT_EQ(fenetre.messages.size(), 2u);
    EXPECT_EQ(lireOctets(victime), "original");

    lireBoutons(p, ecran);
    EXPECT_TRUE(b[0].boutonActif);
    EXPECT_FALSE(b[0].region.isEmpty());

    // Only files this program extracted are deleted, whatever the names say.
    reglagesPeau.boutons[1].bitmap1 = victime;
    reglagesPeau.boutons[1].bitmap2 = dossier.chemin("Forme.bmp");
    // A copy, so the check below does not depend on what the deletion does to the button's own
    // path.
    const std::string extrait = b[0].bitmap1;
    effacerImagesBoutons();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(extrait)));
    EXPECT_EQ(lireOctets(victime), "original");
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(dossier.chemin("Forme.bmp"))));
    // This file lies outside the fixture's folder, so the test removes it itself.
    std::remove(victime.c_str());
}

// The entry holds 64 << 20 = 67,108,864 bytes plus one, just over the limit. The refusal concerns
// that entry alone: the small one is still read from the same open archive.
TEST(ArchivePeau, uneEntreeQuiSeDeplieAuDelaDe64MioNEstPasLue) {
    DossierTemporaire dossier;
    // Zeros pack into a few kilobytes.
    ecrireZip(dossier.chemin("bombe.zip"),
              {{"fond.bmp", std::string((64 << 20) + 1, '\0')}, {"petite.bmp", "BM"}});
    ArchivePeau archive;
    ASSERT_TRUE(archive.ouvrir(dossier.chemin("bombe.zip")));
    EXPECT_FALSE(archive.lireEntree("fond.bmp"));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(archive.extraire("fond.bmp"))));
    EXPECT_EQ(archive.lireEntree("petite.bmp"), QByteArray("BM"));
}

TEST(ArchivePeau, ceQuiEstExtraitSEffaceQuelQueSoitLeNomDeLEntree) {
    DossierTemporaire dossier;
    // An overlong sequence: libzip passes it on as UTF-8, Qt does not take it as such.
    const std::string bizarre = "sous/\xc1\xb3.bmp";
    ecrireZip(dossier.chemin("noms.zip"), {{bizarre, "BM"}, {"sous/b.bmp", "BM"}});
    std::vector<std::string> extraits;
    {
        ArchivePeau archive;
        ASSERT_TRUE(archive.ouvrir(dossier.chemin("noms.zip")));
        for (const std::string& nom : {bizarre, std::string("sous/b.bmp")}) {
            extraits.push_back(archive.extraire(nom));
            ASSERT_EQ(lireOctets(extraits.back()), "BM") << nom;
        }
        archive.effacerExtrait(extraits[0]);
        EXPECT_FALSE(std::filesystem::exists(extraits[0]));
    }
    // What was left to the archive goes with it.
    EXPECT_FALSE(std::filesystem::exists(extraits[1]));
}

TEST(ArchivePeau, nomsQuiRestentDansLeDossier) {
    // ".." counts only as a whole path component, so "a..b.bmp" passes. "a/.." is refused although
    // it would lead back to the folder itself, and so is the empty name.
    const std::pair<const char*, bool> cas[] = {
        {"a.bmp", true},      {"sous\\a.bmp", true}, {"a..b.bmp", true}, {"./a.bmp", true},
        {"..\\x.bmp", false}, {"a/../../x", false},  {"a/..", false},    {"..", false},
        {"/tmp/x", false},    {"\\x", false},        {"", false}};
    for (const auto& [nom, attendu] : cas)
        EXPECT_EQ(resteDansDossier(nom), attendu) << nom;
}

TEST_F(BoutonsPeau, formeDeLaFenetre) {
    const QSize taille(50, 30);
    // The missing p2x counts as 0, so the corners are (0,0), (100,0) and (0,100), and a point is
    // inside while x + y stays below 100: 90 + 2 is, 60 + 60 is not. The shape is not cut to the
    // 50 by 30 size.
    const std::optional<QRegion> triangle =
        lireFormeFenetre(peau("[General]\nNumberOfWindowShapePoints=3\nContours=1\n"
                              "FicContours=absent.dat\np0x=0\np0y=0\np1x=100\np1y=0\np2y=100\n"),
                         taille);
    ASSERT_TRUE(triangle);
    EXPECT_TRUE(triangle->contains(QPoint(10, 10)));
    EXPECT_TRUE(triangle->contains(QPoint(90, 2)));
    EXPECT_FALSE(triangle->contains(QPoint(60, 60)));
    // No complaint about absent.dat: when points are given, the contour file is not needed.
    EXPECT_TRUE(fenetre.messages.empty());

    EXPECT_EQ(lireFormeFenetre(peau(""), taille), QRegion(0, 0, 50, 30));
    EXPECT_EQ(lireFormeFenetre(peau("[General]\nContours=2\nFicContours=c.dat\n"), taille),
              QRegion(0, 0, 50, 30));

    for (const char* nom : {"", "absent.dat"}) {
        // With Contours=1 and no usable file the result is empty, not the full rectangle, so a
        // caller can tell the two apart.
        EXPECT_FALSE(lireFormeFenetre(
            peau(std::string("[General]\nContours=1\nFicContours=") + nom + "\n"), taille));
        EXPECT_EQ(fenetre.messages,
                  std::vector<std::string>{
                      "Erreur, fichier contours non trouvé, on continue quand même !"});
    }
    ecrireOctets(dossier.chemin("Contours.DAT"), contenuContours(imageForme()));
    const std::optional<QRegion> fichier =
        lireFormeFenetre(peau("[General]\nContours=1\nFicContours=contours.dat\n"), taille);
    ASSERT_TRUE(fichier);
    EXPECT_TRUE(fichier->contains(QPoint(2, 0)));
    EXPECT_FALSE(fichier->contains(QPoint(3, 2)));
}
