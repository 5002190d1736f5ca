#include "ecrivainbinaire.h"
#include "engine/dicopartie.h"
#include "engine/reglages.h"
#include "partiedetest.h"
#include "records/parametres.h"
#include "support/etatdujeu.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {
// The set read, then put in place when it can be used, as a game record takes it.
void lireEtAppliquer(const std::string& fichier, const std::string& nom) {
    if (const std::optional<ParametresLus> jeu = lireParametres(fichier, nom))
        appliquerParametres(*jeu);
}

class Parametres : public AvecPartie {
protected:
    void charger(const std::string& octets, const std::string& nom = "autre") {
        ecrireOctets(fichier(nom + ".mzp"), octets);
        fenetre.messages.clear();
        fenetre.appels.clear();
        lireEtAppliquer(nom + ".mzp", nom);
    }
    // None of the rules changed.
    void inchange(const Partie& avant) {
        EXPECT_EQ(std::memcmp(partie.multMot, avant.multMot, sizeof avant.multMot), 0);
        EXPECT_EQ(std::memcmp(partie.distribution, avant.distribution, sizeof avant.distribution),
                  0);
        EXPECT_EQ(partie.nomParametres, avant.nomParametres);
        EXPECT_EQ(partie.caseDepart.colonne, avant.caseDepart.colonne);
        EXPECT_EQ(partie.joker, avant.joker);
        EXPECT_EQ(partie.fichierRecords, avant.fichierRecords);
    }
};

std::string rechargement(const std::string& dico, const std::string& nom = "autre") {
    return "On a rechargé les paramètres de '" + nom +
           ".mzp', sauvez ce fichier au format .peau ! On utilise '" + dico + "' et '" + nom +
           ".bst'";
}

constexpr std::size_t distribution0 = 4 + 40 + 578;
constexpr std::size_t longueurNom = distribution0 + 56;
} // namespace

TEST_F(Parametres, unJeuAbimeEnPartieNeChangeRien) {
    jouerPartie();
    const std::string octets = jeuParametres(20, "autre", "petit.dat", true);
    ecrireOctets(fichier("autre.mzp"), octets.substr(0, octets.size() - 3));
    const EtatDuJeu avant = etatDuJeu(dossier.chemin());
    lireEtAppliquer("autre.mzp", "autre");
    EXPECT_EQ(fenetre.messages.size(), 1u);
    EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
}

TEST_F(Parametres, chaqueVersionDonneSesRegles) {
    const struct {
        int version;
        bool jokerAvant;
        bool jokerLu;
        bool jokerApres;
        std::string dico;
    } cas[] = {
        {10, true, false, false, "mozalikf.dat"}, {11, true, false, true, "petit.dat"},
        {11, false, true, false, "petit.dat"},    {20, false, true, true, "petit.dat"},
        {20, true, false, false, "petit.dat"},
    };
    const std::string dicoAvant = dicoPartie.nomDico;
    for (const auto& c : cas) {
        SCOPED_TRACE(c.version);
        partie.joker = c.jokerAvant;
        partie.nomParametres = "vokalfr";
        charger(jeuParametres(c.version, "autre", c.dico, c.jokerLu));
        ASSERT_GE(fenetre.messages.size(), 1u);
        EXPECT_EQ(fenetre.messages[0], rechargement(c.dico));
        EXPECT_EQ(partie.joker, c.jokerApres);
        EXPECT_EQ(partie.multMot[1][5], 2);
        EXPECT_EQ(partie.multLettre[1][5], 3);
        EXPECT_EQ(partie.multMot[2][5], 1);
        EXPECT_EQ(partie.distribution[3], 3);
        EXPECT_EQ(partie.distribution[5], 0);
        EXPECT_EQ(partie.valeurs[13], 3);
        EXPECT_EQ(partie.caseDepart.colonne, 7);
        EXPECT_EQ(partie.caseDepart.ligne, 7);
        EXPECT_EQ(partie.nomParametres, "autre");
        EXPECT_EQ(partie.fichierRecords, "autre.bst");
        EXPECT_EQ(partie.nbLettres, 7); // not part of a set
        // The set's word list is the one asked for ("petit.dat" does not exist here).
        EXPECT_EQ(fenetre.messages.size(), c.dico == dicoAvant ? 1u : 2u);
    }
}

TEST_F(Parametres, unJeuQuiEstUnTubeEstRefuseSansAttendre) {
    // A FIFO with no writer, as a game record's parameter set: opening it would wait for ever.
    ASSERT_EQ(::mkfifo(fichier("tube.mzp").c_str(), 0600), 0);
    const Partie avant = partie;
    lireEtAppliquer("tube.mzp", "tube");
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Ouverture impossible du fichier des paramètres !"});
    inchange(avant);
}

TEST_F(Parametres, lesFichiersSontCherchesAuBonEndroit) {
    DossierTemporaire ailleurs;
    RepertoireCourant ici(ailleurs.chemin());
    // A skin of the set's name in the current directory is loaded in its place.
    ecrireOctets(ailleurs.chemin("autre.peau"), "[General]\r\n");
    const Partie avant = partie;
    charger(jeuParametres(20, "autre", "petit.dat", true));
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(fenetre.appels,
              std::vector<std::string>{"chargerPeau:" + ailleurs.chemin("autre.peau") + ",garder"});
    EXPECT_EQ(partie.nomParametres, "autre");
    EXPECT_EQ(partie.joker, avant.joker);
    std::remove(ailleurs.chemin("autre.peau").c_str());

    // The current directory first when it is in use, then the save folder.
    utiliserRepCourant = true;
    ecrireOctets(ailleurs.chemin("ici.mzp"), jeuParametres(10, "ici", "", false));
    lireEtAppliquer("ici.mzp", "ici");
    EXPECT_EQ(partie.nomParametres, "ici");
    charger(jeuParametres(10, "autre", "", false));
    EXPECT_EQ(partie.nomParametres, "autre");
    utiliserRepCourant = false;
    lireEtAppliquer("ici.mzp", "ici");
    EXPECT_EQ(fenetre.messages.back(), "Ouverture impossible du fichier des paramètres !");
}

TEST_F(Parametres, unJeuAbimeEstRefuseSansRienChanger) {
    const Partie avant = partie;
    auto verifier = [&](const std::string& message) {
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{message});
        inchange(avant);
    };
    lireEtAppliquer("absent.mzp", "absent");
    EXPECT_EQ(fenetre.messages.back(), "Ouverture impossible du fichier des paramètres !");
    inchange(avant);

    std::string jeu = jeuParametres(20, "autre", "petit.dat", true);
    jeu[0] = 12;
    charger(jeu);
    verifier("Mauvaise version du fichier des paramètres !");

    for (int version : {10, 11, 20}) {
        const std::string entier = jeuParametres(version, "autre", "petit.dat", true);
        for (std::size_t n = 0; n < entier.size(); ++n) {
            SCOPED_TRACE(std::to_string(version) + " coupé à " + std::to_string(n));
            charger(entier.substr(0, n));
            verifier("Jeu de paramètres invalide : fichier tronqué");
        }
    }

    std::string sansZero = jeuParametres(10, "autre", "", false);
    sansZero[distribution0] = 3;
    std::string depart = jeuParametres(10, "autre", "", false);
    depart[longueurNom + 4 + 5] = 16; // start column 16
    std::string longueur = jeuParametres(10, "autre", "", false);
    longueur[longueurNom + 1] = 1; // 261 bytes
    const std::pair<std::string, std::string> abimes[] = {
        {sansZero, "distribution invalide"},
        {depart, "case de départ hors du plateau"},
        {jeuParametres(10, std::string(132, 'n'), "", false), "nom trop long"},
        {jeuParametres(11, "autre", std::string(20, 'd'), false), "nom trop long"},
        {longueur, "longueur de texte invalide"},
    };
    for (const auto& [octets, raison] : abimes) {
        SCOPED_TRACE(raison);
        charger(octets);
        verifier("Jeu de paramètres invalide : " + raison);
    }

    charger(jeuParametres(10, "autre", "", false), "../autre");
    verifier("Nom de jeu de paramètres refusé : ../autre");
}

TEST_F(Parametres, unNomAvecDesCaracteresDeControleEstNettoye) {
    charger(jeuParametres(10, "a\tb\x01", "", false));
    EXPECT_EQ(partie.nomParametres, "a b ");
    EXPECT_EQ(partie.fichierRecords, "a b .bst");
}
