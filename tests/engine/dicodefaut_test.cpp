// The default word list made at build time from the system's French word list.

#include "engine/dicopartie.h"
#include "listesdetest.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

namespace {

// A failed ASSERT in SetUp skips the test body, so no word is looked up in a list that did not
// load.
class DicoDefaut : public ::testing::Test {
protected:
    IhmFactice fenetre;
    DicoPartie dico;

    void SetUp() override {
        dico.chargerDico(MOZALIK_DICO_DEFAUT);
        ASSERT_EQ(dico.nomDico, MOZALIK_DICO_DEFAUT);
        ASSERT_TRUE(fenetre.messages.empty());
    }

    // Takes a copy, because chercherMot works on a writable buffer and can replace characters in
    // it.
    bool estMot(std::string texte) { return finDeMot(dico.chercherMot(dico.racine, texte.data())); }
};

// The list holds unaccented spellings: "etaient" is found here, while its accented UTF-8 form is
// refused in the next test.
TEST_F(DicoDefaut, connaitLesMotsEtLeursFormes) {
    for (const char* mot : {"maison", "maisons", "chevaux", "mangeaient", "MANGEAIENT", "etaient",
                            "francais", "oeuvre", "zebre", "hopitaux", "abandonneraient"})
        EXPECT_TRUE(estMot(mot)) << mot;
}

TEST_F(DicoDefaut, refuseCeQuiNEstPasUnMotRetenu) {
    for (const char* texte :
         {"a", "maisonx", "xyzzy", "brrr", "cc", "abasourdissaient", "anticonstitutionnellement",
          "porte-avions", "aujourd'hui", "\xC3\xA9taient", "maison1"})
        EXPECT_FALSE(estMot(texte)) << texte;
}

TEST_F(DicoDefaut, lExportRecompileDonneLeMemeFichier) {
    DossierTemporaire dossier;
    // exporterDico writes dico.txt to the current directory. The default list is read again from
    // inside this folder, so its path must be absolute.
    RepertoireCourant ici(dossier.chemin());
    ASSERT_TRUE(dico.exporterDico(""));
    compilerListe(lireOctets("dico.txt"), "encore.dat");
    EXPECT_EQ(lireOctets("encore.dat"), lireOctets(MOZALIK_DICO_DEFAUT));
}

} // namespace
