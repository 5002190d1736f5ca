#include "mainwindow/chargementpeau.h"

#include "commun/reglagesfenetre.h"
#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "fenetretest.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/dessin.h"
#include "mainwindow/geometrieplateau.h"
#include "peautest.h"
#include "platform/chemins.h"
#include "platform/lecture.h"
#include "platform/registre.h"
#include "support/etatdujeu.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

using Messages = std::vector<std::string>;

const char* const messageSecours =
    "PB lors du chargement de la peau ! on charge la peau par défaut.";
const char* const messageSecoursEchoue =
    "PB lors du chargement de la peau par défaut. utilisez vexmodo.exe ou contactez l'auteur";
const char* const messageImage = "(AffRgn) PB lors du chargement de l'image : absent.bmp";

class ChargementPeau : public AvecFenetre {
protected:
    // The default skin in the start folder, the small skin's copy.
    std::string ecrireDefaut() { return peau.ecrire("mozalik640_480.peau"); }

    // Loads a skin; the messages of the load alone are kept. True when a skin is in use.
    bool charger(const std::string& chemin, bool garderPartie = false) {
        fenetre->messages.clear();
        return ::chargerPeau(fenetre.get(), chemin, garderPartie);
    }

    QRgb glyphe(int e, int g) const { return mini::couleurGlyphe(e, g); }
    QRgb centre(int ligne, int colonne) const { return pixelCase(ligne, colonne, 4, 4); }
    bool banniere() const { return centre(1, 1) == glyphe(1, mini::indiceExclamation); }

    PeauMiniature peau{dossier.chemin()};
};

} // namespace

TEST_F(ChargementPeau, peauChargeeDessineeEtPartieRemiseAZero) {
    const std::string chemin = peau.ecrire("peaux/Verte.peau");
    historique.resize(3);
    ASSERT_TRUE(charger("peaux\\verte.peau")); // from the start folder, case and '\' resolved
    EXPECT_EQ(fenetre->messages, Messages{});
    EXPECT_EQ(partie.cheminPeau, chemin);
    EXPECT_EQ(partie.nomParametres, "Verte.peau");
    EXPECT_EQ(repertoireCourant() + "/", dossier.chemin());

    // The window takes the background's size, no frame, and the skin's rectangle as its shape.
    EXPECT_EQ(fenetre->size(), mini::fond);
    EXPECT_TRUE(fenetre->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fenetre->mask(), QRegion(QRect(QPoint(0, 0), mini::fond)));
    EXPECT_TRUE(fenetre->isVisible());
    EXPECT_FALSE(fenetre->Timer1.isActive());
    EXPECT_EQ(fenetre->LST.geometry(), mini::grille);
    EXPECT_EQ(fenetre->ListBox1.geometry(), mini::grille);
    EXPECT_EQ(grilleLST.lignesVisibles, fenetre->LST.lignesAffichees());
    EXPECT_EQ(fenetre->Edit1.maxLength(), 7);
    EXPECT_EQ(fenetre->windowTitle(), "Mozalik v3.6 (pb.bst)");

    // The banner, row by row in the blanks', the proposals' and the placed letters' fonts, over
    // an empty board; blanks of the banner leave the squares as they are.
    EXPECT_TRUE(banniere());
    EXPECT_EQ(centre(1, 5), glyphe(1, mini::indiceA + 'B' - 'A'));
    EXPECT_EQ(centre(1, 6), glyphe(1, mini::indiceA + 'O' - 'A'));
    EXPECT_EQ(centre(2, 1), glyphe(0, mini::indiceExclamation));
    EXPECT_EQ(centre(3, 3), glyphe(2, mini::indiceA + 'V' - 'A'));
    EXPECT_EQ(centre(2, 2), mini::couleurCase(1));
    EXPECT_EQ(dicoPartie.plateauH[1][1], 0);

    // The game interface with no turn: the pass button drawn, only quit and minimise react.
    EXPECT_EQ(pixel(mini::bouton0), mini::couleurBouton(0, false));
    const BoutonPeau* b = reglagesPeau.boutons;
    EXPECT_FALSE(b[0].boutonActif);
    EXPECT_TRUE(b[5].boutonActif && b[6].boutonActif);
    EXPECT_EQ(fenetre->Edit1.size(), QSize(0, 0));

    // The reset: one open history entry, the log's heading and one empty row, no game.
    ASSERT_EQ(historique.size(), 1u);
    EXPECT_STREQ(historique[0].valreglette, "-------");
    EXPECT_EQ(grilleLST.nbLignes(), 2);
    EXPECT_EQ(partie.totalSac, 26 * 3 + 2);
    EXPECT_EQ(partie.joueurPrecedent, -1);
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_STREQ(partie.joueurs.resultats[0].nom, " ");
    // Nothing is recorded while the skin command has not been used.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(cheminRegistre())));
}

TEST_F(ChargementPeau, memePeauRechargeeSeulementSiForcee) {
    const std::string chemin = peau.ecrire("mini.peau");
    ASSERT_TRUE(charger(chemin));
    fenetre->imgFonds.setPixel(origineCase(1, 1) + QPoint(4, 4), qRgb(1, 1, 1));
    ASSERT_TRUE(charger(chemin));
    EXPECT_EQ(centre(1, 1), qRgb(1, 1, 1));
    peau.mettre("test", "valeur", "oui");
    peau.ecrire("mini.peau");
    ASSERT_TRUE(charger(chemin));
    EXPECT_TRUE(banniere());
    EXPECT_EQ(fenetre->messages, Messages{});
}

TEST_F(ChargementPeau, peauRefuseeGardeLaPrecedente) {
    const std::string bonne = peau.ecrire("mini.peau");
    const struct {
        const char* section;
        const char* cle;
        const char* valeur;
        const char* message;
    } cas[] = {{"General", "type_jeu", "autre", "Erreur, cette peau ne concerne pas MOZALIKP"},
               {"General", "ArchiveZip", "absente.zip",
                "Erreur, archive non trouvée, on ne charge pas la peau"}};
    for (const auto& c : cas) {
        PeauMiniature refusee(dossier.chemin());
        refusee.mettre(c.section, c.cle, c.valeur);
        refusee.mettre("MsgMenus", "langue", "en");
        langue = "fr";
        ASSERT_TRUE(charger(bonne));
        fenetre->imgFonds.setPixel(0, 0, qRgb(1, 1, 1));
        EXPECT_TRUE(charger(refusee.ecrire("refusee.peau")));
        EXPECT_EQ(fenetre->messages, Messages{c.message});
        EXPECT_EQ(partie.cheminPeau, bonne);
        EXPECT_EQ(pixel({0, 0}), qRgb(1, 1, 1));
        EXPECT_EQ(langue, "en"); // the menus follow the refused skin's language
        partie.cheminPeau.clear();
    }
}

TEST_F(ChargementPeau, unFichierDePeauAbsentOuSpecialLeDitUneFoisSansAttendre) {
    const std::string defaut = ecrireDefaut();
    const std::string tube = dossier.chemin("tube.peau");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    const std::string absente = dossier.chemin("absente.peau");
    const std::string grande = dossier.chemin("grande.peau");
    ecrireOctets(grande, "[General]\ntype_jeu=mozalik\n");
    std::filesystem::resize_file(grande, tailleMaxTexte + 1);
    const struct {
        std::string chemin;
        std::string message;
    } cas[] = {
        {absente, "Le fichier '" + absente + "' est introuvable"},
        {tube, "Le fichier '" + tube + "' n'est pas un fichier ordinaire"}, // no writer
        // A system file that states a size of 0 whatever it holds: none of the messages of a
        // skin without keys.
        {"/proc/self/pagemap", "Le fichier '/proc/self/pagemap' n'est pas un fichier ordinaire"},
        {grande, "je ne peux ouvrir le fichier " + grande},
    };
    for (const auto& c : cas) {
        // No skin in use (the settings' last skin at start-up): the default skin follows.
        fenetre = std::make_unique<FenetreDeTest>();
        partie.cheminPeau.clear();
        EXPECT_TRUE(charger(c.chemin));
        EXPECT_EQ(partie.cheminPeau, defaut);
        const Messages auDemarrage = fenetre->messages;
        // The skin of a game record or a parameter set: the skin in use stays.
        EXPECT_TRUE(charger(c.chemin, true));
        EXPECT_EQ(partie.cheminPeau, defaut);
        EXPECT_EQ(auDemarrage, (Messages{c.message}));
        EXPECT_EQ(fenetre->messages, (Messages{c.message}));
    }
}

TEST_F(ChargementPeau, uneImageOuUneArchiveSpecialeEstRefuseeSansAttendre) {
    const std::string defaut = ecrireDefaut();
    ASSERT_EQ(::mkfifo(dossier.chemin("tube").c_str(), 0600), 0);
    const std::string tube = dossier.chemin("tube");
    const std::string pasOrdinaire = "' n'est pas un fichier ordinaire";
    const struct {
        const char* cle;
        std::string valeur;
        Messages messages;
    } cas[] = {
        {"FondsBmp", tube, {"(AffRgn) PB lors du chargement de l'image : " + tube, messageSecours}},
        {"ArchiveZip", tube, {"Le fichier '" + tube + pasOrdinaire}},
        {"ArchiveZip", "/dev/zero", {"Le fichier '/dev/zero" + pasOrdinaire}},
        {"ArchiveZip", "absente.zip", {"Erreur, archive non trouvée, on ne charge pas la peau"}},
    };
    for (const auto& c : cas) {
        ASSERT_TRUE(charger(defaut));
        PeauMiniature speciale(dossier.chemin());
        speciale.mettre("General", c.cle, c.valeur);
        EXPECT_TRUE(charger(speciale.ecrire("speciale.peau")));
        EXPECT_EQ(fenetre->messages, c.messages);
        EXPECT_EQ(partie.cheminPeau, defaut);
    }
}

TEST_F(ChargementPeau, unePeauMauvaiseEnPartieNeChangeQueCeQuElleDoit) {
    const std::string defaut = ecrireDefaut();
    ASSERT_TRUE(charger(peau.ecrire("mini.peau")));
    PeauMiniature refusee(dossier.chemin());
    refusee.mettre("General", "type_jeu", "autre");
    refusee.ecrire("refusee.peau");
    ecrireOctets(dossier.chemin("abimee.zip"), "PK\3\4 pas une archive");
    PeauMiniature cassee(dossier.chemin());
    cassee.mettre("General", "ArchiveZip", "abimee.zip");
    cassee.ecrire("cassee.peau");
    const auto enPartie = [&] {
        preparerPartieEnCours(dossier.chemin());
        return etatDuJeu(dossier.chemin());
    };

    // Refused before anything changed: the game, the skin in use and every file stay; only the
    // menus follow the refused skin's language.
    const EtatDuJeu avant = enPartie();
    ASSERT_TRUE(charger("refusee.peau", true));
    EtatDuJeu apres = etatDuJeu(dossier.chemin());
    apres.langue = avant.langue;
    EXPECT_EQ(differences(avant, apres), "");

    // An archive that is none: the skin fails once its load began, and the skin in use before
    // comes back (with its word list) and the game kept: board, players, history, move log and
    // files. As any skin's load, it leaves no turn running.
    ASSERT_TRUE(charger("cassee.peau", true));
    ASSERT_FALSE(fenetre->messages.empty());
    EXPECT_EQ(fenetre->messages.back(),
              "PB lors du chargement de la peau ! on reprend la peau précédente.");
    EXPECT_EQ(partie.cheminPeau, dossier.chemin("mini.peau"));
    const EtatDuJeu apresCassee = etatDuJeu(dossier.chemin());
    EXPECT_FALSE(apresCassee.partie.partieEnCours);
    EXPECT_EQ(apresCassee.partie.joueurs, avant.partie.joueurs);
    EXPECT_EQ(apresCassee.plateaux, avant.plateaux);
    EXPECT_EQ(apresCassee.historique.size(), avant.historique.size());
    EXPECT_EQ(apresCassee.lignesLST, avant.lignesLST);
    EXPECT_EQ(apresCassee.fichiers, avant.fichiers);
}

TEST_F(ChargementPeau, peauInutilisableRemplaceeParLaPeauParDefaut) {
    const std::string defaut = ecrireDefaut();
    const char* const avertissement =
        "Avertissement: cette peau n'est peut-être pas pour MOZALIKP. si oui, ajoutez "
        "'type_jeu=mozalikp' sous (General) : ";
    const char* const messageDepart =
        "Problème, vous n'avez pas renseigné la 'Case Depart' ( 8,8 par défaut)";
    struct Cas {
        std::function<void(PeauMiniature&)> changer;
        Messages messages;
    };
    const Cas cas[] = {
        {[](PeauMiniature& p) { p.mettre("General", "FondsBmp", "absent.bmp"); },
         {messageImage, messageSecours}},
        {[](PeauMiniature& p) { p.mettre("Plateau", "7", std::string(16, '1')); },
         {messageSecours}},
        {[](PeauMiniature& p) { p.mettre("Plateau", "16", std::nullopt); }, {messageSecours}},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(charger(peau.ecrire("premiere.peau")));
        PeauMiniature cassee(dossier.chemin());
        c.changer(cassee);
        EXPECT_TRUE(charger(cassee.ecrire("cassee.peau")));
        EXPECT_EQ(fenetre->messages, c.messages);
        EXPECT_EQ(partie.cheminPeau, defaut);
        EXPECT_TRUE(fenetre->isVisible());
        EXPECT_TRUE(banniere());
    }
    // An empty file, after a skin whose background stays in use: every message on the way.
    ecrireOctets(dossier.chemin("vide.peau"), "");
    EXPECT_TRUE(charger(dossier.chemin("vide.peau")));
    EXPECT_EQ(fenetre->messages, (Messages{avertissement + dossier.chemin("vide.peau"),
                                           messageDepart, messageSecours}));
    EXPECT_EQ(partie.cheminPeau, defaut);
    EXPECT_FALSE(fenetre->abandonnee());
}

TEST_F(ChargementPeau, sansPeauParDefautUtilisableLaFenetreAbandonne) {
    peau.mettre("General", "FondsBmp", "absent.bmp");
    // Another skin, or the default skin itself at start-up: tried again, never taken as the
    // skin already in use.
    for (const std::string& chemin : {peau.ecrire("autre.peau"), ecrireDefaut()}) {
        fenetre = std::make_unique<FenetreDeTest>();
        partie.cheminPeau.clear();
        EXPECT_FALSE(charger(chemin));
        EXPECT_EQ(fenetre->messages,
                  (Messages{messageImage, messageSecours, messageImage, messageSecoursEchoue}));
        EXPECT_TRUE(fenetre->abandonnee());
    }
    // Given up outside the event loop, the window leaves no exit pending that would end at
    // once every modal box opened afterwards.
    QDialog boite;
    QTimer::singleShot(0, &boite, [&boite] { boite.done(7); });
    EXPECT_EQ(boite.exec(), 7);
}

TEST_F(ChargementPeau, premierePeauRefuseeChargeLaPeauParDefaut) {
    const std::string defaut = ecrireDefaut();
    PeauMiniature refusee(dossier.chemin());
    refusee.mettre("General", "type_jeu", "autre");
    EXPECT_TRUE(charger(refusee.ecrire("refusee.peau")));
    EXPECT_EQ(fenetre->messages,
              (Messages{"Erreur, cette peau ne concerne pas MOZALIKP", messageSecours}));
    EXPECT_EQ(partie.cheminPeau, defaut);
}

TEST_F(ChargementPeau, commandeDePeau) {
    const std::string defaut = ecrireDefaut();
    ASSERT_TRUE(charger(defaut));

    // A game in progress that the user does not interrupt: nothing more.
    PeauMiniature autre(dossier.chemin());
    autre.mettre("Duplicate", "val", "oui");
    fenetre->fichierPeau = autre.ecrire("autre.peau");
    partie.setPartieEnCours(true);
    fenetre->Chargerunepeau1Click();
    EXPECT_EQ(fenetre->questions,
              Messages{"Une partie est en cours,\nVoulez-vous vraiment l'interrompre ? "});
    EXPECT_EQ(partie.cheminPeau, defaut);
    EXPECT_FALSE(peauChoisie);

    // Interrupted: the chosen skin is loaded and recorded as the last skin.
    fenetre->reponses = {true};
    fenetre->Chargerunepeau1Click();
    EXPECT_EQ(partie.cheminPeau, dossier.chemin("autre.peau"));
    EXPECT_TRUE(peauChoisie);
    EXPECT_EQ(lireRegistre("PeauSC", "Derniere", ""), dossier.chemin("autre.peau"));
    // A duplicate skin keeps no move log.
    EXPECT_FALSE(fenetre->LST.isVisibleTo(fenetre.get()));

    // A chosen skin that fails: the default skin, which is recorded in its place.
    PeauMiniature cassee(dossier.chemin());
    cassee.mettre("Plateau", "3", "0");
    fenetre->fichierPeau = cassee.ecrire("cassee.peau");
    fenetre->messages.clear();
    fenetre->Chargerunepeau1Click();
    EXPECT_EQ(fenetre->messages, Messages{messageSecours});
    EXPECT_EQ(lireRegistre("PeauSC", "Derniere", ""), defaut);
    EXPECT_TRUE(fenetre->LST.isVisibleTo(fenetre.get()));

    // Cancelled: nothing.
    fenetre->fichierPeau.reset();
    fenetre->imgFonds.setPixel(0, 0, qRgb(1, 1, 1));
    fenetre->Chargerunepeau1Click();
    EXPECT_EQ(pixel({0, 0}), qRgb(1, 1, 1));
}

TEST_F(ChargementPeau, banniereEtRemiseAZeroSelonLaPeau) {
    const struct {
        const char* section;
        const char* cle;
        const char* valeur;
        bool garder;
        bool banniere;
    } cas[] = {{"dimension", "valeur", "11", false, false},
               {"General", "invite", "non", false, false},
               {"General", "invite", "Non", false, true},
               {"General", "invite", "non", true, false}};
    int n = 0;
    for (const auto& c : cas) {
        PeauMiniature p(dossier.chemin());
        p.mettre(c.section, c.cle, c.valeur);
        historique.resize(3);
        dicoPartie.plateauH[1][1] = 'W';
        ASSERT_TRUE(charger(p.ecrire("p" + std::to_string(++n) + ".peau"), c.garder));
        EXPECT_EQ(banniere(), c.banniere) << c.valeur;
        // Kept game: no reset, the board as the caller left it (drawn, as a letter).
        EXPECT_EQ(historique.size(), c.garder ? 3u : 1u) << c.valeur;
        EXPECT_EQ(centre(1, 1) == glyphe(2, mini::indiceA + 'W' - 'A'), c.garder);
    }
}

TEST_F(ChargementPeau, formesEtCadreDeLaFenetre) {
    peau.mettre("General", "NumberOfWindowShapePoints", "3");
    peau.mettre("General", "p1x", "100");
    peau.mettre("General", "p2y", "100");
    ASSERT_TRUE(charger(peau.ecrire("triangle.peau")));
    EXPECT_TRUE(fenetre->mask().contains(QPoint(10, 10)));
    EXPECT_FALSE(fenetre->mask().contains(QPoint(90, 90)));

    // A framed window has no shape; plain-window mode frames every skin.
    peau.mettre("General", "CacherContourFenetre", "VRAI");
    ASSERT_TRUE(charger(peau.ecrire("cadre.peau")));
    EXPECT_FALSE(fenetre->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(fenetre->mask().isEmpty());
    peau.mettre("General", "CacherContourFenetre", "vrai");
    sansBoutons = true;
    ASSERT_TRUE(charger(peau.ecrire("sansboutons.peau")));
    EXPECT_FALSE(fenetre->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(fenetre->messages, Messages{});
}

TEST_F(ChargementPeau, archiveOuverteAvantLesPolicesSansChangerDeDossier) {
    // Every image of the skin in an archive, under names in capitals.
    std::vector<std::pair<std::string, std::string>> entrees;
    for (const std::string& nom : nomsDuDossier(dossier.chemin("images")))
        entrees.emplace_back("IMAGES/" + QString::fromStdString(nom).toUpper().toStdString(),
                             lireOctets(dossier.chemin("images/" + nom)));
    ecrireZip(dossier.chemin("mini.zip"), entrees);
    const std::string images = dossier.chemin("images");
    std::filesystem::rename(images, dossier.chemin("ailleurs"));
    peau.mettre("General", "ArchiveZip", "mini.zip");
    ASSERT_TRUE(charger(peau.ecrire("zip.peau")));
    EXPECT_EQ(fenetre->messages, Messages{});
    EXPECT_EQ(repertoireCourant() + "/", dossier.chemin());
    EXPECT_TRUE(banniere()); // the fonts came out of the archive
    const std::string bouton = reglagesPeau.boutons[5].bitmap1;
    EXPECT_EQ(bouton.rfind(repTemp, 0), 0u);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(bouton)));

    // The next skin deletes the buttons' extracted images.
    std::filesystem::rename(dossier.chemin("ailleurs"), images);
    PeauMiniature simple(dossier.chemin());
    ASSERT_TRUE(charger(simple.ecrire("simple.peau")));
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(bouton)));
    EXPECT_TRUE(archivePeau.empty());
}

namespace {

// While it lives, no file of this process grows past a few bytes: a write past them fails, as
// into a full folder, with the system's reason.
class FichiersLimites {
public:
    explicit FichiersLimites(rlim_t octets) : signal_(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limite), 0);
    }
    ~FichiersLimites() {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        std::signal(SIGXFSZ, signal_);
    }
    FichiersLimites(const FichiersLimites&) = delete;
    FichiersLimites& operator=(const FichiersLimites&) = delete;

private:
    void (*signal_)(int);
    rlimit avant_{};
};

} // namespace

TEST_F(ChargementPeau, uneArchiveQuiNePeutSExtraireLeDitUneFoisAvecLaRaison) {
    std::vector<std::pair<std::string, std::string>> entrees;
    for (const std::string& nom : nomsDuDossier(dossier.chemin("images")))
        entrees.emplace_back("images/" + nom, lireOctets(dossier.chemin("images/" + nom)));
    ecrireZip(dossier.chemin("mini.zip"), entrees);
    peau.mettre("General", "ArchiveZip", "mini.zip");
    const std::string zip = peau.ecrire("zip.peau");
    {
        const FichiersLimites limite(100); // a button's image is some 300 bytes
        ASSERT_TRUE(charger(zip));
    }
    // Five button images; only the first is told, and none goes on to a message of its own.
    EXPECT_EQ(fenetre->messages,
              Messages{"Impossible d'extraire 'images\\bouton0a.bmp' : " +
                       QString::fromLocal8Bit(std::strerror(EFBIG)).toStdString()});
    EXPECT_EQ(partie.cheminPeau, zip);
    for (int i : {0, 5, 6}) {
        EXPECT_FALSE(reglagesPeau.boutons[i].boutonActif) << i;
        EXPECT_TRUE(reglagesPeau.boutons[i].bitmap1.empty()) << i;
    }
    EXPECT_TRUE(banniere()); // the rest of the skin is read from the archive in memory
    for (const auto& f : std::filesystem::recursive_directory_iterator(repTemp))
        EXPECT_TRUE(f.is_directory()) << f.path(); // no copy cut short is left

    // With room again, the next load extracts them.
    ASSERT_TRUE(charger(peau.ecrire("zip2.peau")));
    EXPECT_EQ(fenetre->messages, Messages{});
    EXPECT_TRUE(reglagesPeau.boutons[5].boutonActif);
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(reglagesPeau.boutons[5].bitmap2)));
}
