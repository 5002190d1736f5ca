#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/ihm.h"
#include "engine/reglages.h"
#include "partiedetest.h"
#include "platform/fichierini.h"
#include "records/colonnesrecap.h"
#include "records/recapini.h"
#include "support/etatdujeu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>

namespace {
using Recap = AvecPartie;

const char* const scores = "Scores finaux (tiennent compte du réajustement)";

// The line with field k replaced.
std::string avecChamp(const std::string& ligne, int k, const std::string& valeur) {
    // Fields count from 1 and each is closed by a bar. With "1|22|5|", k = 2 and "9", one bar is
    // skipped, debut is 2 and the result is "1|9|5|". Field k must exist and have its closing bar:
    // otherwise the last find gives npos and substr throws.
    std::size_t debut = 0;
    for (int i = 1; i < k; ++i)
        debut = ligne.find('|', debut) + 1;
    return ligne.substr(0, debut) + valeur + ligne.substr(ligne.find('|', debut));
}

// The whole logged text has to match: "activerMinuterie" alone would not find
// "activerMinuterie:1".
bool contient(const std::vector<std::string>& appels, const std::string& appel) {
    return std::find(appels.begin(), appels.end(), appel) != appels.end();
}
} // namespace

TEST(ColonnesRecap, enTetesDesColonnesIndexees) {
    // The indexed columns come in two runs. Indices 0 to 7 fill columns 9 to 16 for letters and 25
    // to 40 for coordinates; indices 8 to 14 come after ValSens, in 42 to 55 for coordinates and
    // 56 to 62 for letters. So lettre(7) is column 16 but lettre(8) is column 56. Columns 63 and
    // 64 check that a number past the last heading gives an empty text.
    const std::pair<int, const char*> cas[] = {
        {1, "J"},          {3, "nb Places"},   {8, "Mot Vlx"}, {9, "lettre(0)"},
        {16, "lettre(7)"}, {20, "Best"},       {21, ""},       {25, "X(0)"},
        {40, "Y(7)"},      {41, "ValSens"},    {42, "X(8)"},   {55, "Y(14)"},
        {56, "lettre(8)"}, {62, "lettre(14)"}, {63, ""},       {64, ""}};
    for (auto [colonne, entete] : cas)
        EXPECT_EQ(enteteColonneRecap(colonne), entete) << colonne;
}

TEST_F(Recap, unAllerRetourRendLaPartieEtLesMemesOctets) {
    jouerPartie();
    // The reference state is taken before saving, so a change made by the save itself would show
    // up too.
    const EtatDuJeu avant = etatDuJeu("");
    const std::string octets = sauver("partie.mz2");
    EXPECT_TRUE(fenetre.messages.empty());
    // The file is in Windows-1252, where é is the single byte E9. The literal is cut after \xE9
    // because the next letter, a, is a hexadecimal digit and would be read as part of the escape.
    EXPECT_NE(octets.find("[Scores finaux (tiennent compte du r\xE9"
                          "ajustement)]\r\nJoueur 1=4,22\r\nNom Joueur 1=Ordi\r\n"),
              std::string::npos);
    // No cut is needed here: r and n are not hexadecimal digits, so each escape ends by itself.
    EXPECT_NE(octets.find("Nom Joueur 2=B\xE9r\xE9nice\r\n"), std::string::npos);
    // Only the three turns played are counted, although the history holds a fourth entry, the open
    // one.
    EXPECT_NE(octets.find("\r\nEn Cours=oui\r\nNb Joueurs=2\r\nTotal=22\r\nNb Enreg. Recap=3\r\n"),
              std::string::npos);
    // Seven empty squares, then the word from column 8 to 12. The lower-case s is the joker, which
    // the rack ACEEGT? shows as '?'.
    EXPECT_NE(octets.find("\r\n8=.......CAGEs...\r\n"), std::string::npos);
    const FichierIni f(fichier("partie.mz2"));
    // Field 3 says 5 tiles. Fields 9 to 13 hold them last letter first, s|E|G|A|C, and '-' fills
    // the unused places. The X values start at field 25 and the Y values at field 33, each with
    // index 0 ahead of the first tile, so the five tiles have X in fields 26 to 30 (8 to 12) and Y
    // in fields 34 to 38 (all 8).
    EXPECT_EQ(f.lireChaine("Recap", "1", ""),
              "1|22|5|0|1|CAGES|00:00:03|CAGES|s|E|G|A|C|-|-|-|ACEEGT?||" + texteReglette(0) +
                  "|| | | | |7|8|9|10|11|12|0|0|8|8|8|8|8|8|0|0|H8|0|0|0|0|0|0|0|0|0|0|0|0|0|0|"
                  "-|-|-|-|-|-|-| |");

    ouvrir(fichier("partie.mz2"));
    EXPECT_TRUE(fenetre.messages.empty());
    comparerParties(avant, etatDuJeu(""));
    // Three turns read from the record plus the open entry, whose player is still 0.
    EXPECT_EQ(partie.nbHistorique, 4);
    EXPECT_EQ(entreeOuverte().J, 0);
    EXPECT_TRUE(contient(fenetre.appels, "chargerPeau:/peaux/essai.peau,garder"));
    EXPECT_TRUE(contient(fenetre.appels, "afficherTexte2:partie.mz2"));

    // The move log shows the turns with their stored durations.
    ASSERT_EQ(grilleLST.nbLignes(), 4);
    // Row 0 is not a turn, so three turns make four rows and turn 1 is in row 1.
    EXPECT_EQ(grilleLST.lignes[1],
              (LigneLST{"1", "1", "22", "CAGES", "5", "H8", "ACEEGT?", "00:00:03", "CAGES", ""}));
    EXPECT_EQ(grilleLST.lignes[2][3], "échange 'AEI'");
    EXPECT_EQ(grilleLST.lignes[2][7], "00:01:10");
    EXPECT_EQ(grilleLST.lignes[2][9], "14 pts avec 'MINER' en (9H)");
    EXPECT_EQ(grilleLST.lignes[3][3], "passe son tour");

    // The person whose turn it was plays on.
    EXPECT_EQ(partie.joueurCourant, 1);
    EXPECT_EQ(partie.joueurPrecedent, -1);
    EXPECT_TRUE(partie.partieEnCours);
    EXPECT_FALSE(partie.affLetOrdi);
    EXPECT_EQ(partie.nbJoueursSaisis, 2);
    EXPECT_TRUE(contient(fenetre.appels, "activerMinuterie:1"));
    EXPECT_TRUE(contient(fenetre.appels, "activerSauverRecap:1"));

    // Saving the reopened game must give the same bytes under another name: nothing was lost on
    // reading, and the record does not contain its own file name.
    EXPECT_EQ(sauver("encore.mz2"), octets);
}

TEST_F(Recap, uneVersion21SeLitCommeUne27EtLesAutresSontRefusees) {
    jouerPartie();
    sauver("partie.mz2");
    ouvrir(fichier("partie.mz2"));
    // The expected state comes from opening the version 27 file, so both sides of the comparison
    // have gone through the reader.
    const EtatDuJeu attendu = etatDuJeu("");

    const struct {
        const char* version;
        bool lue;
    } cas[] = {{"21", true}, {"26", false}, {"", false}, {"0", false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.version);
        // Every case starts from a fresh copy of the good file, so the version is the only
        // difference.
        ecrireOctets(fichier("v.mz2"), lireOctets(fichier("partie.mz2")));
        FichierIni(fichier("v.mz2")).ecrireChaine("General", "Version", c.version);
        reinitialiserEtatPartie();
        // Taken after the reset and before the open: a refused version must leave exactly this
        // state.
        const EtatDuJeu vide = etatDuJeu("");
        ouvrir(fichier("v.mz2"));
        if (c.lue) {
            EXPECT_TRUE(fenetre.messages.empty());
            comparerParties(attendu, etatDuJeu(""));
        } else {
            EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Mauvais n° de version"});
            comparerParties(vide, etatDuJeu(""));
            EXPECT_FALSE(contient(fenetre.appels, "afficherTexte2:v.mz2"));
        }
    }
}

TEST_F(Recap, unRecapitulatifMalFormeEstRefuseSansRienChanger) {
    jouerPartie();
    sauver("partie.mz2");
    const std::string ligne1 = FichierIni(fichier("partie.mz2")).lireChaine("Recap", "1", "");
    using Edition = std::function<void(FichierIni&)>;
    // The returned function captures by copy, because it runs later, in the loop, when the
    // parameters of this call are gone.
    auto cle = [](const char* section, const char* nom, std::string valeur) -> Edition {
        return [=](FichierIni& f) { f.ecrireChaine(section, nom, valeur); };
    };
    // Edits one field of the valid first turn, so the rest of the line stays correct and cannot be
    // the cause of the refusal.
    auto ligne = [&](int k, std::string valeur) -> Edition {
        return cle("Recap", "1", avecChamp(ligne1, k, valeur));
    };
    // Each edition breaks one thing, and raison is the end of the message expected for it. Field
    // 26 is X(1), the first tile's column: both 0 and 200 are off the board. "Nb Enreg. Recap" set
    // to 4 announces one turn more than the three lines present, so the missing line counts as
    // incomplete.
    const struct {
        const char* nom;
        Edition edition;
        std::string raison;
    } cas[] = {
        {"0 joueur", cle("Partie", "Nb Joueurs", "0"), "nombre de joueurs hors limites"},
        {"5 joueurs", cle("Partie", "Nb Joueurs", "5"), "nombre de joueurs hors limites"},
        {"-1 joueur", cle("Partie", "Nb Joueurs", "-1"), "nombre de joueurs hors limites"},
        {"joueur 9", ligne(1, "9"), "numéro de joueur hors limites"},
        {"99 lettres", ligne(3, "99"), "nombre de lettres posées hors limites"},
        {"coordonnée 200", ligne(26, "200"), "coordonnée hors du plateau"},
        {"tuile hors du plateau", ligne(26, "0"), "coordonnée hors du plateau"},
        {"lettre posée '#'", ligne(9, "#"), "lettre posée invalide"},
        {"réglette de 40", cle(scores, "Lettres Joueur 1", std::string(40, 'E')),
         "réglette invalide"},
        {"réglette '*'", cle(scores, "Lettres Joueur 2", "AB*"), "réglette invalide"},
        {"rack avant '-'", ligne(17, "-------"), "réglette invalide"},
        {"ligne de 10 champs", cle("Recap", "2", "1|2|3|4|5|6|7|8|9|10|"),
         "ligne d'historique incomplète"},
        {"ligne absente", cle("Partie", "Nb Enreg. Recap", "4"), "ligne d'historique incomplète"},
        {"champ de 400", ligne(6, std::string(400, 'A')), "champ trop long"},
        {"case '?'", cle("Plateau", "3", "?.............."), "case du plateau invalide"},
        {"ligne courte", cle("Plateau", "3", "......"), "ligne du plateau incomplète"},
        {"enregistrements", cle("Partie", "Nb Enreg. Recap", "-2"),
         "nombre d'enregistrements hors limites"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrireOctets(fichier("abime.mz2"), lireOctets(fichier("partie.mz2")));
        {
            // The inner block ends the life of f before the record is opened.
            FichierIni f(fichier("abime.mz2"));
            c.edition(f);
        }
        reinitialiserEtatPartie();
        const EtatDuJeu vide = etatDuJeu("");
        ouvrir(fichier("abime.mz2"));
        EXPECT_EQ(fenetre.messages,
                  std::vector<std::string>{"Récapitulatif invalide : " + c.raison});
        comparerParties(vide, etatDuJeu(""));
        // A record of three turns that had been accepted would give 4 rows.
        EXPECT_EQ(grilleLST.nbLignes(), 2);
        // These faults are all found before the skin is loaded, unlike a rack too long for the
        // skin, which can only be seen afterwards.
        EXPECT_EQ(fenetre.compter("chargerPeau"), 0);
    }
}

TEST_F(Recap, laPeauDuRecapitulatifDonneLeSacEtLesRegles) {
    jouerPartie();
    const EtatDuJeu avant = etatDuJeu("");
    sauver("partie.mz2");
    // The record's skin holds 9 of every letter: the replay starts from that bag.
    fenetre.pendantChargerPeau = [](const std::string&) {
        std::fill(std::begin(partie.distribution), std::end(partie.distribution), 9);
    };
    ouvrir(fichier("partie.mz2"));
    EXPECT_TRUE(fenetre.messages.empty());
    // The tiles played are the same in both games, so the bags differ by the distributions alone:
    // 9 - 4 = 5 for a letter and 9 - 2 = 7 for the joker.
    for (int i = 1; i < nbIndices; ++i)
        EXPECT_EQ(partie.sac[i], avant.partie.sac[i] + (i == indiceJoker ? 7 : 5)) << i;
    EXPECT_EQ(partie.nomParametres, "/peaux/essai");

    // A skin of racks of 5 cannot hold the game's racks of 7: refused once it is loaded.
    fenetre.pendantChargerPeau = [](const std::string&) { partie.nbLettres = 5; };
    // The reset clears the game opened above; the refusal must come back to this state even though
    // the skin has already been applied.
    reinitialiserEtatPartie();
    const EtatDuJeu vide = etatDuJeu("");
    ouvrir(fichier("partie.mz2"));
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Récapitulatif invalide : réglette invalide"});
    comparerParties(vide, etatDuJeu(""));
}

// All that can refuse a record is known before the game in progress is asked to end: a record
// refused leaves that game running, unasked; one taken asks, and only on Yes loads its skin and
// takes the game's place.
TEST_F(Recap, unRecapitulatifRefuseLaisseLaPartieEnCoursSansQuestion) {
    jouerPartie();
    const EtatDuJeu sauve = etatDuJeu("");
    sauver("partie.mz2");
    const std::string question = "confirmer:Une partie est en cours,\nVoulez-vous vraiment "
                                 "l'interrompre ? ";
    const struct {
        const char* nom;
        std::optional<TaillesJeu> examen; // what the window finds of the record's skin
        std::string raison;
    } refus[] = {
        {"peau absente, tube ou illisible", std::nullopt, "peau du récapitulatif inutilisable"},
        {"réglettes de 5", TaillesJeu{5, 15}, "réglette invalide"},
        {"plateau de 7", TaillesJeu{7, 7}, "lettre hors du plateau"},
    };
    for (const auto& c : refus) {
        SCOPED_TRACE(c.nom);
        const EtatDuJeu avant = etatDuJeu(dossier.chemin());
        fenetre.appels.clear();
        fenetre.messages.clear();
        fenetre.examensPeau = {c.examen};
        fenetre.reponses = {true};
        lireRecapIni(fichier("partie.mz2"));
        EXPECT_EQ(fenetre.messages,
                  std::vector<std::string>{"Récapitulatif invalide : " + c.raison});
        EXPECT_EQ(fenetre.compter("examinerPeau:/peaux/essai.peau"), 1);
        EXPECT_EQ(fenetre.compter("confirmer:"), 0);
        EXPECT_EQ(fenetre.compter("chargerPeau"), 0);
        EXPECT_TRUE(partie.partieEnCours);
        EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
    }

    // A record taken: its skin examined, the question, declined: the game goes on as it was.
    fenetre.appels.clear();
    fenetre.examensPeau.clear();
    fenetre.reponses = {false};
    const EtatDuJeu avant = etatDuJeu(dossier.chemin());
    lireRecapIni(fichier("partie.mz2"));
    EXPECT_LT(fenetre.rang("examinerPeau:"), fenetre.rang(question));
    EXPECT_EQ(fenetre.compter("chargerPeau"), 0);
    EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");

    // Yes: the game ends, then the record's skin loads and the record is played.
    fenetre.appels.clear();
    fenetre.reponses = {true};
    lireRecapIni(fichier("partie.mz2"));
    EXPECT_LT(fenetre.rang("examinerPeau:"), fenetre.rang(question));
    EXPECT_LT(fenetre.rang(question), fenetre.rang("chargerPeau:/peaux/essai.peau,garder"));
    EXPECT_LT(fenetre.rang("chargerPeau:"), fenetre.rang("reinitialiserPartie"));
    comparerParties(sauve, etatDuJeu(""));
    EXPECT_TRUE(partie.partieEnCours);
}

TEST_F(Recap, unCoupDeQuinzeLettresGardeToutesSesCoordonnees) {
    partie.nbLettres = 15;
    jouerPartie();
    // A copy of the first turn goes in front and is then overwritten, so the fields not set below
    // keep usable values.
    historique.insert(historique.begin(), historique.front());
    // The reference is taken after the insertion, which may move the entries.
    c_historique& e = historique.front();
    e.nbPlaces = 15;
    for (int k = 1; k <= 15; ++k) {
        // Coordinates run from 1 to 15 in playing order, letters from 14 down to 0: k = 1 sets
        // X[1] and lettre[14] to 1 and 'A', k = 15 sets X[15] and lettre[0] to 15 and 'O'. Each
        // tile also goes on the board, which has to agree with the history.
        e.X[k] = static_cast<int16_t>(k);
        e.Y[k] = 1;
        e.lettre[15 - k] = static_cast<char>('A' + k - 1);
        poser(1, k, static_cast<char>('A' + k - 1));
    }
    // The counter has to follow the entry inserted by hand.
    partie.nbHistorique++;
    const EtatDuJeu avant = etatDuJeu("");
    sauver("quinze.mz2");
    ouvrir(fichier("quinze.mz2"));
    EXPECT_TRUE(fenetre.messages.empty());
    comparerEntrees(avant.historique[0], historique[0]);
    // Index 15 lies beyond X(14) and Y(14), the last ones in the column headings.
    EXPECT_EQ(historique[0].X[15], 15);
    EXPECT_EQ(historique[0].Y[15], 1);
}

TEST_F(Recap, uneBarreDansUnChampSEcritEnBlancEtLeRecapitulatifSeRelit) {
    jouerPartie();
    // The bar separates the fields of a history line: written as it is, it would shift each later
    // field by one place.
    copierChamp(historique[1].Duree, "00|01", largeurDuree);
    copierChamp(historique[1].MotVlx, "a|b", largeurMotVlx);
    sauver("barre.mz2");
    ouvrir(fichier("barre.mz2"));
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(texteChamp(historique[1].Duree), "00 01");
    EXPECT_EQ(texteChamp(historique[1].MotVlx), "a b");
}

TEST_F(Recap, unRecapitulatifAbimeLaissePartieRemiseAZeroEtFichiers) {
    jouerPartie();
    const std::string octets = sauver("partie.mz2");
    ecrireOctets(fichier("abime.mz2"), octets.substr(0, octets.size() / 2));
    reinitialiserEtatPartie(); // the open command's reset
    partie.partieEnCours = false;
    // Taken once the damaged file is on disk and the reset is done, so that only lireRecapIni can
    // cause a difference.
    const EtatDuJeu remisAZero = etatDuJeu(dossier.chemin());
    lireRecapIni(fichier("abime.mz2"));
    // Only the number of messages is checked, not which fault is reported first.
    EXPECT_EQ(fenetre.messages.size(), 1u);
    EXPECT_EQ(differences(remisAZero, etatDuJeu(dossier.chemin())), "");
}

TEST_F(Recap, unFichierSpecialEstDitPourCeQuIlEstSansAttendre) {
    // A FIFO with no writer would be waited on for ever.
    const std::string tube = fichier("tube.mz2");
    ASSERT_EQ(::mkfifo(tube.c_str(), 0600), 0);
    reinitialiserEtatPartie();
    partie.partieEnCours = false;
    const EtatDuJeu remisAZero = etatDuJeu(dossier.chemin());
    for (const std::string& chemin : {tube, std::string("/dev/zero")}) {
        fenetre.messages.clear();
        lireRecapIni(chemin);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Le fichier '" + chemin +
                                                             "' n'est pas un fichier ordinaire"});
        EXPECT_EQ(differences(remisAZero, etatDuJeu(dossier.chemin())), "");
    }
}

TEST_F(Recap, ceQuUnEnregistrementNePeutRedonnerNEstPasGarde) {
    jouerPartie();
    const std::string octets = sauver("partie.mz2");
    // Both records are accepted, but a value that a new save would not give back must be dropped
    // on reading. The length 7 is given for the second text because a string built from the
    // pointer alone would stop at the zero byte, after "X".
    const struct {
        const char* nom;
        int ligne, champ;
        std::string valeur;
    } cas[] = {
        {"une lettre au-delà des tuiles posées", 2, 9, "Ó"}, // the exchange lays no tile
        {"un zéro dans une réglette", 1, 19, std::string("X\0QTUXZ", 7)},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ecrireOctets(fichier("abime.mz2"), octets);
        // The INI writer turns a zero byte into a blank: it goes into the file's bytes.
        std::string ecrite = c.valeur;
        // '~' holds the place of the zero byte and has the same length, so the later replacement
        // moves nothing else in the file.
        std::replace(ecrite.begin(), ecrite.end(), '\0', '~');
        {
            FichierIni f(fichier("abime.mz2"));
            const std::string cle = std::to_string(c.ligne);
            f.ecrireChaine("Recap", cle,
                           avecChamp(f.lireChaine("Recap", cle, ""), c.champ, ecrite));
        }
        if (ecrite != c.valeur) {
            std::string abime = lireOctets(fichier("abime.mz2"));
            abime.replace(abime.find(ecrite), ecrite.size(), c.valeur);
            ecrireOctets(fichier("abime.mz2"), abime);
        }
        ouvrir(fichier("abime.mz2"));
        EXPECT_TRUE(fenetre.messages.empty());
        // The state after the first reading has to survive a save and a second reading unchanged.
        const EtatDuJeu lu = etatDuJeu("");
        sauver("copie.mz2");
        ouvrir(fichier("copie.mz2"));
        EXPECT_EQ(differences(lu, etatDuJeu("")), "");
    }
}

TEST_F(Recap, uneLigneSansJoueurNeDonneNiTourNiLigne) {
    jouerPartie();
    sauver("partie.mz2");
    {
        FichierIni f(fichier("partie.mz2"));
        f.ecrireChaine("Recap", "2", avecChamp(f.lireChaine("Recap", "2", ""), 1, "0"));
        f.ecrireChaine("Partie", "En Cours", "non");
    }
    ouvrir(fichier("partie.mz2"));
    EXPECT_TRUE(fenetre.messages.empty());
    // Two turns are left, plus the open entry.
    ASSERT_EQ(historique.size(), 3u);
    EXPECT_EQ(partie.nbHistorique, 3);
    // The third line, the pass, moves up to index 1 in place of the exchange that was skipped.
    EXPECT_EQ(historique[1].Type, typePasse);
    EXPECT_EQ(grilleLST.nbLignes(), 3);
    // A finished game: nothing runs, the computer's letters are shown.
    EXPECT_FALSE(partie.partieEnCours);
    EXPECT_TRUE(partie.affLetOrdi);
    EXPECT_EQ(fenetre.compter("activerMinuterie"), 0);
}

TEST_F(Recap, leDialogueDEnregistrementChoisitLeFormat) {
    jouerPartie();
    ecrireRecap(); // cancelled
    EXPECT_EQ(fenetre.appels,
              std::vector<std::string>{"choisirFichierAEnregistrer:Enregistrer un récapitulatif "
                                       "de la partie|Récapitulatif v2|*.mz2|Visionneuse "
                                       "tesselot|*.vlx|mz2|" +
                                       dossier.chemin()});
    // A cancelled dialog leaves no file behind.
    EXPECT_TRUE(nomsDuDossier(dossier.chemin()).empty());

    sauver("sans extension");
    EXPECT_NE(lireOctets(fichier("sans extension.mz2")).find("Version=27"), std::string::npos);
    // The extension selects the format whatever its case, and the name keeps the case typed.
    sauver("export.VlX");
    // rfind from position 0 can only match at the start, so this means "begins with".
    EXPECT_EQ(lireOctets(fichier("export.VlX")).rfind("version = 1;\r\n", 0), 0u);

    // Too few turns for every player, or duplicate mode: no dialog.
    fenetre.appels.clear();
    partie.nbJoueurs = 3;
    ecrireRecap();
    EXPECT_EQ(fenetre.appels,
              std::vector<std::string>{
                  "afficherMessage:Il faut avoir effectué au moins un tour complet"});
    // Back to 2 players, so that duplicate mode alone explains the silence: not even a message
    // appears.
    partie.nbJoueurs = 2;
    partie.duplicate = true;
    fenetre.appels.clear();
    ecrireRecap();
    EXPECT_TRUE(fenetre.appels.empty());
}

TEST_F(Recap, unEnregistrementRateLaisseLAncienFichierEtLeDit) {
    jouerPartie();
    ecrireOctets(fichier("partie.mz2"), std::string(100, ';') + "\r\n");
    const std::string ancien = lireOctets(fichier("partie.mz2"));
    {
        // The old file is 102 bytes and fits under the limit of 200, but the new record does not,
        // so the write fails part way.
        LimiteTailleFichiers limite(200);
        sauver("partie.mz2");
    }
    EXPECT_EQ(lireOctets(fichier("partie.mz2")), ancien);
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Impossible d'écrire dans " + fichier("partie.mz2")});

    fenetre.messages.clear();
    // The folder does not exist. The .vlx export reports its failure with its own message.
    sauver("absent/partie.vlx");
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Création du fichier récap. impossible"});
}
