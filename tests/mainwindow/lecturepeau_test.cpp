/*
 * Runs the skin readers one by one on small INI files written to a temporary folder, and compares
 * the globals they fill and the messages they emit with literal values. Most readers write into
 * partie, reglagesPeau and a few other globals, so what one call leaves behind is often the
 * starting point of the next, and the order of calls inside a test matters. The fixture resets
 * that shared state before and after each of its tests. The last test is apart: it computes glyph
 * cells from plain sizes and needs neither files nor globals.
 */
#include "mainwindow/lecturepeau.h"

#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "mainwindow/valeurspeau.h"
#include "peautest.h"
#include "platform/fichierini.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace {

class LecturePeau : public testing::Test {
protected:
    void SetUp() override { remettreAZeroPeau(); }
    void TearDown() override { remettreAZeroPeau(); }

    // A skin file holding texte; the messages of what follows are recorded afresh.
    FichierIni peau(const std::string& texte) {
        // Each call takes a new number, so two skins of one test have different paths;
        // peauDejaChargee, which depends on the path, relies on that. The messages are cleared
        // here, before the reader gets the skin, so an expectation covers what was emitted since
        // the latest call to peau.
        const std::string chemin = dossier.chemin("p" + std::to_string(++numero) + ".peau");
        ecrireOctets(chemin, texte);
        fenetre.messages.clear();
        return FichierIni(chemin);
    }

    DossierTemporaire dossier;
    IhmFactice fenetre;
    int numero = 0;
};

// These texts are compared whole with what the readers emit, so accents and spaces count.
const char* const messageRack = "il faut: 2 <= nbLettres <= 15. on met 7 par défaut.";
const char* const messageDimension = "il faut: 5 <= dimension <= 15. on met 15 par défaut.";
const char* const messageDepart =
    "Problème, vous n'avez pas renseigné la 'Case Depart' ( 8,8 par défaut)";

using Messages = std::vector<std::string>;

} // namespace

TEST_F(LecturePeau, entiersEtBornes) {
    struct Cas {
        const char* valeur;
        int16_t attendu;
        bool message;
    };
    // An unreadable value gives the default in silence, while a readable one out of range gives it
    // with a message. Hexadecimal is accepted after 0x or $, so "$f" is 15. The number is cut to
    // 16 bits before the range check: 65545 - 65536 = 9, which is accepted. "-$2" is readable as
    // -2, hence the message.
    const Cas rack[] = {{"7", 7, false},   {"0x0A", 10, false}, {"$f", 15, false},
                        {"+9", 9, false},  {"65545", 9, false}, {"9x", 7, false},
                        {"", 7, false},    {"0x", 7, false},    {"99999999999", 7, false},
                        {"-$2", 7, true},  {"1", 7, true},      {"16", 7, true},
                        {"15", 15, false}, {"2", 2, false}};
    for (const Cas& c : rack) {
        lireGeometrie(peau(std::string("[General]\nnbLettres=") + c.valeur + "\n"));
        EXPECT_EQ(partie.nbLettres, c.attendu) << c.valeur;
        EXPECT_EQ(fenetre.messages, c.message ? Messages{messageRack} : Messages{}) << c.valeur;
    }
    // 4 and 16 lie just outside the range 5 to 15 and 5 is its lower end; an empty value takes 15
    // without a message.
    const Cas dimension[] = {{"4", 15, true}, {"5", 5, false}, {"16", 15, true}, {"", 15, false}};
    for (const Cas& c : dimension) {
        lireDimension(peau(std::string("[dimension]\nvaleur=") + c.valeur + "\n"));
        EXPECT_EQ(partie.dimension, c.attendu) << c.valeur;
        EXPECT_EQ(fenetre.messages, c.message ? Messages{messageDimension} : Messages{});
    }
    // The bonus accepts a negative number: -$10 is -16. Without the key it is 50, not the -16 of
    // the previous skin.
    lireGeometrie(peau("[General]\nvalBonus=-$10\n"));
    EXPECT_EQ(partie.valBonus, -16);
    lireGeometrie(peau(""));
    EXPECT_EQ(partie.valBonus, 50);
}

TEST_F(LecturePeau, listesPartiellesGardentLeReste) {
    // This skin sets the starting values that the shorter lists below must leave alone.
    lireGeometrie(peau("[General]\ninfPlateau=1,2,3,4,5,6\nGrille=7,8,9,10\nPositionQJV=3,4\n"));
    lireTextes(peau("[General]\nTexte1=1,1,1,1,10,20,30\n[j1]\nrgbs=256,257,-1\n"
                    "[Chrono]\nposition=3,4\n"));
    // Each component keeps its low byte and red goes lowest: 256 becomes 0, 257 becomes 1 and -1
    // becomes 255.
    EXPECT_EQ(reglagesPeau.couleurScore[0], 0u | 1u << 8 | 255u << 16);
    EXPECT_TRUE(partie.chronoActif);

    struct Cas {
        const char* valeur;
        std::array<int16_t, 6> attendu;
    };
    // The rows run in order on the same globals, so each starts from what the row before left.
    // Blanks before a number are skipped, but a blank after it ends the list: "12 ,22" sets 12 and
    // leaves the 21 of the previous row. An empty item ends it too, so the 9 of "-13,,9" is not
    // used and the width stays 3.
    const Cas cas[] = {{"10,20", {10, 20, 3, 4, 5, 6}},
                       {" 11,\t21,x", {11, 21, 3, 4, 5, 6}},
                       {"12 ,22", {12, 21, 3, 4, 5, 6}},
                       {"", {12, 21, 3, 4, 5, 6}},
                       {"-13,,9", {-13, 21, 3, 4, 5, 6}}};
    for (const Cas& c : cas) {
        lireGeometrie(peau(std::string("[General]\ninfPlateau=") + c.valeur + "\n"));
        const ReglagesPeau& r = reglagesPeau;
        EXPECT_EQ(
            (std::array<int16_t, 6>{r.x0, r.y0, r.largeurCase, r.hauteurCase, r.ecartX, r.ecartY}),
            c.attendu)
            << c.valeur;
    }
    // None of the skins in the loop has Grille or PositionQJV, so the values of the very first
    // skin are still there.
    EXPECT_EQ(reglagesPeau.grille.largeur, 9);
    EXPECT_EQ(partie.posSaisieDuplicate.haut, 4);

    // Texte1 makes its colour anew from the components given and keeps the others.
    lireTextes(peau("[General]\nTexte1=1,2,3,4,255\n[j1]\nrgbn=1,2,3\n[j3]\nrgbs=9,9,9\n"
                    "[Chrono]\nposition=-5,5\n"));
    EXPECT_EQ(reglagesPeau.texte1.largeur, 3);
    // Red comes from the new list, while 20 and 30 come from the first skin's Texte1.
    EXPECT_EQ(reglagesPeau.couleurTexte1, 255u | 20u << 8 | 30u << 16);
    // Player colours do not follow the rule of the lists: [j1] has no rgbs this time, and its
    // score colour goes back to 0 rather than keeping the earlier one. In the same way [j3] gives
    // rgbs alone, so its name colour is 0.
    EXPECT_EQ(reglagesPeau.couleurScore[0], 0u);
    EXPECT_EQ(reglagesPeau.couleurNom[0], 1u | 2u << 8 | 3u << 16);
    EXPECT_EQ(reglagesPeau.couleurNom[2], 0u);
    // A negative horizontal position turns the clock off. A missing position does so too, and puts
    // the coordinate back to 0 instead of keeping -5.
    EXPECT_FALSE(partie.chronoActif);
    lireTextes(peau(""));
    EXPECT_EQ(reglagesPeau.posChrono.x, 0);
    EXPECT_FALSE(partie.chronoActif);
}

TEST_F(LecturePeau, interrupteursComparesExactement) {
    struct Cas {
        std::string texte;
        // The field is read through a function, after the readers have run; a plain bool in the
        // table would hold the value from before the first skin.
        std::function<bool()> champ;
        bool attendu;
    };
    const auto joker = [] { return partie.joker; };
    const auto duplicate = [] { return partie.duplicate; };
    const auto cacher = [] { return reglagesPeau.cacherContour; };
    const auto sansVerif = [] { return sansVerification; };
    const auto avecQueOrdi = [] { return queOrdi; };
    const auto cadre = [] { return reglagesPeau.tracerCadre; };
    // A switch leaves its default for one exact spelling, so "Oui" is not "oui". The rows share
    // the globals and their order counts: the empty skin after queOrdi=oui shows that a missing
    // key resets the switch. cacherContour works the other way round: it is true when missing or
    // empty, and false for "VRAI".
    const Cas cas[] = {
        {"[Joker Tesselot]\njoker=oui", joker, true},
        {"[Joker Tesselot]\njoker=Oui", joker, false},
        {"[Duplicate]\nval=oui", duplicate, true},
        {"[Duplicate]\nval=vrai", duplicate, false},
        {"", cacher, true},
        {"[General]\nCacherContourFenetre=VRAI", cacher, false},
        {"[General]\nCacherContourFenetre=", cacher, true},
        {"", sansVerif, false},
        {"[verif]\nvaleur=non", sansVerif, true},
        {"[verif]\nvaleur=Non", sansVerif, false},
        {"[queOrdi]\nvaleur=oui", avecQueOrdi, true},
        {"", avecQueOrdi, false},
        {"[General]\ntracerCadre=oui", cadre, true},
        {"[General]\ntracerCadre=OUI", cadre, false},
    };
    for (const Cas& c : cas) {
        // The start square is added to each skin because lireCaseDepartEtVariantes complains when
        // it is missing. It opens a section of its own after the row's text, so it cannot change
        // the switch under test.
        const FichierIni p = peau(c.texte + "\n[Case Depart]\ncoord=8,8\n");
        lireCaseDepartEtVariantes(p);
        lireCacherContour(p, false);
        lireOptions(p);
        lireTextes(p);
        EXPECT_EQ(c.champ(), c.attendu) << c.texte;
    }
    // The same empty skin gave true above with false as the second argument; with true the outline
    // is not hidden.
    lireCacherContour(peau(""), true);
    EXPECT_FALSE(reglagesPeau.cacherContour);
    lireOptions(peau("[General]\nUtiliser Repertoire Courant=non\n"));
    EXPECT_FALSE(utiliserRepCourant);
    lireOptions(peau("[General]\nUtiliser Repertoire Courant=\n"));
    EXPECT_TRUE(utiliserRepCourant);
    // The exact text "non" turns the prompt off; "NON" leaves it on.
    EXPECT_FALSE(lireInvite(peau("[General]\ninvite=non\n")));
    EXPECT_TRUE(lireInvite(peau("[General]\ninvite=NON\n")));
}

TEST_F(LecturePeau, valeursManquantesOuFaussesPrennentUnDefaut) {
    // The key is present but its first number is unreadable, so the column set here stays 3 and
    // nothing is reported. A key that is missing altogether gives the message and the square 8,8.
    partie.caseDepart = {3, 4};
    lireCaseDepartEtVariantes(peau("[Case Depart]\ncoord=x,2\n"));
    EXPECT_EQ(partie.caseDepart.colonne, 3);
    EXPECT_TRUE(fenetre.messages.empty());
    lireCaseDepartEtVariantes(peau(""));
    EXPECT_EQ(fenetre.messages, Messages{messageDepart});
    EXPECT_EQ(partie.caseDepart.ligne, 8);

    // A start square off the board moves to the board's centre.
    lireCaseDepartEtVariantes(peau("[Case Depart]\ncoord=12,3\n"));
    // The check against the board is made once the dimension is read, so the start square must be
    // read first. Column 12 fits a board of 15 but not one of 9, and both coordinates go to (9 +
    // 1) / 2 = 5, although 3 would have fitted.
    lireDimension(peau("[dimension]\nvaleur=9\n"));
    EXPECT_EQ(partie.caseDepart.colonne, 5);
    EXPECT_EQ(partie.caseDepart.ligne, 5);
    lireCaseDepartEtVariantes(peau("[Case Depart]\ncoord=2,0\n"));
    // Row 0 is off any board, and with the default dimension of 15 the centre is 8.
    lireDimension(peau(""));
    EXPECT_EQ(partie.caseDepart.colonne, 8);

    EXPECT_EQ(lireDico(peau("")), "mozalikf.dat");
    EXPECT_EQ(fenetre.messages, Messages{"Problème, vous n'avez pas renseigné le 'Dictionnaire "
                                         "Utilise' (on charge mozalikf.dat par défaut)"});
    EXPECT_EQ(lireFichierRecords(peau("")), "pb.bst");
    EXPECT_EQ(fenetre.messages, Messages{"Problème, vous n'avez pas renseigné le 'Fichier des "
                                         "Records' (on charge pb.bst par défaut)"});
    EXPECT_EQ(lireDico(peau("[Dictionnaire Utilise]\ndico=autre.dat\n")), "autre.dat");

    // A font name is cut to 31 characters, so the 40 letters lose 9. The limit counts characters
    // and not bytes: the name with accents keeps 30 letters and one é, which makes 32 bytes in
    // UTF-8, and the é is not split.
    const std::string police(40, 'p');
    // These are the values a skin falls back on: RGB=9 replaces the background alone, and empty
    // font and size entries change nothing.
    ApparenceGrille defauts{1, 2, 3, 8, "Sans"};
    ApparenceGrille a =
        lireApparenceGrille(peau("[Recap]\npolice=" + police + "\nRGB=9\n"), defauts);
    EXPECT_EQ(a.nomPolice, std::string(31, 'p'));
    EXPECT_EQ(a.fond, 9u);
    EXPECT_EQ(a.fixe, 2u);
    EXPECT_EQ(a.taillePolice, 8);
    EXPECT_EQ(lireApparenceGrille(peau("[Recap]\npolice=\ntaille=\n"), defauts).nomPolice, "Sans");
    EXPECT_EQ(lireApparenceGrille(peau("[Recap]\npolice=" + std::string(30, 'e') + "éé\n"), defauts)
                  .nomPolice,
              std::string(30, 'e') + "é");

    // Sizes that cannot be drawn: no negative width, a board pitch of at least one pixel.
    lireGeometrie(peau("[General]\ninfPlateau=5,5,0,-3,-1,-2\nGrille=1,1,-4,5\n"));
    // r is a reference, so the checks after lireSaisie below see the new entry field sizes. The
    // pitch of 1 comes from inputs whose sums are 0 - 1 = -1 and -3 - 2 = -5.
    const ReglagesPeau& r = reglagesPeau;
    EXPECT_EQ(r.largeurCase + r.ecartX, 1);
    EXPECT_EQ(r.hauteurCase + r.ecartY, 1);
    EXPECT_EQ(r.grille.largeur, 0);
    // Without the key the rectangle is left untouched and the result is false. With three numbers
    // the width -30 becomes 0, and the height 4 comes from the rectangle passed in.
    RectPeau saisie{1, 2, 3, 4};
    EXPECT_FALSE(lireSaisie(peau(""), saisie));
    EXPECT_EQ(saisie.largeur, 3);
    EXPECT_TRUE(lireSaisie(peau("[General]\nsaisie=10,20,-30\n"), saisie));
    EXPECT_EQ(r.largeurSaisie, 0);
    EXPECT_EQ(r.hauteurSaisie, 4);
}

TEST_F(LecturePeau, distributionEtPlateau) {
    // Each letter gives its count first and its value second, with A at index 1, Z at 26 and the
    // joker at 27. A missing second number counts as 0, as for E.
    std::string texte = "[Distribution]\nA=9,1\n?=2,0\nZ=1, 10\nE=15\n[Plateau]\n";
    // The rows are numbered 0 to 16 and hold 17 squares. Row 3 mixes the codes 0 to 5 with a 9, a
    // letter and an é, which fills one square although it is two bytes. That puts the 5 near the
    // end in square 16, and the final 4 is beyond the row and ignored.
    for (int ligne = 0; ligne < 17; ++ligne)
        texte += std::to_string(ligne) + "=" +
                 (ligne == 3 ? "0123459xé000000054" : std::string(17, '1')) + "\n";
    // These values are put in beforehand to tell a reset from a value kept: those of K must fall
    // to 0, while the 7 must survive because the x read for that square is not a digit.
    partie.valeurs[11] = 4;
    partie.distribution[11] = 4;
    partie.multMot[3][7] = 7;
    ASSERT_TRUE(lireDistributionEtPlateau(peau(texte)));
    EXPECT_EQ(partie.distribution[1], 9);
    EXPECT_EQ(partie.valeurs[1], 1);
    EXPECT_EQ(partie.distribution[27], 2);
    EXPECT_EQ(partie.valeurs[26], 10);
    EXPECT_EQ(partie.distribution[5], 15);
    EXPECT_EQ(partie.valeurs[5], 0);
    EXPECT_EQ(partie.distribution[11], 0) << "no K key: no K in the bag";
    EXPECT_EQ(partie.valeurs[11], 0);
    // Codes 2 and 3 multiply the letter by 2 and 3 and leave the word at 1; codes 4 and 5 multiply
    // the word by 2 and 3 and leave the letter at 1.
    const int16_t mots[17] = {0, 1, 1, 1, 2, 3, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 3};
    const int16_t lettres[17] = {0, 1, 2, 3, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    for (int c = 0; c < 17; ++c) {
        EXPECT_EQ(partie.multMot[3][c], mots[c]) << c;
        EXPECT_EQ(partie.multLettre[3][c], lettres[c]) << c;
    }
    EXPECT_EQ(partie.multMot[4][16], 1);

    std::string courte = texte;
    // Row 9 loses one of its 17 characters, which is enough to refuse the board. The skin after it
    // is refused because it has row 0 alone.
    courte.replace(courte.find("9=") + 2, 17, std::string(16, '1'));
    EXPECT_FALSE(lireDistributionEtPlateau(peau(courte)));
    EXPECT_FALSE(lireDistributionEtPlateau(peau("[Plateau]\n0=00000000000000000\n")));
}

TEST_F(LecturePeau, controlesAvantToutChangement) {
    // The skin is kept in a variable because the warning ends with its path. A missing type_jeu is
    // accepted with that warning, whereas a different one is refused.
    FichierIni vide = peau("");
    EXPECT_TRUE(editionAcceptee(vide));
    EXPECT_EQ(fenetre.messages,
              Messages{"Avertissement: cette peau n'est peut-être pas pour MOZALIKP. si oui, "
                       "ajoutez 'type_jeu=mozalikp' sous (General) : " +
                       vide.chemin()});
    EXPECT_FALSE(editionAcceptee(peau("[General]\ntype_jeu=autre\n")));
    EXPECT_EQ(fenetre.messages, Messages{"Erreur, cette peau ne concerne pas MOZALIKP"});
    EXPECT_TRUE(editionAcceptee(peau("[General]\ntype_jeu=mozalikp\n")));
    EXPECT_TRUE(fenetre.messages.empty());

    // A named archive that cannot be found gives a false result. That is not the same as naming
    // none, which gives an empty string and lets the loading go on.
    EXPECT_FALSE(lireArchiveZip(peau("[General]\nArchiveZip=absente.zip\n")));
    EXPECT_EQ(fenetre.messages, Messages{"Erreur, archive non trouvée, on ne charge pas la peau"});
    ecrireOctets(dossier.chemin("Images.ZIP"), "x");
    // The name is matched without regard to case, and the result is the name as it stands on the
    // disk.
    EXPECT_EQ(lireArchiveZip(peau("[General]\nArchiveZip=" + dossier.chemin("images.zip") + "\n")),
              dossier.chemin("Images.ZIP"));
    EXPECT_EQ(lireArchiveZip(peau("")), "");

    // An empty language is kept as it is; a missing key means French.
    FichierIni p = peau("[MsgMenus]\nlangue=\n");
    lireLangue(p);
    EXPECT_EQ(langue, "");
    lireLangue(peau(""));
    EXPECT_EQ(langue, "fr");
    EXPECT_FALSE(peauDejaChargee(p));
    partie.cheminPeau = p.chemin();
    EXPECT_TRUE(peauDejaChargee(p));
    ecrireOctets(p.chemin(), "[test]\nvaleur=oui\n");
    // The path is still that of the current skin, but valeur=oui under [test] makes the answer
    // false, so the skin can be loaded again. A new FichierIni is built to read the rewritten
    // text.
    EXPECT_FALSE(peauDejaChargee(FichierIni(p.chemin())));
}

TEST_F(LecturePeau, peauVideJamaisAcceptee) {
    const FichierIni vide = peau("");
    const PeauLue lue = lirePeauEntiere(vide.chemin());
    EXPECT_FALSE(lue.complete);
    // The size is asserted because the next line reads the second message. The list ends with the
    // start square: the missing dictionary is not reported.
    ASSERT_EQ(fenetre.messages.size(), 2u);
    EXPECT_EQ(fenetre.messages[1], messageDepart);
}

TEST_F(LecturePeau, imagesIllisibles) {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(QString::fromStdString(dossier.chemin("Rouge.bmp")), "BMP"));
    ecrireOctets(dossier.chemin("faux.bmp"), "pas une image");
    // Square 0 is found although the case of its name differs from the file's. An empty entry
    // defines no image and is not reported, unlike a file that is absent or is not an image.
    lireCases(peau("[Cases]\n0=" + dossier.chemin("rouge.bmp") + "\n1=" +
                   dossier.chemin("faux.bmp") + "\n2=\n3=" + dossier.chemin("absente.bmp") + "\n"));
    EXPECT_TRUE(reglagesPeau.caseDefinie[0]);
    EXPECT_EQ(imagesCases[0].size(), QSize(4, 3));
    EXPECT_FALSE(reglagesPeau.caseDefinie[1]) << "an unreadable square shows the background";
    EXPECT_FALSE(reglagesPeau.caseDefinie[2]);
    EXPECT_FALSE(reglagesPeau.caseDefinie[3]);
    EXPECT_EQ(
        fenetre.messages,
        (Messages{"(AffRgn) PB lors du chargement de l'image : " + dossier.chemin("faux.bmp"),
                  "(AffRgn) PB lors du chargement de l'image : " + dossier.chemin("absente.bmp")}));
}

TEST_F(LecturePeau, uneImageChangeeSurPlaceSeRelitChaqueFois) {
    // The images read are kept: one rewritten in place (same size, same file), whether just
    // written or older, is read again, and one replaced by a FIFO is refused.
    const std::string chemin = dossier.chemin("case.bmp");
    const auto ecrire = [&](Qt::GlobalColor couleur) {
        QImage image(4, 3, QImage::Format_RGB32);
        image.fill(couleur);
        ASSERT_TRUE(image.save(QString::fromStdString(chemin), "BMP"));
    };
    // 0 stands for a square with no image. It cannot be confused with a colour, since the opaque
    // ones used here have an alpha of 255.
    const auto lire = [&] {
        lireCases(peau("[Cases]\n0=" + chemin + "\n"));
        return reglagesPeau.caseDefinie[0] ? imagesCases[0].pixel(1, 1) : QRgb{0};
    };
    namespace fs = std::filesystem;
    // Just written, and rewritten within the same tick of the file system's clock: the file's
    // version is as before.
    ecrire(Qt::red);
    const fs::file_time_type ecrite = fs::last_write_time(chemin);
    EXPECT_EQ(lire(), QColor(Qt::red).rgb());
    ecrire(Qt::blue);
    // Putting the old time back leaves the contents as the difference, so a cache trusting size
    // and time alone would still give red.
    fs::last_write_time(chemin, ecrite);
    EXPECT_EQ(lire(), QColor(Qt::blue).rgb());
    // Unchanged for a while, read twice, then rewritten.
    ecrire(Qt::red);
    fs::last_write_time(chemin, ecrite - std::chrono::seconds(10));
    EXPECT_EQ(lire(), QColor(Qt::red).rgb());
    // The second read may be served from the images kept; the rewrite that follows must still be
    // noticed.
    EXPECT_EQ(lire(), QColor(Qt::red).rgb());
    ecrire(Qt::green);
    EXPECT_EQ(lire(), QColor(Qt::green).rgb());
    std::filesystem::remove(chemin);
    // mkfifo fails on an existing path, hence the removal. Opening a FIFO with no writer for
    // reading normally blocks, so a reader that did not refuse it could hang here.
    ASSERT_EQ(::mkfifo(chemin.c_str(), 0600), 0);
    EXPECT_EQ(lire(), QRgb{0});
    EXPECT_EQ(fenetre.messages, Messages{"(AffRgn) PB lors du chargement de l'image : " + chemin});
}

TEST(CelluleGlyphe, grillesEtNumerosHorsLimites) {
    CaractPeau c;
    c.colonnes = 6;
    c.lignes = 2;
    const QSize police(100, 41);
    // Cells are whole pixels: 100 / 6 = 16 wide and 41 / 2 = 20 high, the remainder being left
    // over. Glyphs count from 1, row by row, so number 8 is index 7: row 1, column 1, at (16, 20).
    // Number 12 is the last, and 13 gives an empty cell.
    EXPECT_EQ(celluleGlyphe(c, police, 1), QRect(0, 0, 16, 20));
    EXPECT_EQ(celluleGlyphe(c, police, 8), QRect(16, 20, 16, 20));
    EXPECT_EQ(celluleGlyphe(c, police, 12), QRect(80, 20, 16, 20));
    for (int g : {0, -1, 13})
        EXPECT_TRUE(celluleGlyphe(c, police, g).isEmpty()) << g;
    EXPECT_TRUE(celluleGlyphe(c, QSize(5, 41), 1).isEmpty()) << "cells of no pixel";
    // No columns must give an empty cell rather than a division by zero, and a negative number of
    // rows is handled the same way.
    c.colonnes = 0;
    EXPECT_TRUE(celluleGlyphe(c, police, 1).isEmpty());
    c.colonnes = 6;
    c.lignes = -2;
    EXPECT_TRUE(celluleGlyphe(c, police, 1).isEmpty());
}
