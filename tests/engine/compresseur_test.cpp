#include "engine/compresseur.h"
#include "engine/globales.h"
#include "engine/traduire.h"
#include "listesdetest.h"
#include "support/catalogue.h"
#include "support/etatdujeu.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>

namespace {

const std::string cree =
    "Le fichier 'fic_compress.dat' a été créé dans le répertoire courant, renommez le";
const std::string erreurCaractere = "PB, vous avez un caractère erroné dans votre fichier ('a' "
                                    "à 'z' + \" ',-\" autorisés)";

class Compilateur : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;

    // Runs the command on a file mots.txt holding texte.
    void compiler(const std::string& texte) {
        ecrireOctets("mots.txt", texte);
        // The command takes no file name as an argument; it asks for one, and this queued answer
        // is what it gets.
        fenetre.saisies = {"mots.txt"};
        Compresseur compresseur;
        compresserFichier(compresseur);
    }
};

struct CasCompile {
    const char* entree;
    std::vector<uint32_t> mots;
};

TEST_F(Compilateur, donneLeFichierAttenduQuelleQueSoitLaFinDeLigne) {
    // Word 0 is the root, word 1 is zero, and list n starts at word n + 1. In an edge the low five
    // bits are the character, 0x40 ends a word, 0x80 ends the list, and the bits from 8 up number
    // the child list. So 0xC2 is b, end of word, last; 0x181 is a, last, child list 1; the root
    // 0x200 leads to list 2.
    const std::vector<uint32_t> ab = {0x200, 0, 0xC2, 0x181};
    // abc and bbc share the lists of c and of b: the second word stores nothing new.
    const std::vector<uint32_t> abcBbc = {0x300, 0, 0xC3, 0x182, 0x201, 0x282};
    const CasCompile cas[] = {
        {"ab\n", ab},
        {"ab\r\n", ab},
        {"ab", ab}, // shorter than 4 bytes
        {"abc\nbbc\n", abcBbc},
        {"abc\r\nbbc\r\n", abcBbc},
        {"abc\nbbc", abcBbc},
    };
    for (const CasCompile& c : cas) {
        SCOPED_TRACE(c.entree);
        fenetre.messages.clear();
        compiler(c.entree);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{cree});
        EXPECT_EQ(lireOctets("fic_compress.dat"), enOctets(c.mots));
    }
    // The exact listing also shows that no working file is left beside the output.
    EXPECT_EQ(nomsDuDossier("."), (std::vector<std::string>{"fic_compress.dat", "mots.txt"}));
}

struct CasRefuse {
    std::string entree;
    std::vector<std::string> messages;
};

TEST_F(Compilateur, refuseUneEntreeFautiveSansRienEcrire) {
    const std::string ordre = "PB, la ligne 2 ne vient pas après la précédente (ordre croissant, "
                              "sans doublon), pas de dico créé";
    // The number ending a bad-character message is the line, counted from 1. The byte 0xC3 is
    // shown as the character U+00C3, which takes the two bytes C3 83 in UTF-8.
    const CasRefuse cas[] = {
        {"", {"Le fichier est vide, pas de dico créé"}},
        {"Ab\n", {erreurCaractere, "PB -> !A! 1"}},
        {"ab\na\tb\n", {erreurCaractere, "PB -> !\t! 2"}},
        {"ab\nc\xC3\xA9\n", {erreurCaractere, "PB -> !\xC3\x83! 2"}}, // the first byte of "é"
        {"a1\n", {erreurCaractere, "PB -> !1! 1"}},
        {"a\rb\n", {erreurCaractere, "PB -> !\r! 1"}}, // a carriage return inside a line
        {"ab\n\nac\n", {"PB, la ligne 2 est vide, pas de dico créé"}},
        {"\n", {"PB, la ligne 1 est vide, pas de dico créé"}},
        {"ab\n" + std::string(80, 'b') + "\n",
         {"PB, la ligne 2 dépasse 79 caractères, pas de dico créé"}},
        {"b\na\n", {ordre}},
        {"ab\nab\n", {ordre}},
        {"ab\na\n", {ordre}},   // a word must come before the words that extend it
        {"a-b\naz\n", {ordre}}, // the hyphen sorts after z
    };
    // Known old contents, so that a truncated, replaced or deleted output would show in each case
    // below.
    ecrireOctets("fic_compress.dat", "ancien");
    for (const CasRefuse& c : cas) {
        SCOPED_TRACE(c.entree);
        fenetre.messages.clear();
        compiler(c.entree);
        EXPECT_EQ(fenetre.messages, c.messages);
        EXPECT_EQ(lireOctets("fic_compress.dat"), "ancien");
    }
}

TEST_F(Compilateur, unTexteRefuseNeToucheNiLaPartieNiAucunFichier) {
    initGlobales();
    preparerPartieEnCours(dossier.chemin());
    ecrireOctets("fic_compress.dat", "ancien");
    // An order error, a byte that is not allowed, and a zero byte. The last needs an explicit
    // length, as a plain literal would stop at the zero.
    const std::string textes[] = {"b\na\n", "ab\n\xE9t\xE9\n", std::string("a\0\n", 3)};
    for (const std::string& texte : textes) {
        // Written before the snapshot so that compiler, which writes the same bytes again, makes
        // no difference of its own.
        ecrireOctets("mots.txt", texte);
        const EtatDuJeu avant = etatDuJeu(dossier.chemin());
        compiler(texte);
        EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "") << texte;
    }
    initGlobales();
}

TEST_F(Compilateur, abandonneSansNomOuSansFichier) {
    const std::deque<std::string> saisies[] = {{}, {""}, {"absent.txt"}};
    const std::string messages[] = {"abandon, vous n'avez rien saisi",
                                    "abandon, vous n'avez rien saisi",
                                    "Le fichier 'absent.txt' est introuvable"};
    for (int i = 0; i < 3; ++i) {
        fenetre.messages.clear();
        fenetre.saisies = saisies[i];
        Compresseur compresseur;
        compresserFichier(compresseur);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{messages[i]});
    }
    // One prompt per run, counted over all three: clearing the messages leaves the recorded calls
    // alone.
    EXPECT_EQ(fenetre.compter("saisirTexte:Le fichier doit être dans le répertoire courant|Nom "
                              "du fichier à coder :"),
              3);
    EXPECT_FALSE(std::filesystem::exists("fic_compress.dat"));
}

TEST_F(Compilateur, refuseSansLeLireCeQuiNEstPasUneListe) {
    // A FIFO with no writer would be waited on for ever; a file past the bound is never read.
    ASSERT_EQ(::mkfifo("tube.txt", 0600), 0);
    ecrireOctets("enorme.txt", "ab\n");
    std::filesystem::resize_file("enorme.txt", std::uintmax_t{65} << 20);
    const std::pair<const char*, std::string> cas[] = {
        {"tube.txt", "Le fichier 'tube.txt' n'est pas un fichier ordinaire"},
        {"/dev/zero", "Le fichier '/dev/zero' n'est pas un fichier ordinaire"},
        {"enorme.txt", "je ne peux ouvrir le fichier enorme.txt"},
    };
    for (const auto& [nom, message] : cas) {
        fenetre.messages.clear();
        fenetre.saisies = {nom};
        Compresseur compresseur;
        compresserFichier(compresseur);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{message});
    }
    EXPECT_FALSE(std::filesystem::exists("fic_compress.dat"));
}

TEST_F(Compilateur, uneListePlusGrandeQuUneListeChargeeEstRefuseeSansRienEcrire) {
    // abc and bbc: the empty list, then c, b, a and b: 5 entries; the prefixes a, ab, abc, b,
    // bb and bbc: 6. The bounds are lowered to reach them.
    const struct {
        size_t arcs;
        uint32_t prefixes;
        bool compile;
    } cas[] = {{4, 6, false}, {5, 5, false}, {5, 6, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.arcs << " " << c.prefixes);
        ecrireOctets("fic_compress.dat", "ancien");
        ecrireOctets("mots.txt", "abc\nbbc\n");
        fenetre.messages.clear();
        fenetre.saisies = {"mots.txt"};
        Compresseur compresseur;
        compresseur.arcsPermis = c.arcs;
        compresseur.prefixesPermis = c.prefixes;
        compresserFichier(compresseur);
        if (c.compile) {
            EXPECT_EQ(fenetre.messages, std::vector<std::string>{cree});
            EXPECT_EQ(lireOctets("fic_compress.dat"),
                      enOctets({0x300, 0, 0xC3, 0x182, 0x201, 0x282}));
        } else {
            EXPECT_EQ(fenetre.messages,
                      std::vector<std::string>{
                          "Le fichier 'mots.txt' contient trop de mots pour être compressé"});
            EXPECT_EQ(lireOctets("fic_compress.dat"), "ancien");
        }
    }
}

TEST_F(Compilateur, leFabricantDeLaListeEchoueSurUneListeTropGrande) {
    // 1.7 million words of 15 letters, each of some 11 prefixes of its own: past the 2^24
    // prefixes of a loaded list, in 27 MB.
    std::string texte;
    texte.reserve(27 << 20);
    for (uint32_t i = 0; i < 1'700'000; ++i) {
        char tete[5];
        for (uint32_t k = 0, n = i; k < 5; ++k, n /= 26)
            tete[4 - k] = static_cast<char>('a' + n % 26);
        texte.append(tete, 5).append("aaaaaaaaaa\n");
    }
    ecrireOctets("mots.txt", texte);
    const std::string commande =
        std::string(MOZALIK_FABRIQUER_DICO) + " mots.txt liste.dat >sortie 2>erreurs";
    const int statut = std::system(commande.c_str());
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) != 0) << statut;
    EXPECT_EQ(lireOctets("erreurs"),
              "Le fichier 'mots.txt' contient trop de mots pour être compressé\n");
    EXPECT_FALSE(std::filesystem::exists("liste.dat"));
}

TEST_F(Compilateur, signaleUnFichierQuiNePeutEtreEcrit) {
    // A directory that already bears the output's name makes the write fail.
    std::filesystem::create_directory("fic_compress.dat");
    compiler("ab\n");
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Impossible d'écrire dans fic_compress.dat"});
    EXPECT_TRUE(std::filesystem::is_directory("fic_compress.dat"));
    EXPECT_EQ(nomsDuDossier("."), (std::vector<std::string>{"fic_compress.dat", "mots.txt"}));
}

using CompilateurTraduit = AvecCatalogue;

TEST_F(CompilateurTraduit, sesMessagesPassentParLeCatalogueSaufLeCaractereFautif) {
    RepertoireCourant ici(dossier.chemin());
    IhmFactice fenetre;
    langue = "en";
    // The third entry must go unused: the line naming the faulty character keeps its French form
    // even though a translation exists. The sentence before it has no entry, so it stays in French
    // too.
    ouvrirCatalogue("[Le fichier '%s' est introuvable]\nen=No file '%s'\n"
                    "[PB, la ligne %d est vide, pas de dico créé]\nen=Line %d is empty\n"
                    "[PB -> !%c! %d]\nen=Bad %c at %d\n");
    const std::pair<const char*, std::vector<std::string>> cas[] = {
        {"absent.txt", {"No file 'absent.txt'"}},
        {"vide.txt", {"Line 2 is empty"}},
        {"tab.txt", {erreurCaractere, "PB -> !\t! 1"}},
    };
    ecrireOctets("vide.txt", "a\n\n");
    ecrireOctets("tab.txt", "\t\n");
    for (const auto& [nom, messages] : cas) {
        fenetre.messages.clear();
        fenetre.saisies = {nom};
        Compresseur compresseur;
        compresserFichier(compresseur);
        EXPECT_EQ(fenetre.messages, messages) << nom;
    }
}

} // namespace
