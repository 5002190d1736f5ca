/*
 * Compares the text that exporterVisionneuse writes for a game with what is expected: the whole
 * file in the first test, single fragments in the second. Each test calls jouerPartie first, may
 * alter the globals, then has exporter() write partie.vlx and return its bytes. The fixture holds
 * TZ at UTC, since the export contains local date and time.
 */
#include "partiedetest.h"
#include "records/visionneuse.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {
class Visionneuse : public AvecPartie {
protected:
    // Members are built before this body runs, so TZ is already UTC when tzset reads it.
    Visionneuse() { tzset(); }
    ~Visionneuse() override {
        // The variable must be put back before tzset; left to the member's own destruction, it
        // would change after the C library had read UTC again.
        tz.reset();
        tzset();
    }
    std::string exporter() {
        exporterVisionneuse(fichier("partie.vlx"));
        return lireOctets(fichier("partie.vlx"));
    }
    std::optional<VariableEnvironnement> tz{std::in_place, "TZ", "UTC"};
};

std::string lignePlateau(int ligne) {
    // Seven dots put the C in column 8, and 7 + 5 + 3 fills the 15 columns. The small s is the
    // joker: the rack ACEEGT? has no S.
    return ligne == 8 ? ".......CAGEs..." : "...............";
}
} // namespace

TEST_F(Visionneuse, exportDUnePartieAHeureFixe) {
    jouerPartie(); // the clock reads 5 March 2024, 9:05 UTC
    std::string attendu = "version = 1;\r\n"
                          "libelle = \"mozalik\";\r\n\r\n"
                          "groupe \"mozalik\",\" \"\r\n{\r\n\tvek = 2;\r\n\tnbjoueurs = 2;\r\n"
                          "\t//niveau (4) nom: Ordi ->   22 pts\r\n"
                          "\t//niveau (0) nom: B\xE9r\xE9nice ->    0 pts\r\n"
                          "\tpartie \"Ordi, B\xE9r\xE9nice\"\r\n\t{";
    for (int l = 1; l <= 15; ++l)
        attendu += "\r\n\t\t//" + lignePlateau(l);
    // Day, month, hour and minute are padded with a blank to two characters: 5, 3 and 2024 give "
    // 5 32024".
    attendu += "\r\n\t\tdate = \" 5 32024\";\r\n"
               "\t\theure = \" 9 5\";\r\n"
               "\t\ttireur = \"\";\r\n"
               "\t\tnbcoups = 0;\r\n"
               "\t\tcumul = 22;\r\n"
               "\t\tcoup {tirage = ACEEGT?;top = CAGES,H8,\"Ordi\",\"00:00:03\",22,22;}\r\n"
               "\t\t//coup {;}\r\n"
               "\t\t//coup {;}\r\n"
               "\t}\r\n}\r\n";
    EXPECT_EQ(exporter(), attendu);
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(Visionneuse, toutesLesLettresPoseesEtModesAUnJoueur) {
    jouerPartie();
    historique[0].nbPlaces = 7; // the whole rack laid
    EXPECT_NE(exporter().find("top = CAGES*,H8,"), std::string::npos);
    // The same seven tiles lose the star once a rack holds eight.
    partie.nbLettres = 8;
    EXPECT_NE(exporter().find("top = CAGES,H8,"), std::string::npos);

    partie.joueurs.setNom(0, "Mode Test");
    EXPECT_NE(exporter().find("\t\tnbcoups = 3;\r\n"), std::string::npos);
}
