/*
 * Loads the default skins of the build and checks what they set against the game's expected rules,
 * the layout constants of the model and one another. Loading returns little: most results land in
 * globals such as partie, reglagesPeau and the images, which the tests read after calling lire. A
 * second load in the same test overwrites those globals, so whatever must be compared across skins
 * is copied first. The fixture resets them before and after each test, so a skin loaded by one
 * test cannot satisfy another's checks.
 */
#include "engine/partie.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/boutonspeau.h"
#include "mainwindow/reglagespeau.h"
#include "peautest.h"
#include "support/ihmfactice.h"
#include "tools/modelepeau.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <numeric>

namespace {

class PeauDefaut : public testing::Test {
protected:
    void SetUp() override { remettreAZeroPeau(); }
    void TearDown() override { remettreAZeroPeau(); }

    // Messages are cleared first, so a later check on fenetre.messages concerns this load alone,
    // even when a test loads several skins in turn.
    PeauLue lire(const std::string& nom) {
        fenetre.messages.clear();
        return lirePeauEntiere(dossierDonnees() + nom);
    }

    RepertoireCourant dansDonnees{dossierDonnees()};
    IhmFactice fenetre;
};

QRect rectDe(const RectPeau& r) {
    return {r.x, r.y, r.largeur, r.hauteur};
}

// What a skin sets, gathered for comparison.
struct Empreinte {
    std::vector<int> nombres;
    std::vector<std::string> textes;
    std::vector<QImage> images;
    std::vector<QRegion> regions;
};

// Call this while the skin is still loaded. It reads the globals and also opens the button files
// on disk, which for an archived skin exist only until the next skin is read. The result holds its
// own values, so it outlives a reset or another load. It is a sample of the settings, not all of
// them: for example, only the last of the four name areas is taken.
Empreinte empreinte(const PeauLue& lue) {
    Empreinte e;
    const ReglagesPeau& r = reglagesPeau;
    for (const RectPeau& rect : {r.texte1, r.texte2, r.rectJoueurEnCours,
                                 r.rectLettresJoueurEnCours, r.grille, r.rectNom[3]})
        e.nombres.insert(e.nombres.end(), {rect.x, rect.y, rect.largeur, rect.hauteur});
    for (const CaractPeau& c : r.caract)
        e.nombres.insert(e.nombres.end(), {c.colonnes, c.lignes, c.indiceA, c.indiceZero});
    e.nombres.insert(e.nombres.end(),
                     {r.x0, r.largeurCase, r.posChrono.x, static_cast<int>(r.couleurNom[1]),
                      partie.nbLettres, partie.dimension, partie.valeurs[11]});
    for (const BoutonPeau& b : r.boutons) {
        e.textes.push_back(b.hint);
        e.regions.push_back(b.region);
        e.nombres.push_back(b.boutonActif);
        for (const std::string& f : {b.bitmap1, b.bitmap2}) {
            // The pixels are kept rather than the path, because the same button has a different
            // path when it was extracted from an archive.
            QImage image(QString::fromStdString(f));
            e.images.push_back(image);
        }
    }
    e.images.insert(e.images.end(), std::begin(policesBmp), std::end(policesBmp));
    e.images.insert(e.images.end(), std::begin(imagesCases), std::end(imagesCases));
    e.images.insert(e.images.end(), {imageFond, imageDeplacement, imageFondLettre, lue.ecran});
    // A skin without a window shape is recorded as an empty region, so both fingerprints keep the
    // same number of regions.
    e.regions.push_back(lue.forme.value_or(QRegion()));
    return e;
}

} // namespace

TEST_F(PeauDefaut, seChargeSansMessageAvecSesRegles) {
    const PeauLue lue = lire("mozalik640_480.peau");
    ASSERT_TRUE(lue.complete);
    EXPECT_TRUE(fenetre.messages.empty()) << fenetre.messages.front();
    EXPECT_EQ(lue.dico, "mozalikf.dat");
    EXPECT_EQ(lue.records, "pb.bst");
    EXPECT_EQ(partie.nbLettres, 7);
    EXPECT_EQ(partie.valBonus, 50);
    EXPECT_EQ(partie.dimension, 15);
    EXPECT_EQ(partie.caseDepart.colonne, 8);
    EXPECT_EQ(partie.caseDepart.ligne, 8);
    EXPECT_FALSE(partie.joker || partie.duplicate);
    EXPECT_TRUE(partie.chronoActif);
    EXPECT_TRUE(reglagesPeau.cacherContour);
    // The start value 0 is an int, so the sum is made in int whatever the width of the array's
    // elements.
    EXPECT_EQ(std::accumulate(std::begin(partie.distribution), std::end(partie.distribution), 0),
              102);
    // Letters index the tables by their low five bits: 'K' is 75, and 75 & 31 = 11, the entry that
    // empreinte samples. 'Z' gives 26, so index 27 below is past the letters.
    EXPECT_EQ(partie.valeurs['K' & 31], 10);
    EXPECT_EQ(partie.distribution[27], 2);
    int mots[4] = {}, lettres[4] = {};
    // The tables have a border of one square around the 15 x 15 board, hence indices 0 to 16. A
    // word multiplier of 0 marks the border, and a playable square has at least 1.
    for (int l = 0; l < 17; ++l)
        for (int c = 0; c < 17; ++c) {
            const bool dedans = l >= 1 && l <= 15 && c >= 1 && c <= 15;
            EXPECT_EQ(partie.multMot[l][c] != 0, dedans) << l << "," << c;
            // The multiplier itself picks the tally, which relies on its being from 0 to 3. Border
            // squares count under 0 and plain squares under 1.
            ++mots[partie.multMot[l][c]];
            ++lettres[partie.multLettre[l][c]];
        }
    EXPECT_EQ(mots[3], 8);
    // The 17 double-word squares include the starting square at (8, 8), which is checked on its
    // own below.
    EXPECT_EQ(mots[2], 17);
    EXPECT_EQ(lettres[3], 12);
    EXPECT_EQ(lettres[2], 24);
    EXPECT_EQ(partie.multMot[8][8], 2);
    EXPECT_EQ(partie.multMot[1][1], 3);
    EXPECT_EQ(partie.multLettre[1][4], 2);
    EXPECT_EQ(reglagesPeau.boutons[6].hint, "Réduire la fenêtre");
}

TEST_F(PeauDefaut, variantesJokerEtDuplicate) {
    ASSERT_TRUE(lire("mozalik640_480_joker.peau").complete);
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_TRUE(partie.joker);
    EXPECT_FALSE(partie.duplicate);
    // Copied by value, since the next load replaces the contents of reglagesPeau.boutons.
    const BoutonPeau passer = reglagesPeau.boutons[0], annuler = reglagesPeau.boutons[2];
    ASSERT_TRUE(lire("mozalik640_480_duplicate.peau").complete);
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_FALSE(partie.joker);
    EXPECT_TRUE(partie.duplicate);
    // Its buttons 0 and 2 open the entry and the recap: neither is drawn as a pass or an undo.
    const BoutonPeau* b = reglagesPeau.boutons;
    EXPECT_EQ(b[0].hint, "Saisir votre coup");
    EXPECT_EQ(b[2].hint, "Voir le récapitulatif de la partie");
    for (const auto& [autre, avant] : {std::pair{b[0], passer}, std::pair{b[2], annuler}}) {
        // Different paths alone would not prove different drawings, so the decoded pictures are
        // compared as well.
        EXPECT_NE(autre.bitmap1, avant.bitmap1);
        EXPECT_NE(QImage(QString::fromStdString(autre.bitmap1)),
                  QImage(QString::fromStdString(avant.bitmap1)));
        EXPECT_FALSE(QImage(QString::fromStdString(autre.bitmap2)).isNull());
    }
}

TEST_F(PeauDefaut, imagesEtGlyphesALeurTaille) {
    ASSERT_TRUE(lire("mozalik640_480.peau").complete);
    EXPECT_EQ(imageFond.size(), modele::fenetre);
    for (const QImage* image :
         {&imageDeplacement, &imageFondLettre, &imagesCases[0], &imagesCases[1], &imagesCases[2],
          &imagesCases[3], &imagesCases[4], &imagesCases[5]})
        EXPECT_EQ(image->size(), QSize(modele::cote, modele::cote));
    for (int e = 0; e < nbPolices; ++e) {
        const CaractPeau& c = reglagesPeau.caract[e];
        const QSize cellule = modele::cellules[e];
        EXPECT_EQ(policesBmp[e].size(),
                  QSize(cellule.width() * modele::colonnes, cellule.height() * modele::lignes));
        // Letters and digits are checked at both ends of their runs: A and A + 25, zero and zero +
        // 9. The glyphes between them follow in sequence, so they need no check of their own.
        const int glyphes[] = {c.indiceA,        c.indiceA + 25, c.indiceZero,
                               c.indiceZero + 9, c.indiceTiret,  c.indiceExclamation,
                               c.indiceQuestion, c.indicePoint,  c.indiceAutre};
        for (int g : glyphes)
            EXPECT_EQ(celluleGlyphe(c, policesBmp[e].size(), g).size(), cellule)
                << "element " << e << " glyph " << g;
    }
    // The board fonts fill a square; the letter background and the hover image too.
    EXPECT_EQ(modele::cellules[2], QSize(reglagesPeau.largeurCase, reglagesPeau.hauteurCase));
    // These three elements must start their digits at the index the model gives.
    for (int e : {3, 6, 7})
        EXPECT_EQ(reglagesPeau.caract[e].indiceZero, modele::indiceZero);
}

TEST_F(PeauDefaut, boutonsEtPlateauDansLeContour) {
    const PeauLue lue = lire("mozalik640_480.peau");
    ASSERT_TRUE(lue.complete);
    // The shape is filled in only when the skin hides the window frame, so its presence is
    // asserted before it is dereferenced.
    ASSERT_TRUE(lue.forme);
    const QRegion contour = *lue.forme;
    // Opposite corners of the 640 x 480 window, whose last pixel is (639, 479), lie outside the
    // shape, while the middle of the top edge lies inside.
    EXPECT_FALSE(contour.contains(QPoint(0, 0)));
    EXPECT_FALSE(contour.contains(QPoint(639, 479)));
    EXPECT_TRUE(contour.contains(QPoint(320, 0)));
    const ReglagesPeau& r = reglagesPeau;
    for (int i = 0; i < nbBoutons; ++i) {
        const BoutonPeau& b = r.boutons[i];
        EXPECT_TRUE(b.boutonActif) << i;
        EXPECT_TRUE(b.imageNormale) << i;
        // An empty region would pass the containment and overlap checks below without proving
        // anything, so the test stops here.
        ASSERT_FALSE(b.region.isEmpty()) << i;
        // Subtracting the outline leaves nothing exactly when the whole button lies inside it. The
        // board and the text areas are tested in the same way further down.
        EXPECT_EQ(b.region.subtracted(contour), QRegion()) << i;
        EXPECT_EQ(b.region.boundingRect(), modele::boutons[i].place) << i;
        // A shaped button leaves its corners out.
        EXPECT_EQ(b.region.contains(modele::boutons[i].place.topLeft()),
                  !modele::boutons[i].contours)
            << i;
        // Comparing with earlier buttons only visits each pair once and never sets a button
        // against itself.
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(b.region.intersects(r.boutons[j].region)) << i << " " << j;
    }
    // Fifteen steps of one square plus its gap, and one more pixel. With squares of 24 and gaps of
    // 1, for instance, the side would be 15 x 25 + 1 = 376.
    const QRect plateau(r.x0, r.y0, 15 * (r.largeurCase + r.ecartX) + 1,
                        15 * (r.hauteurCase + r.ecartY) + 1);
    EXPECT_EQ(QRegion(plateau).subtracted(contour), QRegion());
    QRegion zones;
    // Merging the areas is enough to test them against the outline and the board, but it hides
    // overlaps between them; lesZonesNeSeChevauchentPas looks for those.
    for (const RectPeau& zone :
         {r.texte1, r.texte2, r.rectJoueurEnCours, r.rectLettresJoueurEnCours, r.grille})
        zones += rectDe(zone);
    for (int k = 0; k < 4; ++k)
        zones += QRegion(rectDe(r.rectNom[k])) + rectDe(r.rectScore[k]) + rectDe(r.rectLettres[k]);
    EXPECT_EQ(zones.subtracted(contour), QRegion());
    EXPECT_FALSE(zones.intersects(plateau));
}

// The areas as the model lays them, none over another or over a button; the solving-mode entry
// lies over the buttons of a game's turn, never shown with it, and over nothing else.
TEST_F(PeauDefaut, lesZonesNeSeChevauchentPas) {
    ASSERT_TRUE(lire("mozalik640_480.peau").complete);
    const ReglagesPeau& r = reglagesPeau;
    EXPECT_EQ(rectDe(r.grille), modele::grille);
    EXPECT_EQ(rectDe(r.rectJoueurEnCours), modele::joueurEnCours);
    EXPECT_EQ(rectDe(r.texte2), modele::texte2);
    EXPECT_EQ(QSize(r.largeurSaisie, r.hauteurSaisie), modele::saisie.size());
    // Each area carries a name so that a failed overlap check says which one is at fault.
    std::vector<std::pair<std::string, QRegion>> zones = {
        {"texte1", rectDe(r.texte1)},
        {"texte2", rectDe(r.texte2)},
        {"joueur en cours", rectDe(r.rectJoueurEnCours)},
        {"reglette", rectDe(r.rectLettresJoueurEnCours)},
        {"grille", rectDe(r.grille)}};
    for (int k = 0; k < 4; ++k)
        for (const auto& [nom, rect] : {std::pair{"nom", r.rectNom[k]},
                                        {"score", r.rectScore[k]},
                                        {"lettres", r.rectLettres[k]}})
            zones.emplace_back(nom + std::to_string(k), rectDe(rect));
    for (int i = 0; i < nbBoutons; ++i)
        zones.emplace_back("bouton " + std::to_string(i), r.boutons[i].region);
    // Holds the union of the areas already visited. Testing a zone against it before adding it
    // covers every pair in one pass; adding it first would make each non-empty zone meet itself.
    QRegion tout;
    for (const auto& [nom, zone] : zones) {
        EXPECT_FALSE(zone.intersects(tout)) << nom;
        tout += zone;
    }
    // Buttons 0 to 2 are the ones the entry field may cover. As the loop above checks that no
    // areas overlap, taking these three out of the union removes nothing of the others.
    const QRegion tourDeJeu = r.boutons[0].region + r.boutons[1].region + r.boutons[2].region;
    EXPECT_TRUE(QRegion(modele::saisie).intersects(tourDeJeu));
    EXPECT_FALSE(QRegion(modele::saisie).intersects(tout - tourDeJeu));
}

TEST_F(PeauDefaut, archiveCommeDossier) {
    const Empreinte dossier = empreinte(lire("mozalik640_480.peau"));
    // Without this reset, images left from the folder version could stand in for ones the archive
    // failed to supply.
    remettreAZeroPeau();
    const PeauLue lue = lire("mozalik640_480_zip.peau");
    ASSERT_TRUE(lue.complete);
    EXPECT_TRUE(fenetre.messages.empty()) << fenetre.messages.front();
    const Empreinte archive = empreinte(lue);
    EXPECT_EQ(archive.nombres, dossier.nombres);
    EXPECT_EQ(archive.textes, dossier.textes);
    // The sizes must agree before the loop indexes both lists.
    ASSERT_EQ(archive.images.size(), dossier.images.size());
    // Two null images compare equal, so a picture missing on both sides would pass without the
    // isNull test.
    for (size_t k = 0; k < archive.images.size(); ++k)
        EXPECT_TRUE(!archive.images[k].isNull() && archive.images[k] == dossier.images[k]) << k;
    EXPECT_TRUE(archive.regions == dossier.regions);

    // The buttons' images were taken out of the archive, and only they stay there.
    std::vector<std::string> extraits;
    for (const BoutonPeau& b : reglagesPeau.boutons)
        for (const std::string& f : {b.bitmap1, b.bitmap2}) {
            // Searching backwards from position 0 can match only at the start, so this tests that
            // the path begins with repTemp.
            EXPECT_EQ(f.rfind(repTemp, 0), 0u) << f;
            EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(f))) << f;
            extraits.push_back(f);
        }
    // The background was compared above, yet it must leave no file behind in the temporary folder.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(repTemp + "mozalik640_480/fond.bmp")));
    // The next skin, of plain files, deletes them.
    ASSERT_TRUE(lire("mozalik640_480.peau").complete);
    // The paths were gathered beforehand because the reload has replaced those in
    // reglagesPeau.boutons.
    for (const std::string& f : extraits)
        EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(f))) << f;
    // The clean-up must stop at the extracted copies and leave the skin folder's own images alone.
    EXPECT_TRUE(QFileInfo::exists(
        QString::fromStdString(dossierDonnees() + "mozalik640_480/bouton_ok1.bmp")));
}
