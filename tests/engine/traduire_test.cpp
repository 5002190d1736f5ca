/*
 * Checks the text helpers behind menus and messages: catalogue lookup, line-feed escapes, numbered
 * fields of a list and the split of a caption from its shortcut. Translation depends on the global
 * langue and on the open catalogue, while the other three work on their arguments alone.
 */
#include "engine/traduire.h"
#include "support/catalogue.h"

#include <gtest/gtest.h>

using Traduire = AvecCatalogue;

TEST_F(Traduire, sansCatalogueLeTexteResteFrancais) {
    EXPECT_EQ(langue, "fr");
    EXPECT_EQ(traduire("Coup jou\u00e9"), "Coup joué");
    EXPECT_EQ(traduire(""), "");
}

// The catalogue is opened once and langue changes between rows, so the language is looked up at
// each call. Section names match without regard to the case of plain letters: jouer finds [JOUER],
// but É and é stay different.
TEST_F(Traduire, chercheLeTexteSousLaLangueCourante) {
    // Windows-1252 on disk, as the program's own file is.
    ouvrirCatalogue("; messages\r\n"
                    "[Quitter]\r\nen=Quit\r\nfr=\r\n"
                    "[Coup jou\xE9]\r\nen=Move\\nplayed\r\n"
                    "[Bonjour]\r\nen=\\nHello\r\n"
                    "[JOUER]\r\nen=Play\r\n"
                    "[R\xE9glette]\r\nen=Rack\r\n");
    struct Cas {
        const char* texte;
        const char* langue;
        const char* attendu;
    };
    const Cas cas[] = {
        {"Quitter", "en", "Quit"},
        {"Quitter", "fr", "Quitter"}, // an empty translation leaves the French text
        {"Quitter", "de", "Quitter"},
        {"Coup joué", "en", "Move\nplayed"},
        {"Bonjour", "en", "\nHello"},
        {"jouer", "en", "Play"},
        {"Réglette", "en", "Rack"},
        {"RÉGLETTE", "en", "RÉGLETTE"}, // only 'a' to 'z' fold
        {"Coup\njoué", "en", "Coup\njoué"},
        {"Absent", "en", "Absent"},
    };
    for (const Cas& c : cas) {
        langue = c.langue;
        EXPECT_EQ(traduire(c.texte), c.attendu) << c.texte << " / " << c.langue;
    }
}

// A backslash pairs only with an n right after it. In backslash, backslash, n, the first stays and
// the other two become a line feed.
TEST(Deslasher, chaquePaireDevientUnSautDeLigne) {
    const std::pair<const char*, const char*> cas[] = {
        {"a\\nb\\nc", "a\nb\nc"}, {"\\nx", "\nx"},    {"\\\\n", "\\\n"},
        {"x\\", "x\\"},           {"n\\ n", "n\\ n"},
    };
    for (const auto& [texte, attendu] : cas)
        EXPECT_EQ(deslasher(texte), attendu) << texte;
}

// Fields count from 1; past the end the last one is given, so 5 of four fields gives Valeur, while
// 0 or less gives an empty text.
TEST(ChampListe, donneLeNiemeChamp) {
    const std::pair<short, const char*> cas[] = {
        {1, "Tirage"}, {2, "Position"}, {4, "Valeur"}, {5, "Valeur"}, {0, ""}, {-3, ""},
    };
    for (const auto& [n, attendu] : cas)
        EXPECT_EQ(champListe("Tirage|Position|Coup|Valeur", n), attendu) << n;
    EXPECT_EQ(champListe("a||b", 2), "");
    EXPECT_EQ(champListe("seul", 3), "seul");
}

// Only the first bar splits; with none, both results take the whole text.
TEST(DecouperLegende, separeLegendeEtRaccourci) {
    struct Cas {
        const char* texte;
        const char* legende;
        const char* raccourci;
    };
    const Cas cas[] = {
        {"&Quitter|Ctrl+Q", "&Quitter", "Ctrl+Q"},
        {"&Quitter", "&Quitter", "&Quitter"},
        {"F2", "F2", "F2"},
        {"a|b|c", "a", "b|c"},
    };
    for (const Cas& c : cas) {
        std::string legende, raccourci;
        decouperLegende(c.texte, legende, raccourci);
        EXPECT_EQ(legende, c.legende) << c.texte;
        EXPECT_EQ(raccourci, c.raccourci) << c.texte;
    }
}
