/*
 * Checks the file wrapper against real files in temporary folders: what each opening mode does to
 * a missing or existing file, and how lines, blocks and positions behave on one open file. Results
 * are compared with the bytes on disk once the file is closed.
 */
#include "engine/fich.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

TEST(Fich, chaqueModeOuvreOuCreeCommeAttendu) {
    struct Cas {
        int mode;
        int surFichierManquant;    // result of ouvrir when the file does not exist
        const char* apresEcriture; // content of "abc" after writing "X"
    };
    // Mode 1 needs an existing file and writes at its end; modes 2 and 3 also append but create a
    // missing file; mode 4 creates it or empties it first, so only "X" remains.
    const Cas cas[] = {{1, 0, "abcX"}, {2, 1, "abcX"}, {3, 1, "abcX"}, {4, 1, "X"}};
    for (const Cas& c : cas) {
        DossierTemporaire dossier;
        FichTxt manquant(dossier.chemin("manquant").c_str());
        EXPECT_EQ(manquant.ouvrir(c.mode), c.surFichierManquant) << "mode " << c.mode;
        manquant.fermer();
        // A failed opening must not leave an empty file behind.
        EXPECT_EQ(std::filesystem::exists(dossier.chemin("manquant")), c.surFichierManquant == 1);

        const std::string chemin = dossier.chemin("f");
        ecrireOctets(chemin, "abc");
        Fich fichier(chemin.c_str());
        ASSERT_EQ(fichier.ouvrir(c.mode), 1) << "mode " << c.mode;
        EXPECT_TRUE(fichier.ecrire("X", 1));
        fichier.fermer();
        EXPECT_EQ(lireOctets(chemin), c.apresEcriture) << "mode " << c.mode;
    }
}

TEST(Fich, unModeInconnuNOuvreRien) {
    DossierTemporaire dossier;
    const std::string chemin = dossier.chemin("f");
    ecrireOctets(chemin, "abc");
    Fich fichier(chemin.c_str());
    // An unknown mode gives -1, whereas mode 0 on a missing file gives 0: the mode is known but
    // the opening failed.
    EXPECT_EQ(fichier.ouvrir(5), -1);
    EXPECT_EQ(fichier.ouvrir(-1), -1);
    char octet;
    EXPECT_EQ(fichier.lire(&octet, 1), 0);
    Fich manquant(dossier.chemin("manquant").c_str());
    EXPECT_EQ(manquant.ouvrir(0), 0);
}

TEST(Fich, blocsLignesEtPositions) {
    DossierTemporaire dossier;
    Fich fichier(dossier.chemin("f").c_str());
    EXPECT_FALSE(fichier.existe());
    EXPECT_TRUE(fichier.creer());
    EXPECT_TRUE(fichier.existe());
    ASSERT_EQ(fichier.ouvrir(1), 1);
    EXPECT_TRUE(fichier.ecrireLigne("premiere ligne"));
    EXPECT_TRUE(fichier.ecrireLigne("seconde"));
    // 14 letters and 7 letters, each with one end-of-line byte: 15 + 8 = 23.
    EXPECT_EQ(fichier.taille(), 23);

    char ligne[8];
    EXPECT_TRUE(fichier.debutLecture());
    // Eight bytes hold 7 characters and the closing zero.
    EXPECT_FALSE(fichier.lireLigne(ligne, sizeof ligne)); // longer than the buffer: cut
    EXPECT_STREQ(ligne, "premier");
    // Byte 15 is the start of the second line.
    EXPECT_TRUE(fichier.placerLecture(15));
    EXPECT_TRUE(fichier.lireLigne(ligne, sizeof ligne)); // the earlier failure does not stick
    EXPECT_STREQ(ligne, "seconde");
    EXPECT_FALSE(fichier.lireLigne(ligne, sizeof ligne));
    EXPECT_TRUE(fichier.finFichier());

    char bloc[4] = {};
    // Position 2 and one step forward give 3, where "mie" of "premiere" starts; reading 3 bytes
    // then leaves the position at 6. The fourth byte of bloc stays zero and ends the string.
    EXPECT_TRUE(fichier.placerLecture(2));
    EXPECT_TRUE(fichier.avancerLecture(1));
    EXPECT_EQ(fichier.lire(bloc, 3), 3);
    EXPECT_STREQ(bloc, "mie");
    EXPECT_EQ(fichier.taille(), 23);
    EXPECT_EQ(fichier.positionLecture(), 6); // taille puts the read position back
    EXPECT_TRUE(fichier.fermer());
    EXPECT_TRUE(fichier.supprimer());
    EXPECT_FALSE(fichier.existe());
}
