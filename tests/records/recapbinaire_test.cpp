#include "ecrivainbinaire.h"
#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/ihm.h"
#include "engine/sac.h"
#include "partiedetest.h"
#include "records/recapbinaire.h"
#include "support/etatdujeu.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <numeric>
#include <string>
#include <sys/stat.h>

namespace {
class RecapBinaire : public AvecPartie {
protected:
    // The record written, the reset of the open command, then the record read.
    void lire(const std::string& octets) {
        ecrireOctets(fichier("partie.mzr"), octets);
        reinitialiserEtatPartie();
        partie.partieEnCours = false;
        fenetre.appels.clear();
        fenetre.messages.clear();
        lireRecapBinaire(fichier("partie.mzr"));
    }
    // Nothing of the game was touched: the replay never started.
    void refuse(const std::string& message) {
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{message});
        EXPECT_EQ(fenetre.compter("reinitialiserPartie"), 0);
        EXPECT_EQ(historique.size(), 1u);
    }
};

int16_t sacPlein() {
    return static_cast<int16_t>(
        std::accumulate(std::begin(partie.distribution) + 1, std::end(partie.distribution), 0));
}

// Patches the low 16 bits of the int at offset k.
std::string avecEntier(std::string octets, std::size_t k, int valeur) {
    octets[k] = static_cast<char>(valeur & 0xFF);
    octets[k + 1] = static_cast<char>((valeur >> 8) & 0xFF);
    return octets;
}

constexpr std::size_t texteInutile = 4 + 225; // the unused text after the board
constexpr std::size_t nbJoueursLu = texteInutile + 4 + 6;
// After the players "Ordi" (4 bytes) and "Bérénice" (8) and the total.
constexpr std::size_t nbEntrees = nbJoueursLu + 4 + (12 + 4) + (12 + 8) + 4;
} // namespace

TEST_F(RecapBinaire, version20RejoueLaPartieEtLaReprend) {
    jouerPartie();
    const EtatDuJeu avant = etatDuJeu("");
    lire(recapBinaireDeLaPartie(20));
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(fenetre.compter("reinitialiserPartie"), 1);
    EXPECT_EQ(fenetre.compter("chargerPeau"), 0); // the set in use
    comparerParties(avant, etatDuJeu(""));
    EXPECT_EQ(partie.nbHistorique, 4);
    ASSERT_EQ(grilleLST.nbLignes(), 4);
    EXPECT_EQ(grilleLST.lignes[2][3], "échange AEI");
    EXPECT_EQ(grilleLST.lignes[1][7], "00:00:03");
    EXPECT_EQ(partie.joueurCourant, 1);
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_FALSE(partie.sansHumain);
    EXPECT_EQ(fenetre.compter("activerMinuterie:1"), 1);

    // Between computers, or with an empty bag, the game is only shown.
    for (const std::function<void()>& changer : std::vector<std::function<void()>>{
             [] { partie.joueurs.niveaux[1] = niveauExcellent; },
             [] {
                 // Nothing left in the bag after the turns (and no exchange to give letters back).
                 std::fill(std::begin(partie.distribution), std::end(partie.distribution), 0);
                 historique[1].Type = typePasse;
             }}) {
        reinitialiserEtatPartie();
        jouerPartie();
        changer();
        lire(recapBinaireDeLaPartie(20));
        EXPECT_TRUE(fenetre.messages.empty());
        EXPECT_FALSE(partie.partieEnCours);
        EXPECT_TRUE(partie.sansHumain);
    }
}

TEST_F(RecapBinaire, unRecapitulatifAbimeLaissePartieRemiseAZeroEtFichiers) {
    jouerPartie();
    const std::string octets = recapBinaireDeLaPartie(20);
    ecrireOctets(fichier("abime.mzr"), octets.substr(0, octets.size() - 10));
    reinitialiserEtatPartie(); // the open command's reset
    partie.partieEnCours = false;
    const EtatDuJeu remisAZero = etatDuJeu(dossier.chemin());
    lireRecapBinaire(fichier("abime.mzr"));
    EXPECT_EQ(fenetre.messages.size(), 1u);
    EXPECT_EQ(differences(remisAZero, etatDuJeu(dossier.chemin())), "");
}

TEST_F(RecapBinaire, unSautDeLigneDansUnTexteNeCassePasLeRecapitulatifSauve) {
    for (int version : {17, 20}) {
        SCOPED_TRACE(version);
        reinitialiserEtatPartie();
        partie.nomParametres = "vokalfr"; // the record's set, in use
        jouerPartie();
        // Version 17 keeps the position of each entry, version 20 each text.
        copierChamp(historique[0].ValSens, "H\n8", largeurValSens);
        copierChamp(historique[1].valcoup, "AE\nI", largeurValcoup);
        lire(recapBinaireDeLaPartie(version));
        ASSERT_TRUE(fenetre.messages.empty());
        EXPECT_EQ(texteChamp(historique[0].ValSens), "H 8");
        if (version == 20) {
            EXPECT_EQ(texteChamp(historique[1].valcoup), "AE I");
        }
        sauver("copie.mz2");
        ouvrir(fichier("copie.mz2"));
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{});
    }
}

TEST_F(RecapBinaire, versions15A17GardentLesEntreesEtLesLignesSansToucherAuSac) {
    for (int version : {15, 16, 17}) {
        SCOPED_TRACE(version);
        reinitialiserEtatPartie();
        jouerPartie();
        const EtatDuJeu avant = etatDuJeu("");
        lire(recapBinaireDeLaPartie(version));
        EXPECT_TRUE(fenetre.messages.empty());
        EXPECT_TRUE(avant.plateaux == etatDuJeu("").plateaux);
        EXPECT_EQ(partie.joueurs.noms[1], "Bérénice");
        EXPECT_EQ(partie.joueurs.scores[0], 22);
        EXPECT_EQ(partie.joueurs.niveaux[0], niveauBon);
        const bool reglettes = version >= 16;
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(texteReglette(i),
                      reglettes ? std::string(texteChamp(avant.partie.joueurs.reglettesTexte[i]))
                                : "");
        EXPECT_EQ(std::memcmp(partie.reglettes[1], avant.partie.reglettes[1], nbIndices) == 0,
                  reglettes);
        EXPECT_EQ(partie.totalSac, sacPlein());

        ASSERT_EQ(historique.size(), 4u);
        EXPECT_EQ(partie.nbHistorique, 4);
        for (int k = 0; k < 3; ++k) {
            const c_historique& a = avant.historique[k];
            const c_historique& e = historique[k];
            EXPECT_EQ(e.J, a.J);
            EXPECT_EQ(e.Pts, a.Pts);
            EXPECT_EQ(e.Type, a.Type);
            EXPECT_EQ(e.nbPlaces, a.nbPlaces);
            EXPECT_EQ(e.Horiz, a.Horiz);
            EXPECT_EQ(texteChamp(e.ValSens), texteChamp(a.ValSens));
            for (int s = 0; s < 8; ++s) {
                EXPECT_EQ(e.X[s], a.X[s]);
                EXPECT_EQ(e.Y[s], a.Y[s]);
                EXPECT_EQ(e.lettre[s], a.lettre[s]);
            }
        }
        ASSERT_EQ(grilleLST.nbLignes(), 4);
        EXPECT_EQ(grilleLST.lignes[1],
                  (LigneLST{"1", "1", "22", version == 17 ? "texte 0" : "CAGES", "5", "H8",
                            "ACEEGT?", version == 17 ? "00:00:00" : "", "", ""}));
        EXPECT_EQ(grilleLST.lignes[2][3], version == 17 ? "texte 1" : "échange 'AEI'");
        EXPECT_FALSE(partie.partieEnCours);
        EXPECT_TRUE(partie.sansHumain);
    }
}

TEST_F(RecapBinaire, unePartieDuModeTestMarqueLaSommeDeSesCoups) {
    jouerPartie();
    partie.nbJoueurs = 1;
    partie.joueurs.niveaux[0] = niveauExcellent;
    partie.joueurs.scores[0] = 3;
    for (c_historique& e : historique) // every turn the test-mode player's, worth 10
        if (e.J != 0) {
            e.J = 1;
            e.Pts = 10;
        }
    lire(recapBinaireDeLaPartie(16));
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(partie.joueurs.scores[0], 30);
    EXPECT_EQ(fenetre.compter("afficherNombre:30,3"), 1);
}

TEST_F(RecapBinaire, version10RemplitLaGrilleEtGardeLHistoriqueVide) {
    jouerPartie();
    grilleLST.lignes = {LigneLST{}, LigneLST{"1", "1", "22", "CAGES", "5", "H8", "ACEEGT?"},
                        LigneLST{"2", "2", "0", "échange AEI", "0", "", "AEIMNRU"}};
    const EtatDuJeu avant = etatDuJeu("");
    lire(recapBinaireDeLaPartie(10));
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_TRUE(avant.plateaux == etatDuJeu("").plateaux);
    ASSERT_EQ(grilleLST.nbLignes(), 3);
    EXPECT_EQ(grilleLST.lignes[2], (LigneLST{"2", "2", "0", "échange AEI", "0", "", "AEIMNRU"}));
    ASSERT_EQ(historique.size(), 1u);
    EXPECT_STREQ(historique[0].valreglette, "-------");
    EXPECT_EQ(partie.nbHistorique, 1);
    EXPECT_EQ(partie.joueurs.noms[0], "Ordi");
}

TEST_F(RecapBinaire, fichierAbsentOuDAutreVersion) {
    lireRecapBinaire(fichier("absent.mzr"));
    refuse("Ouverture impossible du fichier récapitulatif !");
    jouerPartie();
    lire(avecEntier(recapBinaireDeLaPartie(20), 0, 18));
    refuse("Mauvaise version de fichier récapitulatif !");
}

TEST_F(RecapBinaire, unFichierCoupeOuAbimeEstRefuseSansRienChanger) {
    jouerPartie();
    const std::string v20 = recapBinaireDeLaPartie(20);
    // Every file is built from the game before any reading resets it.
    std::vector<std::pair<int, std::string>> fichiers;
    for (int version : {10, 15, 16, 17, 20})
        fichiers.emplace_back(version, recapBinaireDeLaPartie(version));
    for (const auto& [version, entier] : fichiers) {
        for (std::size_t n = 0; n < entier.size(); ++n) {
            SCOPED_TRACE(std::to_string(version) + " coupé à " + std::to_string(n));
            lire(entier.substr(0, n));
            refuse("Récapitulatif invalide : fichier tronqué");
        }
    }

    const std::pair<std::string, std::string> octets[] = {
        {avecEntier(v20, texteInutile, -1), "longueur de texte invalide"},
        {avecEntier(v20, texteInutile, 256), "longueur de texte invalide"},
        {avecEntier(v20, v20.size() - 11, 200), "fichier tronqué"},
        {avecEntier(v20, nbJoueursLu, 5), "nombre de joueurs hors limites"},
        {avecEntier(v20, nbJoueursLu, 0), "nombre de joueurs hors limites"},
        {avecEntier(v20, nbEntrees, -3), "nombre d'enregistrements hors limites"},
    };
    for (const auto& [fichierAbime, raison] : octets) {
        SCOPED_TRACE(raison);
        lire(fichierAbime);
        refuse("Récapitulatif invalide : " + raison);
    }

    const struct {
        const char* nom;
        int version;
        std::function<void()> abimer;
        std::string raison;
    } parties[] = {
        {"joueur 9", 16, [] { historique[1].J = 9; }, "numéro de joueur hors limites"},
        {"coordonnée 200", 20, [] { historique[0].X[1] = 200; }, "coordonnée hors du plateau"},
        {"coordonnée 200", 15, [] { historique[0].Y[2] = 200; }, "coordonnée hors du plateau"},
        {"case '#'", 17, [] { poser(2, 2, '#'); }, "case du plateau invalide"},
        {"réglette", 16, [] { partie.joueurs.reglettesTexte[1][0] = '*'; }, "réglette invalide"},
        {"jeu hors dossier", 20, [] { partie.nbJoueurs = 2; }, "nom de jeu de paramètres invalide"},
    };
    for (const auto& c : parties) {
        SCOPED_TRACE(c.nom);
        reinitialiserEtatPartie();
        jouerPartie();
        c.abimer();
        std::string recap = recapBinaireDeLaPartie(c.version);
        if (c.raison == "nom de jeu de paramètres invalide")
            recap = recap.substr(0, recap.size() - 11) + std::string("\x04\0\0\0../x", 8);
        lire(recap);
        refuse("Récapitulatif invalide : " + c.raison);
    }
}

TEST_F(RecapBinaire, uneLettreHorsDuPlateauDeLaPeauEstRefuseeUneFoisLesReglesChargees) {
    jouerPartie();
    poser(13, 13, 'Z');
    const std::string octets = recapBinaireDeLaPartie(20);
    partie.dimension = 11;
    lire(octets);
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Récapitulatif invalide : lettre hors du plateau"});
    EXPECT_EQ(historique.size(), 1u);
    EXPECT_EQ(dicoPartie.plateauH[8][8], 0);
}

TEST_F(RecapBinaire, leJeuDeParametresDuRecapitulatifEstChargeAvantLaReprise) {
    // The person passed last: the computer's turn comes next.
    jouerPartie();
    partie.joueurCourant = 1;
    copierChamp(entreeOuverte().valreglette, texteReglette(1), largeurReglette);
    historiquePasse("passe", typePasse, 2);
    std::string octets = recapBinaireDeLaPartie(20);
    octets = octets.substr(0, octets.size() - 11) + std::string("\x05\0\0\0autre", 9);
    ecrireOctets(dossier.chemin("autre.peau"), "[General]\r\n");
    RepertoireCourant ici(dossier.chemin());
    // Loading a skin resets the turn, as the skin loader does.
    fenetre.pendantChargerPeau = [](const std::string&) {
        partie.joueurCourant = 0;
        partie.partieEnCours = false;
        partie.nbJoueursSaisis = -1;
    };
    lire(octets);
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(fenetre.compter("chargerPeau:" + dossier.chemin("autre.peau") + ",garder"), 1);
    EXPECT_EQ(partie.nomParametres, "autre");
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_EQ(partie.joueurCourant, 0);
    EXPECT_EQ(partie.nbJoueursSaisis, 2);
}

// The set a record names is read, and a skin in its place examined, before the game in progress
// is asked to end: a record that does not fit the set's skin is refused with that game running,
// unasked; a set that cannot be read is told before the question, and the record, taken, keeps
// the rules in use.
TEST_F(RecapBinaire, leJeuDeParametresEstLuAvantLaQuestion) {
    jouerPartie();
    std::string octets = recapBinaireDeLaPartie(20);
    ecrireOctets(fichier("partie.mzr"),
                 octets.substr(0, octets.size() - 11) + std::string("\x05\0\0\0autre", 9));
    RepertoireCourant ici(dossier.chemin());
    const std::string question = "confirmer:Une partie est en cours";

    ecrireOctets(fichier("autre.peau"), "[General]\r\n");
    fenetre.examensPeau = {TaillesJeu{5, 15}}; // racks of 5 for the game's racks of 7
    fenetre.reponses = {true};
    const EtatDuJeu avant = etatDuJeu(dossier.chemin());
    lireRecapBinaire(fichier("partie.mzr"));
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Récapitulatif invalide : réglette invalide"});
    EXPECT_EQ(fenetre.compter("examinerPeau:" + fichier("autre.peau")), 1);
    EXPECT_EQ(fenetre.compter("confirmer:"), 0);
    EXPECT_EQ(fenetre.compter("chargerPeau"), 0);
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
    std::remove(fichier("autre.peau").c_str());

    for (const bool tube : {false, true}) {
        SCOPED_TRACE(tube ? "tube" : "absent");
        if (tube) {
            ASSERT_EQ(::mkfifo(fichier("autre.mzp").c_str(), 0600), 0);
        }
        ASSERT_TRUE(partie.partieEnCours);
        fenetre.appels.clear();
        fenetre.messages.clear();
        fenetre.reponses = {true};
        lireRecapBinaire(fichier("partie.mzr"));
        ASSERT_FALSE(fenetre.messages.empty());
        EXPECT_EQ(fenetre.messages[0], "Ouverture impossible du fichier des paramètres !");
        EXPECT_LT(fenetre.rang("afficherMessage:Ouverture impossible"), fenetre.rang(question));
        EXPECT_EQ(fenetre.compter("reinitialiserPartie"), 1);
        EXPECT_EQ(partie.nomParametres, avant.partie.nomParametres);
    }
}

TEST_F(RecapBinaire, leChoixDuFichierDonneLeLecteur) {
    chargerRecap(); // cancelled
    EXPECT_EQ(fenetre.appels, std::vector<std::string>{
                                  "choisirFichierAOuvrir:Sélectionner un fichier récapitulatif|"
                                  "Récapitulatif v2|*.mz2|Récapitulatif|*.mzr|mz2"});
    const std::pair<const char*, const char*> cas[] = {
        {"absent.Mz2", "Mauvais n° de version"},
        {"absent.mzr", "Ouverture impossible du fichier récapitulatif !"},
        {"absent", "Ouverture impossible du fichier récapitulatif !"},
    };
    for (auto [nom, message] : cas) {
        fenetre.messages.clear();
        fenetre.fichiers.push_back(fichier(nom));
        chargerRecap();
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{message}) << nom;
    }
    partie.duplicate = true;
    fenetre.appels.clear();
    chargerRecap();
    EXPECT_TRUE(fenetre.appels.empty());
}
