#include "engine/dates.h"
#include "engine/reglages.h"
#include "platform/chemins.h"
#include "platform/cp1252.h"
#include "platform/ecriture.h"
#include "records/fixturerecords.h"
#include "records/records.h"
#include "support/etatdujeu.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The part of a row that the kinds of table have in common, so that one test can compare them all.
struct Rangee {
    int16_t score;
    std::string texte;
    bool operator==(const Rangee&) const = default;
};

// Lets a failed comparison print the row as readable text.
std::ostream& operator<<(std::ostream& os, const Rangee& r) {
    return os << r.score << " " << r.texte;
}

// One kind of table, filled through the calls of the game.
struct Sorte {
    const char* nom;
    std::function<void(int16_t)> noter; // a move or a game of that score by "Zoé"
    std::function<Rangee(int)> rangee;  // row 1 to 20
    std::string attente;                // the placeholders' text
    std::string nouvelle;               // the text of the row noted
};

// The three overloads bring the different record types to one form; for a best game, the total
// takes the place of the score.
Rangee vue(const RecordCoup& r) {
    return {r.score, std::string(texteChamp(r.joueur))};
}
Rangee vue(const RecordScore& r) {
    return {r.score, std::string(texteChamp(r.texte))};
}
Rangee vue(const RecordPartie& r) {
    return {r.total, std::string(texteChamp(r.joueurs))};
}

std::vector<Sorte> sortes() {
    const auto coup = [](int16_t niveau) {
        // The level is captured by copy because the returned function outlives this call. It
        // decides whether the move goes to the persons' or the computer's table.
        return [niveau](int16_t score) {
            placerJoueur(0, "Zoé", niveau, 0);
            partie.tablesRecords.noterRecordCoup(score, "MOT");
        };
    };
    // A one-player game; a game still in progress adds no best game, test mode neither.
    const auto partieSeule = [](int16_t niveau, bool enCours) {
        return [=](int16_t score) {
            partie.setNbJoueurs(1);
            partie.setPartieEnCours(enCours);
            // A game without a person is marked as such, which sends the score to the computer's
            // table and keeps it out of the best games.
            partie.setSansHumain(niveau != niveauHumain);
            // The other seats are emptied first, so that players left by an earlier case do not
            // count.
            for (int e = 1; e < maxJoueurs; ++e)
                placerJoueur(e, "", niveauHumain, 0);
            placerJoueur(0, "Zoé", niveau, score);
            partie.tablesRecords.noterRecordsPartie();
        };
    };
    // The readers below refer to the game's own tables, not to a copy, so they see rows noted
    // after this call. Index 0 of the score tables is the one-player table.
    const auto& t = partie.tablesRecords;
    return {
        {"coupsHumains", coup(niveauHumain), [&t](int i) { return vue(t.coupsHumains[i - 1]); },
         "Initialisation", "Zoé"},
        {"coupsOrdinateur", coup(niveauBon), [&t](int i) { return vue(t.coupsOrdinateur[i - 1]); },
         "Ordi0", "Zoé"},
        {"scoresHumains", partieSeule(niveauHumain, true),
         [&t](int i) { return vue(t.scoresHumains[0][i - 1]); }, "Initialisation", "Zoé"},
        {"scoresOrdinateur", partieSeule(niveauExcellent, false),
         [&t](int i) { return vue(t.scoresOrdinateur[0][i - 1]); }, "Ordi0", "Zoé"},
        {"meilleuresParties", partieSeule(niveauHumain, false),
         [&t](int i) { return vue(t.meilleuresParties[i - 1]); }, "----", "Zoé ("},
    };
}

} // namespace

class Tables : public AvecRecords {};

// A new row goes below those of equal score. A score of 1 ties with row 20 and so falls off the
// table; 16 ties with row 5 and takes row 6, which pushes the old row 19, scoring 2, into row 20;
// 500 takes row 1.
TEST_F(Tables, insertionSousLesEgauxEtPerteDuVingtieme) {
    // Placeholders score 20 down to 1: row 20 scores 1, row 5 scores 16.
    const struct {
        int16_t score;
        // rangees and scores run in parallel: scores[n] is the score expected in row
        // rangees[n].first.
        std::vector<std::pair<int, bool>> rangees; // row, holds the new row
        std::vector<int16_t> scores;               // scores of those rows
    } cas[] = {
        {1, {{19, false}, {20, false}}, {2, 1}},
        {16, {{5, false}, {6, true}, {7, false}, {20, false}}, {16, 16, 15, 2}},
        {500, {{1, true}, {2, false}, {20, false}}, {500, 20, 2}},
    };
    setFichierRecords(partie, "pb.bst");
    for (const Sorte& sorte : sortes()) {
        for (const auto& k : cas) {
            // Filling the tables again makes each case independent of the rows noted before it.
            tables().remplirParDefaut("d");
            sorte.noter(k.score);
            for (size_t n = 0; n < k.rangees.size(); ++n) {
                const auto [i, nouvelle] = k.rangees[n];
                EXPECT_EQ(sorte.rangee(i),
                          (Rangee{k.scores[n], nouvelle ? sorte.nouvelle : sorte.attente}))
                    << sorte.nom << ", score " << k.score << ", row " << i;
            }
        }
    }
}

TEST_F(Tables, finDePartieADeuxPersonnesEtDeuxOrdinateurs) {
    initRecords("pb.bst");
    partie.setNbJoueurs(4);
    placerJoueur(0, "Jean", niveauHumain, 120);
    placerJoueur(1, "Paul", niveauHumain, 250);
    placerJoueur(2, "Ordi Bon", niveauBon, 300);
    placerJoueur(3, "Ordi Excellent", niveauExcellent, 90);
    tables().noterRecordsPartie();

    const auto& t = tables();
    const auto texte = [](const RecordScore& r) { return std::string(texteChamp(r.texte)); };
    // Each text is cut at 30 characters.
    EXPECT_EQ(texte(t.scoresHumains[3][0]), "Paul, (Jean,120), (4,300), (6,");
    EXPECT_EQ(t.scoresHumains[3][0].score, 250);
    EXPECT_EQ(texte(t.scoresHumains[3][1]), "Jean, (Paul,250), (4,300), (6,");
    EXPECT_EQ(t.scoresHumains[3][1].score, 120);
    // Only the two persons enter this table, so row 3 is still a placeholder.
    EXPECT_EQ(texte(t.scoresHumains[3][2]), "Initialisation");
    EXPECT_EQ(texte(t.scoresOrdinateur[3][0]), "Ordi Bon");
    EXPECT_EQ(texte(t.scoresOrdinateur[3][1]), "Ordi Excellent");
    EXPECT_EQ(t.scoresOrdinateur[3][1].score, 90);
    // The total adds all four players: 120 + 250 + 300 + 90 = 760.
    EXPECT_EQ(t.meilleuresParties[0].total, 760);
    EXPECT_EQ(texteChamp(t.meilleuresParties[0].joueurs), "Jean ");
    EXPECT_EQ(texteChamp(t.meilleuresParties[0].date), dateHeureTexte());
    EXPECT_EQ(t.meilleuresParties[1].total, 20);
    // The table for another number of players is left alone.
    EXPECT_EQ(texte(t.scoresHumains[0][0]), "Initialisation");

    // Every insertion reached the file.
    const auto lignes = lignesDe(lireOctets(fichier()));
    ASSERT_EQ(lignes.size(), 700u);
    // A score table takes 20 rows of 3 lines, so the four-player table starts 3 x 60 = 180 lines
    // in. Row 2 follows 3 lines later, at 183.
    EXPECT_EQ(lignes[180], "Paul, (Jean,120), (4,300), (6,"); // 4 players, row 1
    EXPECT_EQ(lignes[181], "250");
    EXPECT_EQ(lignes[183], "Jean, (Paul,250), (4,300), (6,");
    // The computer's half starts after 320 lines: four score tables of 60 and one move table of
    // 80.
    EXPECT_EQ(lignes[320 + 180], "Ordi Bon");
    EXPECT_EQ(lignes[640], "760");
    EXPECT_EQ(lignes[641], "Jean ");

    // A three-player game gives the shorter text whole.
    partie.setNbJoueurs(3);
    // Paul keeps his seat and his 250 from the game above. The text is 25 characters long, below
    // the limit of 30.
    placerJoueur(0, "Jean", niveauHumain, 900);
    placerJoueur(2, "Ordi Bon", niveauBon, 300);
    placerJoueur(3, "", niveauHumain, 0);
    tables().noterRecordsPartie();
    EXPECT_EQ(texte(t.scoresHumains[2][0]), "Jean, (Paul,250), (4,300)");
}

TEST_F(Tables, rienEnDuplicateNiEnResolution) {
    initRecords("pb.bst");
    const TablesRecords avant = tables();
    partie.setNbJoueurs(1);
    placerJoueur(0, "Zoé", niveauHumain, 500);
    // One pass for each mode, with the other one off, so that each is shown to be enough by
    // itself. A score of 500 would beat every placeholder.
    for (const bool duplicate : {true, false}) {
        partie.setDuplicate(duplicate);
        partie.setModeResolution(!duplicate);
        tables().noterRecordCoup(500, "MOT");
        tables().noterRecordsPartie();
        EXPECT_EQ(tables().coupsHumains[0].score, avant.coupsHumains[0].score);
        EXPECT_EQ(tables().scoresHumains[0][0].score, avant.scoresHumains[0][0].score);
        EXPECT_EQ(tables().meilleuresParties[0].total, avant.meilleuresParties[0].total);
    }
    // Nothing was noted, so no file was created either.
    EXPECT_FALSE(fs::exists(fichier()));
}

TEST_F(Tables, disposition) {
    initRecords("pb.bst");
    auto& t = tables();
    const auto date = dateHeureTexte();
    // The rows changed are the first or last of their table, and their scores differ, so a table
    // written in the wrong place would be seen.
    t.scoresHumains[1][0].score = 301;
    t.coupsHumains[0].score = 241;
    copierChamp(t.coupsHumains[0].coup, "MOT", largeurCoup);
    t.scoresOrdinateur[0][0].score = 302;
    t.coupsOrdinateur[0].score = 561;
    t.meilleuresParties[19].total = -7;
    t.sauverRecords();
    const std::string octets = lireOctets(fichier());
    const auto lignes = lignesDe(octets);
    // Each half has 4 x 20 x 3 = 240 lines of scores and 20 x 4 = 80 lines of moves. Two halves
    // make 640, and the 20 best games of 3 lines bring the file to 700.
    ASSERT_EQ(lignes.size(), 700u);
    EXPECT_EQ(std::count(octets.begin(), octets.end(), '\n'), 700);
    EXPECT_EQ(std::count(octets.begin(), octets.end(), '\r'), 700);
    const std::pair<int, std::string> attendues[] = {
        {1, "Initialisation"}, {2, "20"},    {3, date},      {62, "301"},  {241, "Initialisation"},
        {242, "241"},          {243, date},  {244, "MOT"},   {246, "19"},  {248, "----"},
        {321, "Ordi0"},        {322, "302"}, {561, "Ordi0"}, {562, "561"}, {641, "20"},
        {642, "----"},         {643, date},  {698, "-7"},    {700, date},
    };
    for (const auto& [n, texte] : attendues)
        EXPECT_EQ(lignes[n - 1], texte) << "line " << n;
}

TEST_F(Tables, allerRetourOctetPourOctet) {
    initRecords("pb.bst");
    auto& t = tables();
    // Values that are easily damaged on the way: accents, a comma, leading blanks, empty fields
    // and the lowest 16-bit score.
    copierChamp(t.scoresHumains[0][0].texte, "Élève, (Zoé,12)", largeurTexte);
    copierChamp(t.scoresOrdinateur[2][3].texte, "  deux blancs", largeurTexte);
    copierChamp(t.coupsHumains[1].coup, "", largeurCoup);
    copierChamp(t.coupsOrdinateur[4].joueur, "", largeurTexte);
    t.scoresHumains[3][19].score = -32768;
    t.sauverRecords();
    const std::string octets = lireOctets(fichier());
    ASSERT_NE(octets.find("\xC9l\xE8ve, (Zo\xE9,12)\r\n"), std::string::npos); // Windows-1252

    // The same file with LF line ends, read and written again, gives the same bytes.
    std::string enLf;
    for (const char c : octets)
        if (c != '\r')
            enLf += c;
    // Both contents are compared with the CRLF bytes: the reader accepts either line end, the
    // writer gives CRLF.
    for (const std::string& contenu : {octets, enLf}) {
        ecrireOctets(fichier("copie.bst"), contenu);
        initRecords("copie.bst");
        EXPECT_EQ(texteChamp(t.scoresHumains[0][0].texte), "Élève, (Zoé,12)");
        EXPECT_EQ(texteChamp(t.scoresOrdinateur[2][3].texte), "  deux blancs");
        EXPECT_EQ(t.scoresHumains[3][19].score, -32768);
        t.sauverRecords();
        EXPECT_EQ(lireOctets(fichier("copie.bst")), octets);
        // Going back to the other name makes the next pass read copie.bst again; the same name
        // twice would be skipped.
        initRecords("pb.bst");
    }
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(Tables, nomDeTrenteCaracteresSansTerminateur) {
    // 30 characters fill the player's name and the row's field; 45 fill a move's text.
    const std::string nom = "Jean-Baptiste de La Fontaine X";
    // This name is plain ASCII, so its bytes are its characters. The move below has accents that
    // take two bytes each in UTF-8, hence nbCaracteres.
    ASSERT_EQ(nom.size(), 30u);
    const std::string coup = "ÉTÉ, ÉTÉS, BÂTÉ, BÂTÉS, ÉTÉ, ÉTÉS, BÂTÉ, ÉTÉS";
    ASSERT_EQ(nbCaracteres(coup), 45u);
    initRecords("pb.bst");
    placerJoueur(0, nom, niveauHumain, 0);
    // The extra words have to be cut off at 45 characters, not at 45 bytes.
    tables().noterRecordCoup(99, coup + " et la suite");
    EXPECT_EQ(texteChamp(tables().coupsHumains[0].joueur), nom);
    EXPECT_EQ(texteChamp(tables().coupsHumains[0].coup), coup);

    auto lignes = lignesDe(lireOctets(fichier()));
    // Index 240 is the first line of the persons' moves, and the move itself comes 3 lines later.
    EXPECT_EQ(lignes[240], nom);
    EXPECT_EQ(lignes[243], utf8VersCp1252(coup));

    // Read back; a longer line written by another tool is cut at the field's width.
    lignes[0] = utf8VersCp1252("Une ligne bien plus longue que ses trente caractères");
    std::string contenu;
    for (const auto& l : lignes)
        contenu += l + "\r\n";
    ecrireOctets(fichier("autre.bst"), contenu);
    initRecords("autre.bst");
    EXPECT_EQ(texteChamp(tables().coupsHumains[0].joueur), nom);
    EXPECT_EQ(texteChamp(tables().coupsHumains[0].coup), coup);
    EXPECT_EQ(texteChamp(tables().scoresHumains[0][0].texte), "Une ligne bien plus longue que");
}

TEST_F(Tables, caracteresDeControleHorsDuFichier) {
    initRecords("pb.bst");
    // Each control character becomes one blank, so "\r\n" gives two. A line end kept in a name
    // would add a line and shift all the fields after it, which the count of 700 would reveal.
    placerJoueur(0, "Jean\nPa\tul\r", niveauHumain, 0);
    tables().noterRecordCoup(99, "MOT\r\nX\x7F");
    const auto lignes = lignesDe(lireOctets(fichier()));
    ASSERT_EQ(lignes.size(), 700u);
    EXPECT_EQ(lignes[240], "Jean Pa ul ");
    EXPECT_EQ(lignes[241], "99");
    EXPECT_EQ(lignes[243], "MOT  X ");
}

TEST_F(Tables, fichierCourtEtFormesDesNombres) {
    // The rows of the persons' one-player table, in file order.
    const struct {
        const char* contenu;
        std::vector<Rangee> lues;
    } cas[] = {
        {"Ann\n0x1F\nd\nBob\n010\nd\nCyd\n  -5\r\nd\r\nDan\n70000\nd\nEve\n+0X10zz\nd\nFay\n",
         {{31, "Ann"}, {8, "Bob"}, {-5, "Cyd"}, {4464, "Dan"}, {16, "Eve"}}},
        {"Ann\n7\nd\nBob\nsept\nd\nCyd\n5\nd\n", {{7, "Ann"}}},
        {"Ann\n7\nd\nBob\n99999999999999999999\nd\n", {{7, "Ann"}}},
        {"", {}},
    };
    int n = 0;
    for (const auto& k : cas) {
        // A new name for each case, since initRecords does not read a name it already has.
        const std::string nom = "court" + std::to_string(++n) + ".bst";
        ecrireOctets(fichier(nom), k.contenu);
        fenetre.messages.clear();
        initRecords(nom);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{"PB lors du chargement des records"});
        const auto& table = tables().scoresHumains[0];
        for (size_t i = 0; i < k.lues.size(); ++i)
            EXPECT_EQ(vue(table[i]), k.lues[i]) << nom << " row " << i + 1;
        // The rows not read keep their placeholders.
        const size_t suivante = k.lues.size();
        EXPECT_EQ(vue(table[suivante]),
                  (Rangee{static_cast<int16_t>(20 - suivante), "Initialisation"}))
            << nom;
        // The best games come last in the file, so none of these contents reaches them.
        EXPECT_EQ(texteChamp(tables().meilleuresParties[0].joueurs), "----");
    }
}

TEST_F(Tables, unFichierMauvaisNeChangeQueLesRecordsEtLaisseLeFichier) {
    preparerPartieEnCours(dossier.chemin());
    ecrireOctets(fichier("mauvais.bst"), "Ann\n300\nd\nBob\nsept\nd\n\xFF\0\n");
    // The expected state is a snapshot of the game in progress, changed below only where the
    // loading may change it. Comparing the whole state then shows any other effect.
    EtatDuJeu attendu = etatDuJeu(dossier.chemin());
    // The tables start again from their placeholders and take the rows read before the fault.
    TablesRecords& t = attendu.partie.tablesRecords;
    t.remplirParDefaut(dateHeureTexte());
    t.scoresHumains[0][0].score = 300;
    copierChamp(t.scoresHumains[0][0].texte, "Ann", largeurTexte);
    copierChamp(t.scoresHumains[0][0].date, "d", largeurDate);
    // This state marks tables filled from part of a file, and it makes the next write ask before
    // replacing that file.
    t.etat = EtatRecords::incomplet;
    attendu.partie.fichierRecords = "mauvais.bst";

    initRecords("mauvais.bst");
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"PB lors du chargement des records"});
    EXPECT_EQ(differences(attendu, etatDuJeu(dossier.chemin())), "");
}

TEST_F(Tables, fichierLuEnPartieRemplaceSeulementAvecAccord) {
    const std::string court = "Ann\n300\nd\n";
    for (const bool accord : {false, true}) {
        repartir();
        ecrireOctets(fichier(), court);
        initRecords("pb.bst");
        fenetre.appels.clear();
        // There is one answer for two moves: the reply to the first question also holds for the
        // second move.
        fenetre.reponses = {accord};
        placerJoueur(0, "Zoé", niveauHumain, 0);
        tables().noterRecordCoup(50, "MOT");
        tables().noterRecordCoup(60, "MOT");
        EXPECT_EQ(fenetre.compter("confirmer:Le fichier des records pb.bst n'a pas pu être lu"), 1);
        if (accord)
            EXPECT_EQ(lignesDe(lireOctets(fichier())).size(), 700u);
        else
            EXPECT_EQ(lireOctets(fichier()), court);
        // A refusal protects the file only; the new row stays in the tables.
        EXPECT_EQ(tables().coupsHumains[0].score, 60); // in memory either way
    }
}

TEST_F(Tables, dossierImpossibleAEcrireDemandeUnAutreDossierUneFoisParFichier) {
    // The save folder lies under a regular file: nothing can be created there.
    ecrireOctets(fichier("simple"), "x");
    // A path that goes through a regular file cannot be created, whatever the user's rights.
    cheminSauvegarde = fichier("simple") + "/";
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    tables().noterRecordCoup(50, "MOT");
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 1);
    // The window left the folder unchanged, so the write was given up and the message names the
    // full path.
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Impossible d'écrire dans " + cheminSauvegarde + "pb.bst"});
    EXPECT_EQ(tables().coupsHumains[0].score, 50);
    // The next move does not ask again for that file.
    tables().noterRecordCoup(60, "MOT");
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 1);
    EXPECT_EQ(tables().coupsHumains[0].score, 60);

    // Another file asks once; the folder its window gives, typed without its final '/', holds
    // the file.
    fenetre.messages.clear();
    initRecords("autre.bst");
    // Runs while the window is open and plays the part of the user choosing a folder.
    fenetre.pendantModal = [this] { cheminSauvegarde = dossier.chemin() + "sous"; };
    fs::create_directory(dossier.chemin("sous"));
    tables().noterRecordCoup(70, "MOT");
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 2);
    EXPECT_TRUE(fenetre.messages.empty());
    // Index 241 is the score in row 1 of the persons' moves. The write was tried again in the new
    // folder, so the move was not lost.
    EXPECT_EQ(lignesDe(lireOctets(dossier.chemin("sous/autre.bst")))[241], "70");
}

TEST_F(Tables, dossierImpossibleAEcrireDitUneFoisParFichier) {
    // The save folder lies under a regular file: nothing can be created there, until the file
    // gives way to a folder.
    const std::string simple = fichier("simple");
    // Swaps a folder for a regular file of the same name and back, which also deletes the records
    // file inside. The cast gives both arms of the conditional the type void.
    const auto possible = [&](bool oui) {
        fs::remove_all(simple);
        oui ? (void)fs::create_directory(simple) : ecrireOctets(simple, "x");
    };
    possible(false);
    cheminSauvegarde = simple + "/";
    const std::string message = "Impossible d'écrire dans " + simple + "/pb.bst";
    initRecords("pb.bst");
    // The scores used below keep rising, so each new move takes row 1 and causes a write.
    placerJoueur(0, "Zoé", niveauHumain, 0);
    // Told once, naming the file, however many moves follow.
    for (const int16_t score : {50, 51, 52})
        tables().noterRecordCoup(score, "MOT");
    // Three failed writes, but one window and one message.
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 1);
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{message});
    EXPECT_EQ(tables().coupsHumains[0].score, 52);

    // Told again only once a write has gone through.
    possible(true);
    // This write succeeds and so allows the next failure to be reported again.
    tables().noterRecordCoup(53, "MOT");
    EXPECT_EQ(lignesDe(lireOctets(simple + "/pb.bst"))[241], "53");
    possible(false);
    for (const int16_t score : {54, 55})
        tables().noterRecordCoup(score, "MOT");
    // Two more failures add a single window and a single message.
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 2);
    EXPECT_EQ(fenetre.messages, (std::vector<std::string>{message, message}));

    // After a write that went through, the directory window gives a folder that works: the
    // write goes through there.
    possible(true);
    // Another successful write, without which the failure below would stay silent and open no
    // window.
    tables().noterRecordCoup(56, "MOT");
    possible(false);
    fenetre.messages.clear();
    // This time the window gives a folder that can be written, so the count rises to 3 but no
    // message follows.
    fenetre.pendantModal = [this] { cheminSauvegarde = dossier.chemin(); };
    tables().noterRecordCoup(60, "MOT");
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 3);
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(lignesDe(lireOctets(fichier()))[241], "60");
}

TEST_F(Tables, chaqueDossierImpossibleAEcrireEstDitUneFois) {
    // Two save folders in turn, each under a plain file: each is told once, naming its path.
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    std::vector<std::string> attendus;
    int16_t score = 50;
    for (const char* nom : {"simple1", "simple2"}) {
        ecrireOctets(fichier(nom), "x");
        cheminSauvegarde = fichier(nom) + "/";
        attendus.push_back("Impossible d'écrire dans " + cheminSauvegarde + "pb.bst");
        for (int k = 0; k < 2; ++k)
            tables().noterRecordCoup(score++, "MOT");
    }
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 2);
    EXPECT_EQ(fenetre.messages, attendus);
}

TEST_F(Tables, leDossierDesDonneesEstFaitALaPremiereEcritureQuiLeVise) {
    VariableEnvironnement donnees("XDG_DATA_HOME", dossier.chemin("donnees"));
    cheminSauvegarde = repertoireDonnees();
    DossierTemporaire courant;
    RepertoireCourant ici(courant.chemin());
    utiliserRepCourant = true;
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    // Written in the current directory: the data folder is not made.
    tables().noterRecordCoup(50, "MOT");
    EXPECT_EQ(nomsDuDossier(courant.chemin()), std::vector<std::string>{"pb.bst"});
    EXPECT_FALSE(fs::exists(dossier.chemin("donnees")));
    utiliserRepCourant = false;
    tables().noterRecordCoup(60, "MOT");
    const auto lignes = lignesDe(lireOctets(dossier.chemin("donnees/mozalik/pb.bst")));
    ASSERT_EQ(lignes.size(), 700u);
    EXPECT_EQ(lignes[241], "60");
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 0);
}

TEST_F(Tables, deuxInstancesGardentChacuneLeursRecords) {
    // Both instances have read the file; the other one notes a best move first.
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    // The child process starts with a copy of the tables already loaded, but works on the same
    // file: it behaves like a second running game.
    const pid_t autre = ::fork();
    if (autre == 0) {
        placerJoueur(0, "Léa", niveauHumain, 0);
        tables().noterRecordCoup(50, "AUTRE");
        ::_exit(texteChamp(tables().coupsHumains[0].joueur) == "Léa" ? 0 : 1);
    }
    int etat = 0;
    // Waiting puts the two writes in order. The child's result comes back as its exit status,
    // because its memory is not shared with this process.
    ASSERT_EQ(::waitpid(autre, &etat, 0), autre);
    ASSERT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    // This one then notes its own: both rows are in the file, in the order of their scores,
    // and in this instance's tables.
    tables().noterRecordCoup(40, "MOT");
    const auto lignes = lignesDe(lireOctets(fichier()));
    // A move row takes 4 lines: name and score of row 1 are at 240 and 241, those of row 2 at 244
    // and 245.
    EXPECT_EQ((std::vector<std::string>{lignes[240], lignes[241], lignes[244], lignes[245]}),
              (std::vector<std::string>{utf8VersCp1252("Léa"), "50", utf8VersCp1252("Zoé"), "40"}));
    // This process never noted Léa, so her row can only come from reading the file again before
    // writing.
    EXPECT_EQ(texteChamp(tables().coupsHumains[0].joueur), "Léa");
    EXPECT_EQ(tables().coupsHumains[1].score, 40);
}

TEST_F(Tables, uneBoiteOuverteParUneInstanceNeRetientPasLesEcrituresDesAutres) {
    // Another instance (a child process) saving "autre.bst" in the same folder holds each box
    // that its save may open; meanwhile this one takes the folder's lock at once and writes.
    const std::string partiel = "Ann\n300\nd\n";
    const struct {
        const char* boite; // the call held open
        std::function<void()> preparer;
        bool plein; // every write fails part way: the folder window, then the failure's message
    } cas[] = {
        {"confirmer:Le fichier des records autre.bst",
         [&] {
             ecrireOctets(fichier("autre.bst"), partiel);
             initRecords("autre.bst");
         },
         false},
        // Read again before the row goes in, the file is found cut short.
        {"afficherMessage:PB lors du chargement",
         [&] {
             initRecords("autre.bst");
             ecrireOctets(fichier("autre.bst"), partiel);
         },
         false},
        {"choisirRepertoire", [] { initRecords("autre.bst"); }, true},
        {"afficherMessage:Impossible d'écrire", [] { initRecords("autre.bst"); }, true},
    };
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.boite);
        fs::remove(fichier("autre.bst"));
        int ouverte[2], fermer[2];
        ASSERT_EQ(::pipe(ouverte), 0);
        ASSERT_EQ(::pipe(fermer), 0);
        const pid_t autre = ::fork();
        if (autre == 0) {
            c.preparer();
            std::optional<LimiteTailleFichiers> plein;
            if (c.plein)
                plein.emplace(64);
            fenetre.pendantModal = [&] {
                if (!fenetre.appels.back().starts_with(c.boite))
                    return;
                char octet = 0;
                [[maybe_unused]] const auto n = ::write(ouverte[1], "x", 1);
                [[maybe_unused]] const auto m = ::read(fermer[0], &octet, 1);
            };
            tables().noterRecordCoup(50, "AUTRE");
            ::_exit(0);
        }
        pollfd attente{ouverte[0], POLLIN, 0};
        ASSERT_EQ(::poll(&attente, 1, 20000), 1) << "the other instance's box does not open";
        {
            const VerrouEcriture verrou(fichier()); // at once when free; after 10 s, not held
            EXPECT_TRUE(verrou.tenu());
        }
        const auto score = static_cast<int16_t>(60 + (&c - cas));
        tables().noterRecordCoup(score, "MOT");
        const auto lignes = lignesDe(lireOctets(fichier()));
        EXPECT_TRUE(lignes.size() == 700u && lignes[241] == std::to_string(score));
        [[maybe_unused]] const auto n = ::write(fermer[1], "x", 1);
        EXPECT_EQ(::waitpid(autre, nullptr, 0), autre);
        for (const int fd : {ouverte[0], ouverte[1], fermer[0], fermer[1]})
            ::close(fd);
    }
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(Tables, rangeeQuiNEntrePasIciLitQuandMemeLeFichierDUneAutreInstance) {
    // The other instance writes rows that all score 0. Row 20 scores 1 here: a move of 1
    // enters no table of this one, but enters the file's once it is read again.
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    const pid_t autre = ::fork();
    if (autre == 0) {
        // Only the child's copy changes here; this process keeps its placeholders from 20 down to
        // 1.
        for (RecordCoup& r : tables().coupsHumains)
            r.score = 0;
        tables().sauverRecords();
        ::_exit(0);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(autre, &etat, 0), autre);
    // A move of 1 ties with row 20 in memory and would be dropped on that basis alone. Against the
    // zeros in the file it takes row 1.
    tables().noterRecordCoup(1, "MOT");
    const auto lignes = lignesDe(lireOctets(fichier()));
    EXPECT_EQ((std::vector<std::string>{lignes[241], lignes[245]}),
              (std::vector<std::string>{"1", "0"}));
    EXPECT_EQ(tables().coupsHumains[0].score, 1);
    EXPECT_EQ(tables().coupsHumains[1].score, 0);
}

TEST_F(Tables, ecritureRateeLaisseLeFichierIntact) {
    initRecords("pb.bst");
    placerJoueur(0, "Zoé", niveauHumain, 0);
    // This first write succeeds and gives the file that the failed one must leave as it is.
    tables().noterRecordCoup(50, "MOT");
    const std::string avant = lireOctets(fichier());
    {
        LimiteTailleFichiers limite(64); // every write fails part way
        tables().noterRecordCoup(60, "MOT");
    }
    // The old content survives whole, so the failed write did not go straight into the file.
    EXPECT_EQ(lireOctets(fichier()), avant);
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Impossible d'écrire dans " + fichier()});
    EXPECT_EQ(nomsDuDossier(dossier.chemin()),
              std::vector<std::string>{"pb.bst"}); // no temporary file left
}

TEST_F(Tables, cheminsDuFichier) {
    DossierTemporaire courant;
    // Declared after the folder it enters, so it is destroyed before that folder.
    RepertoireCourant ici(courant.chemin());
    // One complete row only, enough to tell which of the two files was read.
    const auto premiereLigne = [](const char* texte) { return std::string(texte) + "\n20\nd\n"; };
    ecrireOctets(fichier(), premiereLigne("sauvegarde"));
    ecrireOctets(courant.chemin("pb.bst"), premiereLigne("courant"));
    // Calls chargerRecords directly, because initRecords would skip a name it already has.
    const auto charger = [this] {
        tables().chargerRecords();
        return std::string(texteChamp(tables().scoresHumains[0][0].texte));
    };
    // Sets the name without reading anything.
    setFichierRecords(partie, "pb.bst");
    utiliserRepCourant = true;
    EXPECT_EQ(charger(), "courant");
    utiliserRepCourant = false;
    EXPECT_EQ(charger(), "sauvegarde");
    // Not in the current directory: the save folder.
    fs::remove(courant.chemin("pb.bst"));
    utiliserRepCourant = true;
    EXPECT_EQ(charger(), "sauvegarde");
    // Written to the current directory first.
    tables().etat = EtatRecords::aJour;
    tables().sauverRecords();
    EXPECT_EQ(lignesDe(lireOctets(courant.chemin("pb.bst"))).size(), 700u);
    // The copy in the save folder is not written as well.
    EXPECT_EQ(lireOctets(fichier()), premiereLigne("sauvegarde"));
    // A folder typed without its final '/' still holds the file.
    utiliserRepCourant = false;
    fs::create_directory(dossier.chemin("sous"));
    // Joined without a separator, the path would end in "souspb.bst", beside the folder instead of
    // inside it.
    cheminSauvegarde = dossier.chemin() + "sous";
    tables().sauverRecords();
    EXPECT_EQ(nomsDuDossier(dossier.chemin("sous")), std::vector<std::string>{"pb.bst"});
}

TEST_F(Tables, fichierIlisibleRemplaceSeulementAvecAccord) {
    // A directory under the file's name makes reading fail without the file being absent.
    fs::create_directory(fichier()); // exists, cannot be read as a file
    initRecords("pb.bst");
    EXPECT_TRUE(fenetre.messages.empty());
    placerJoueur(0, "Zoé", niveauHumain, 0);
    tables().noterRecordCoup(50, "MOT");
    // The loading said nothing; the question comes with the first write. It asks about replacing
    // the file, not about choosing another folder.
    EXPECT_EQ(fenetre.compter("confirmer:"), 1);
    EXPECT_EQ(fenetre.compter("choisirRepertoire"), 0);
    // What stood under that name is still there.
    EXPECT_TRUE(fs::is_directory(fichier()));
}
