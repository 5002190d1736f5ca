#include "engine/champs.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(Champs, copierChampCoupeEnCaracteresSansCouperUnCaractere) {
    char champ[octetsChamp(3)];
    const struct {
        const char* texte;
        const char* attendu;
    } cas[] = {{"", ""}, {"ab", "ab"}, {"abcd", "abc"}, {"ééé€x", "ééé"}, {"a\xC3", "a\xC3"}};
    for (const auto& k : cas) {
        std::memset(champ, '#', sizeof champ);
        copierChamp(champ, k.texte, 3);
        EXPECT_STREQ(champ, k.attendu) << k.texte;
    }
    // The field holds the text up to a zero byte, and nothing of what it held before.
    copierChamp(champ, std::string_view("X\0QT", 4), 3);
    EXPECT_EQ(std::string(champ, sizeof champ),
              std::string("X") + std::string(sizeof champ - 1, '\0'));
    // A field of fewer bytes than the width needs keeps whole characters only.
    char etroit[4];
    copierChamp(etroit, "aéé", 3);
    EXPECT_STREQ(etroit, "aé");
    copierChamp(etroit, "€€", 3);
    EXPECT_STREQ(etroit, "€");
}

TEST(Champs, copierChampPrendUnTexteDuChampLuiMeme) {
    // A field trimmed in place: the text lies inside the field, after its start.
    char champ[octetsChamp(8)] = " \x01 Zoé";
    copierChamp(champ, texteChamp(champ).substr(3), 8);
    EXPECT_EQ(std::string(champ, sizeof champ),
              std::string("Zoé") + std::string(sizeof champ - 4, '\0'));
}

TEST(Champs, texteChampLitJusquAuZeroOuToutLeChamp) {
    char plein[3] = {'a', 'b', 'c'};
    EXPECT_EQ(texteChamp(plein), "abc");
    char court[5] = "ab";
    EXPECT_EQ(texteChamp(court), "ab");
    EXPECT_EQ(nbCaracteres("H8é"), 3u);
}
