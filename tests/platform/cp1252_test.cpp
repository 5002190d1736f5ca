/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, then the decoding
 * of text whose encoding is not known beforehand.
 */
#include "platform/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, chaqueOctetDe80a9FDonneSonCaractere) {
    const char* attendus[32] = {"€",      "\u0081", "‚", "ƒ", "„", "…",      "†", "‡",
                                "ˆ",      "‰",      "Š", "‹", "Œ", "\u008D", "Ž", "\u008F",
                                "\u0090", "‘",      "’", "“", "”", "•",      "–", "—",
                                "˜",      "™",      "š", "›", "œ", "\u009D", "ž", "Ÿ"};
    // Bytes 0x81, 0x8D, 0x8F, 0x90 and 0x9D have no printable character and map to the control
    // character of the same number, so they too come back unchanged.
    for (int k = 0; k < 32; ++k) {
        std::string octet(1, static_cast<char>(0x80 + k));
        EXPECT_EQ(cp1252VersUtf8(octet), attendus[k]) << "octet " << 0x80 + k;
        EXPECT_EQ(utf8VersCp1252(attendus[k]), octet) << "octet " << 0x80 + k;
    }
}

TEST(Cp1252, toutOctetSurvitAllerRetour) {
    std::string tous;
    for (int b = 1; b < 256; ++b)
        tous += static_cast<char>(b);
    EXPECT_EQ(utf8VersCp1252(cp1252VersUtf8(tous)), tous);
}

TEST(Cp1252, ceQueWindows1252NePeutTenirDevientPointDInterrogation) {
    // The arrow takes three bytes in UTF-8 but gives a single question mark.
    EXPECT_EQ(utf8VersCp1252("é→ä"), "\xE9?\xE4");
    EXPECT_EQ(utf8VersCp1252("a\xC3"), "a?");    // sequence cut short
    EXPECT_EQ(utf8VersCp1252("\xC0\xAF"), "??"); // overlong form
}

TEST(Cp1252, unFichierUtf8ValideEstLuTelQuel) {
    EXPECT_EQ(decoderTexte("réajustement"), "réajustement");
    // The literal is split because the a after \xE9 would be read as another hexadecimal digit.
    EXPECT_EQ(decoderTexte("r\xE9"
                           "ajustement"),
              "réajustement");
    EXPECT_EQ(decoderTexte("plain ascii"), "plain ascii");
}
