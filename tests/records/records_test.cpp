#include "engine/dates.h"
#include "records/fixturerecords.h"
#include "records/records.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {
// A file whose first row (persons, one player) is texte scoring 500; the rest is missing, so
// loading it also shows the partial-load message.
void ecrireRecords(const std::string& chemin, const std::string& texte) {
    ecrireOctets(chemin, texte + "\r\n500\r\nd\r\n");
}

std::string premier() {
    return std::string(texteChamp(partie.tablesRecords.scoresHumains[0][0].texte));
}
} // namespace

class InitRecords : public AvecRecords {};

TEST_F(InitRecords, remplitLesValeursDAttentePuisLitLeFichier) {
    initRecords("absent.bst");
    const auto& t = tables();
    EXPECT_EQ(partie.fichierRecords, "absent.bst");
    EXPECT_EQ(fenetre.appels, std::vector<std::string>{"changerTitre:Mozalik v3.6 (absent.bst)"});
    for (int i = 0; i < TablesRecords::nbLignes; ++i) {
        EXPECT_EQ(t.scoresOrdinateur[3][i].score, 20 - i);
        EXPECT_EQ(t.coupsHumains[i].score, 20 - i);
        EXPECT_EQ(t.meilleuresParties[i].total, 20 - i);
    }
    EXPECT_EQ(texteChamp(t.scoresOrdinateur[3][0].texte), "Ordi0");
    EXPECT_EQ(texteChamp(t.coupsOrdinateur[19].coup), "----");
    EXPECT_EQ(texteChamp(t.coupsHumains[0].date), dateHeureTexte());
    EXPECT_FALSE(fs::exists(fichier("absent.bst"))); // made by the first insertion only

    // The same name again reads nothing: the file written meanwhile is not seen.
    ecrireRecords(fichier("absent.bst"), "Nouveau");
    initRecords("absent.bst");
    EXPECT_EQ(premier(), "Initialisation");
    EXPECT_EQ(fenetre.compter("changerTitre"), 1);

    initRecords("pb.bst");
    ecrireRecords(fichier("pb.bst"), "Lu");
    initRecords("absent.bst");
    EXPECT_EQ(premier(), "Nouveau");
    EXPECT_EQ(t.scoresHumains[0][0].score, 500);
    EXPECT_EQ(t.scoresHumains[0][1].score, 19); // the rows the file lacks: placeholders
}

TEST_F(InitRecords, enDuplicateRienNEstLuNiEcritEtLeRetourRelit) {
    ecrireRecords(fichier(), "Fichier");
    const std::string avant = lireOctets(fichier());
    partie.setDuplicate(true);
    initRecords("pb.bst");
    EXPECT_EQ(premier(), "Initialisation");
    EXPECT_EQ(fenetre.appels.back(), "changerTitre:Mozalik v3.6 (pb.bst)");
    tables().sauverRecords();
    EXPECT_EQ(lireOctets(fichier()), avant);

    // A normal skin naming the same file reads it, so that no placeholder can replace it.
    partie.setDuplicate(false);
    initRecords("pb.bst");
    EXPECT_EQ(premier(), "Fichier");
}

TEST_F(InitRecords, nomAvecDossierRefuse) {
    initRecords("pb.bst");
    fenetre.appels.clear();
    for (const char* nom : {"../pb.bst", "sous/pb.bst", "sous\\pb.bst", "..", "/tmp/pb.bst", ""}) {
        fenetre.messages.clear();
        initRecords(nom);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{
                                        std::string("Nom de fichier des records refusé : ") + nom});
        EXPECT_EQ(partie.fichierRecords, "pb.bst");
    }
    EXPECT_EQ(fenetre.compter("changerTitre"), 0);
}
