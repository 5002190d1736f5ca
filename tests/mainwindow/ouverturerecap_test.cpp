// The open command (Ctrl+O): the file first, and only a record read whole and fitting its own
// rules takes the place of the game; a cancel or a refused record leaves everything as it was.

#include "engine/findepartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "fenetretest.h"
#include "mainwindow/reglagespeau.h"
#include "platform/fichierini.h"
#include "records/recapini.h"
#include "support/etatdujeu.h"

#include <QFileDialog>
#include <QPainter>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace {

using Textes = std::vector<std::string>;

class OuvertureRecap : public AvecFenetre {
protected:
    // Two persons who have each exchanged once; the first has passed since, the second's turn
    // is running.
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        commencerAnneEtLuc();
        for (int tour = 0; tour < 3; ++tour) {
            fenetre->Timer1Timer();
            const int16_t j = partie.joueurCourant;
            if (tour < 2) {
                fenetre->saisies = {std::string(1, partie.joueurs.reglettesTexte[j][0])};
                fenetre->EchangerClick();
            } else {
                fenetre->PasserClick();
            }
        }
        fenetre->Timer1Timer();
        ASSERT_TRUE(partie.partieEnCours);
        ASSERT_EQ(historique.size(), 4u);
        fenetre->messages.clear();
    }

    // The game saved under that name in the test folder, as the save command does.
    std::string sauver(const std::string& nom) {
        const std::string chemin = dossier.chemin(nom);
        repondre(chemin);
        ecrireRecap();
        return chemin;
    }

    // The open command, its file dialog answered with that file, or cancelled.
    void ouvrir(const std::optional<std::string>& chemin) {
        repondre(chemin);
        fenetre->Chargerrcapitulatif1.trigger();
    }

    static void repondre(const std::optional<std::string>& chemin) {
        quandOuvert<QFileDialog>([chemin](QFileDialog& boite) {
            if (!chemin)
                return boite.reject();
            boite.selectFile(QString::fromStdString(*chemin));
            static_cast<QDialog&>(boite).accept(); // as the Open button does
        });
    }

    // The window's picture but its two message areas, which tell what happened.
    QImage ecran() const {
        QImage image = fenetre->imgFonds;
        QPainter peintre(&image);
        for (const RectPeau& r : {reglagesPeau.texte1, reglagesPeau.texte2})
            peintre.fillRect(r.x, r.y, r.largeur, r.hauteur, Qt::black);
        return image;
    }

    // A copy of the record with one key changed.
    std::string variante(const std::string& recap, const std::string& nom,
                         const std::string& section, const std::string& cle,
                         const std::string& valeur) {
        const std::string chemin = dossier.chemin(nom);
        ecrireOctets(chemin, lireOctets(recap));
        FichierIni(chemin).ecrireChaine(section, cle, valeur);
        return chemin;
    }

    // The small skin with one key changed (removed with nullopt), under that name; its path.
    std::string peauAvec(const std::string& nom, const std::string& section, const std::string& cle,
                         std::optional<std::string> valeur) {
        PeauMiniature autre(dossier.chemin());
        autre.mettre(section, cle, std::move(valeur));
        return autre.ecrire(nom);
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(OuvertureRecap, annuleOuRefuseLeJeuEnCoursResteTelQuel) {
    const std::string bon = sauver("bon.mz2");
    const std::string coupe = dossier.chemin("coupe.mz2");
    const std::string octets = lireOctets(bon);
    ecrireOctets(coupe, octets.substr(0, octets.size() - 60)); // the last turn's line cut
    const struct {
        const char* nom;
        std::optional<std::string> fichier;
        Textes messages;
        std::size_t questions; // the question that ends the game in progress
    } cas[] = {
        {"annulé", std::nullopt, {}, 0},
        {"autre version",
         variante(bon, "v26.mz2", "General", "Version", "26"),
         {"Mauvais n° de version"},
         0},
        {"coupé", coupe, {"Récapitulatif invalide : ligne d'historique incomplète"}, 0},
        // Read whole, but the player keeps his game.
        {"partie gardée", bon, {}, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        const EtatDuJeu avant = etatDuJeu(dossier.chemin());
        const QImage ecranAvant = ecran();
        fenetre->questions.clear();
        ouvrir(c.fichier);
        EXPECT_EQ(fenetre->messages, c.messages);
        EXPECT_EQ(fenetre->questions.size(), c.questions);
        EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
        EXPECT_TRUE(ecran() == ecranAvant);
        EXPECT_TRUE(fenetre->Timer1.isActive());
        EXPECT_TRUE(fenetre->PopPasser.isEnabled());
        fenetre->messages.clear();
    }
}

// A skin that cannot be used, or whose rules the record does not fit, is found before the game
// in progress is asked to end: the record is refused with that game running and nothing asked;
// an empty edition key, which its load warns of, is not warned of twice.
TEST_F(OuvertureRecap, unRecapitulatifQueSaPeauRefuseLaissePartieEnCoursSansQuestion) {
    const std::string bon = sauver("bon.mz2");
    ASSERT_EQ(::mkfifo(dossier.chemin("tube.peau").c_str(), 0600), 0);
    const std::string petite = peauAvec("petite.peau", "General", "nbLettres", "5"); // of 7 saved
    const std::string courte = peauAvec("courte.peau", "Plateau", "3", "000");
    const std::string autre = peauAvec("autre.peau", "General", "type_jeu", "autre");
    const std::string invalide = "Récapitulatif invalide : ";
    const struct {
        std::string peau;
        std::size_t boites; // the skin's own box, if any, then the refusal
        std::string raison;
    } cas[] = {
        {dossier.chemin("absente.peau"), 2, "peau du récapitulatif inutilisable"},
        {dossier.chemin("tube.peau"), 2, "peau du récapitulatif inutilisable"},
        {"/dev/zero", 2, "peau du récapitulatif inutilisable"},
        {courte, 1, "peau du récapitulatif inutilisable"},
        {autre, 2, "peau du récapitulatif inutilisable"},
        {petite, 1, "réglette invalide"},
    };
    const std::string peauEnService = partie.cheminPeau;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.peau);
        const std::string recap = variante(bon, "autre.mz2", "Partie", "Fichier Parametre", c.peau);
        const EtatDuJeu avant = etatDuJeu(dossier.chemin());
        const QImage ecranAvant = ecran();
        fenetre->messages.clear();
        fenetre->questions.clear();
        fenetre->reponses = {true};
        ouvrir(recap);
        ASSERT_EQ(fenetre->messages.size(), c.boites);
        EXPECT_EQ(fenetre->messages.back(), invalide + c.raison);
        EXPECT_TRUE(fenetre->questions.empty());
        EXPECT_TRUE(partie.partieEnCours);
        EXPECT_EQ(partie.cheminPeau, peauEnService);
        EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
        EXPECT_TRUE(ecran() == ecranAvant);
        EXPECT_TRUE(fenetre->Timer1.isActive());
        EXPECT_TRUE(fenetre->PopPasser.isEnabled());
    }

    const std::string sansEdition = peauAvec("sansedition.peau", "General", "type_jeu", {});
    const std::string recap =
        variante(bon, "autre.mz2", "Partie", "Fichier Parametre", sansEdition);
    fenetre->messages.clear();
    fenetre->questions.clear();
    fenetre->reponses = {true};
    ouvrir(recap);
    EXPECT_EQ(fenetre->questions.size(), 1u);
    EXPECT_EQ(std::count_if(fenetre->messages.begin(), fenetre->messages.end(),
                            [](const std::string& m) { return m.starts_with("Avertissement"); }),
              1);
    EXPECT_EQ(partie.cheminPeau, sansEdition);
}

// A record refused by the skin it names after a game has ended, before that skin loads (missing,
// racks too small) or once its load fails (a missing background, which only its load finds,
// after the game in progress has ended): the ended game stays, in the skin it was shown with,
// its counters too (its total below 0 after the adjustment of the scores keeps the digit drawn
// before where the minus sign falls; the clock shows 0), and it can still be saved.
TEST_F(OuvertureRecap, unRecapitulatifQueSaPeauRefuseLaissePartieEtPeau) {
    const std::string bon = sauver("bon.mz2");
    fenetre->reponses = {true};
    ASSERT_TRUE(terminerPartieEnCours());
    ASSERT_LT(partie.joueurs.scores[0] + partie.joueurs.scores[1], -99);
    const QImage ecranFin = ecran();
    ASSERT_TRUE(fenetre->SauverRecap.isEnabled());
    PeauMiniature petite(dossier.chemin());
    petite.mettre("General", "nbLettres", "5"); // the saved racks hold 7 letters
    petite.ecrire("petite.peau");
    PeauMiniature cassee(dossier.chemin());
    cassee.mettre("General", "FondsBmp", "absent.bmp");
    cassee.ecrire("cassee.peau");
    const std::string peauEnService = partie.cheminPeau;
    const std::string invalide = "Récapitulatif invalide : ";
    const struct {
        const char* peau;
        Textes messages;
    } cas[] = {
        {"absente.peau",
         {"Le fichier '" + dossier.chemin("absente.peau") + "' est introuvable",
          invalide + "peau du récapitulatif inutilisable"}},
        {"petite.peau", {invalide + "réglette invalide"}},
        {"cassee.peau",
         {"(AffRgn) PB lors du chargement de l'image : absent.bmp",
          "PB lors du chargement de la peau ! on reprend la peau précédente.",
          invalide + "peau du récapitulatif inutilisable"}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.peau);
        const std::string recap =
            variante(bon, "autre.mz2", "Partie", "Fichier Parametre", dossier.chemin(c.peau));
        const EtatDuJeu avant = etatDuJeu(dossier.chemin());
        fenetre->messages.clear();
        ouvrir(recap);
        EXPECT_EQ(fenetre->messages, c.messages);
        EXPECT_EQ(fenetre->questions.size(), 1u); // only the one that ended the game
        EXPECT_EQ(partie.cheminPeau, peauEnService);
        EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
        EXPECT_TRUE(ecran() == ecranFin);
        EXPECT_TRUE(fenetre->SauverRecap.isEnabled());
    }
}

// A skin loaded for a new game shows no clock and no letters left, and has no game to save: a
// record refused after its skin was loaded brings back none of the game before.
TEST_F(OuvertureRecap, unePeauSansLaPartieOublieSesCompteurs) {
    const std::string bon = sauver("bon.mz2");
    fenetre->reponses = {true};
    ASSERT_TRUE(terminerPartieEnCours());
    peau.mettre("General", "invite", "non"); // no welcome on the board
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("autre.peau"), false));
    PeauMiniature petite(dossier.chemin());
    petite.mettre("General", "nbLettres", "5"); // the saved racks hold 7 letters
    const std::string recap =
        variante(bon, "autre.mz2", "Partie", "Fichier Parametre", petite.ecrire("petite.peau"));
    const QImage ecranAvant = ecran();
    fenetre->messages.clear();
    ouvrir(recap);
    EXPECT_EQ(fenetre->messages, Textes{"Récapitulatif invalide : réglette invalide"});
    EXPECT_TRUE(ecran() == ecranAvant);
    EXPECT_FALSE(fenetre->SauverRecap.isEnabled());
}

TEST_F(OuvertureRecap, unBonRecapitulatifRemplaceLaPartieApresLaQuestion) {
    const std::string bon = sauver("bon.mz2");
    const EtatDuJeu sauve = etatDuJeu("");
    // The game goes on past the record.
    fenetre->saisies = {std::string(1, partie.joueurs.reglettesTexte[partie.joueurCourant][0])};
    fenetre->EchangerClick();
    fenetre->Timer1Timer();
    ASSERT_EQ(historique.size(), 5u);

    fenetre->reponses = {true};
    ouvrir(bon);
    EXPECT_EQ(fenetre->questions.size(), 1u);
    const EtatDuJeu ouvert = etatDuJeu("");
    EXPECT_EQ(ouvert.plateaux, sauve.plateaux);
    EXPECT_EQ(ouvert.historique.size(), sauve.historique.size());
    for (int j = 0; j < 2; ++j) {
        EXPECT_EQ(ouvert.partie.joueurs.noms[j], sauve.partie.joueurs.noms[j]);
        EXPECT_EQ(ouvert.partie.joueurs.scores[j], sauve.partie.joueurs.scores[j]);
        EXPECT_STREQ(ouvert.partie.joueurs.reglettesTexte[j],
                     sauve.partie.joueurs.reglettesTexte[j]);
    }
    ASSERT_EQ(grilleLST.nbLignes(), 4);
    EXPECT_EQ(grilleLST.lignes[3][3], "passe son tour");
    // Saved during the second player's turn: that turn comes again.
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_EQ(partie.joueurCourant, sauve.partie.joueurCourant);
    EXPECT_TRUE(fenetre->Timer1.isActive());
}

} // namespace
