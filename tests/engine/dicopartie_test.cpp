#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "listesdetest.h"
#include "support/etatdujeu.h"
#include "support/fichierstest.h"
#include "support/ihmfactice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sys/stat.h>

namespace {

// The list of the single word ab: list 1 holds b (end of word, last), list 2 holds a (last,
// child list 1), the root points at list 2.
const std::vector<uint32_t> listeAb = {0x200, 0, 0xC2, 0x181};

// Every kind of character, shared endings, a word that extends another and the longest word,
// in the order the compiler wants (space, comma, hyphen and apostrophe sort after z).
const std::string listeVariee = "ab\nabc\nabd\na b\nb\nbbc\nl'eau\nporte\nportes\nporte-avions\n"
                                "x,y\n" +
                                std::string(longueurMaxMot, 'z') + "\n";

// n levels of 30 edges, each edge pointing at the level below: 30^n words of n + 1 letters in
// 120 n + 12 bytes.
std::string listeExplosive(int niveaux) {
    // Word 0 is kept for the root, which is known only once the top level exists.
    std::vector<uint32_t> mots = {0, 0, 0xC1}; // list 1: a
    uint32_t niveau = 1;
    for (int n = 0; n < niveaux; ++n) {
        // A list's number is one less than the index of its first word: the first level starts at
        // word 3 and is list 2.
        const auto debut = static_cast<uint32_t>(mots.size() - 1);
        // Codes must rise within a list, and only its last edge carries the end bit.
        for (uint32_t code = 1; code <= codeMax; ++code)
            mots.push_back(code | niveau << decalageFils | (code == codeMax ? bitDernierArc : 0));
        niveau = debut;
    }
    mots[0] = niveau << decalageFils;
    return enOctets(mots);
}

class Dico : public ::testing::Test {
protected:
    DossierTemporaire dossier;
    RepertoireCourant ici{dossier.chemin()};
    IhmFactice fenetre;
    DicoPartie dico;

    bool estMot(std::string texte) { return finDeMot(dico.chercherMot(dico.racine, texte.data())); }
};

TEST_F(Dico, chercherMotSuitLesArcsDuFichier) {
    ecrireOctets("ab.dat", enOctets(listeAb));
    dico.chargerDico("ab.dat");
    ASSERT_EQ(dico.nomDico, "ab.dat");
    // The result is the last edge followed, not a yes or no: "a" gives 0x181, which lacks the
    // end-of-word bit 0x40. An empty text gives the starting edge back, and 0 means there is no
    // such path.
    const std::pair<const char*, uint32_t> cas[] = {
        {"ab", 0xC2},
        {"AB", 0xC2},
        {"aB", 0xC2},
        {"a", 0x181},
        {"", 0x200},
        {"abb", 0},
        {"b", 0},
        {"ba", 0},
        // Characters whose low five bits are those of b but that are no letter.
        {"a\"", 0},
        {"a\xE2", 0},
        {"a\x82", 0},
    };
    for (const auto& [texte, arc] : cas) {
        std::string tampon = texte;
        EXPECT_EQ(dico.chercherMot(dico.racine, tampon.data()), arc) << texte;
    }
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(Dico, lesSignesSontDesCaracteresDeLaListe) {
    compilerListe(listeVariee, "variee.dat");
    dico.chargerDico("variee.dat");
    // An edge keeps only five bits of its character: '}' (0x7D) and ']' (0x5D) both give 29, and
    // '4' (0x34) gives 20 like t. A search must therefore check the whole character, not just
    // those bits.
    const std::pair<const char*, bool> cas[] = {
        {"porte-avions", true}, {"porte}avions", true},  {"PORTE-AVIONS", true},
        {"porteavions", false}, {"porte]avions", false}, // ']' has the hyphen's low bits
        {"a b", true},          {"a[b", false},          {"l'eau", true},
        {"x,y", true},          {"porte", true},         {"porte-", false},
        {"por4e", false}, // '4' has the low bits of t
    };
    for (const auto& [texte, mot] : cas)
        EXPECT_EQ(estMot(texte), mot) << texte;

    // The search writes into the caller's buffer: the hyphen becomes '}', whose low bits are the
    // stored code. A second search on the same buffer still finds the word.
    char tampon[] = "porte-avions";
    dico.chercherMot(dico.racine, tampon);
    EXPECT_STREQ(tampon, "porte}avions");
}

TEST_F(Dico, lExportRedonneLaListeQuiRedonneLeFichier) {
    compilerListe(listeVariee, "variee.dat");
    dico.chargerDico("variee.dat");
    ASSERT_TRUE(dico.exporterDico(""));
    EXPECT_EQ(lireOctets("dico.txt"), listeVariee);
    compilerListe(lireOctets("dico.txt"), "encore.dat");
    EXPECT_EQ(lireOctets("encore.dat"), lireOctets("variee.dat"));
    EXPECT_TRUE(fenetre.messages.empty());
}

TEST_F(Dico, exporterDicoNeGardeQueLesMotsDuPrefixe) {
    compilerListe(listeVariee, "variee.dat");
    dico.chargerDico("variee.dat");
    // The prefix itself is exported when it is a word. With no match the export still succeeds,
    // and empties the file left by the case before.
    const std::pair<const char*, const char*> cas[] = {
        {"porte", "porte\nportes\nporte-avions\n"},
        {"ab", "ab\nabc\nabd\n"},
        {"q", ""},
        {"portez", ""},
    };
    for (const auto& [prefixe, texte] : cas) {
        ASSERT_TRUE(dico.exporterDico(prefixe));
        EXPECT_EQ(lireOctets("dico.txt"), texte) << prefixe;
    }
}

TEST_F(Dico, exporterDicoSignaleUnFichierQuiNePeutEtreEcrit) {
    std::filesystem::create_directory("dico.txt");
    EXPECT_FALSE(dico.exporterDico(""));
    EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Impossible d'écrire dans dico.txt"});
    EXPECT_EQ(nomsDuDossier("."), std::vector<std::string>{"dico.txt"});
}

TEST_F(Dico, sansListeAucunMotNExiste) {
    EXPECT_EQ(dico.racine, 0u);
    EXPECT_FALSE(estMot("ab"));
    ASSERT_TRUE(dico.exporterDico(""));
    EXPECT_EQ(lireOctets("dico.txt"), "");
}

TEST_F(Dico, leMemeNomNEstPasRelu) {
    ecrireOctets("ab.dat", enOctets(listeAb));
    dico.chargerDico("ab.dat");
    // Another valid list under the same name: its root 0x300 would show if the file were read
    // again.
    ecrireOctets("ab.dat", enOctets({0x300, 0, 0xC3, 0x182, 0x201, 0x282}));
    dico.chargerDico("ab.dat");
    EXPECT_EQ(dico.racine, 0x200u);
    EXPECT_TRUE(fenetre.messages.empty());
}

struct CasMauvais {
    const char* cas;
    std::optional<std::string> octets; // none: no such file
    const char* message;
};

TEST_F(Dico, unFichierMauvaisLaisseLaListePrecedente) {
    const char* introuvable = "Le fichier 'mauvais.dat' est introuvable";
    const char* invalide = "Le fichier 'mauvais.dat' n'est pas un dictionnaire valide";
    // A child must be the start of an earlier list, which rules out loops. In "racine dans une
    // liste", 0x400 names word 5, the second edge of the list that starts at word 4. In "fils vers
    // sa liste", 0x1C2 sits in list 1 and points at list 1. The root 0x240 carries the end-of-word
    // bit, which would make the empty text a word. listeExplosive(5) takes only 612 bytes but
    // holds 30^5 = 24300000 words.
    const CasMauvais cas[] = {
        {"absent", std::nullopt, introuvable},
        {"vide", "", introuvable},
        {"3 octets", enOctets({0x200}).substr(0, 3), invalide},
        {"4 octets", enOctets({0x200}), invalide},
        {"pas un multiple de 4", enOctets({0x200, 0, 0xC2}).substr(0, 10), invalide},
        {"mot 1 non nul", enOctets({0x200, 5, 0xC2, 0x181}), invalide},
        {"racine hors du fichier", enOctets({0x500, 0, 0xC2, 0x181}), invalide},
        {"racine vers une liste absente", enOctets({0x100, 0}), invalide},
        {"le mot vide", enOctets({0x240, 0, 0xC2, 0x181}), invalide},
        {"plus de mots qu'un export n'en ecrira", listeExplosive(5), invalide},
        {"racine dans une liste", enOctets({0x400, 0, 0xC3, 0x182, 0x201, 0x282}), invalide},
        {"derniere liste sans fin", enOctets({0x200, 0, 0xC2, 0x101}), invalide},
        {"code 0", enOctets({0x200, 0, 0xC0, 0x181}), invalide},
        {"code 31", enOctets({0x200, 0, 0xDF, 0x181}), invalide},
        {"codes descendants", enOctets({0x300, 0, 0xC3, 0x182, 0x202, 0x281}), invalide},
        {"code repete", enOctets({0x300, 0, 0xC3, 0x182, 0x201, 0x281}), invalide},
        {"fils vers sa liste", enOctets({0x200, 0, 0x1C2, 0x181}), invalide},
        {"fils vers une liste suivante", enOctets({0x200, 0, 0x2C2, 0x181}), invalide},
        {"fils dans une liste", enOctets({0x500, 0, 0xC3, 0x182, 0x201, 0x282, 0x481}), invalide},
    };
    ecrireOctets("bon.dat", enOctets(listeAb));
    dico.chargerDico("bon.dat");
    for (const CasMauvais& c : cas) {
        SCOPED_TRACE(c.cas);
        std::filesystem::remove("mauvais.dat");
        if (c.octets)
            ecrireOctets("mauvais.dat", *c.octets);
        fenetre.messages.clear();
        dico.chargerDico("mauvais.dat");
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(dico.nomDico, "bon.dat");
        EXPECT_EQ(dico.racine, 0x200u);
        EXPECT_TRUE(estMot("ab"));
    }
}

TEST_F(Dico, unFichierSpecialEstDitPourCeQuIlEstSansAttendre) {
    // A FIFO with no writer would be waited on for ever; none of these states a size.
    ASSERT_EQ(::mkfifo("tube.dat", 0600), 0);
    std::filesystem::create_directory("dossier.dat");
    ecrireOctets("bon.dat", enOctets(listeAb));
    dico.chargerDico("bon.dat");
    for (const std::string nom : {"tube.dat", "dossier.dat", "/dev/zero", "/proc/self/pagemap"}) {
        fenetre.messages.clear();
        dico.chargerDico(nom);
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{"Le fichier '" + nom +
                                                             "' n'est pas un fichier ordinaire"});
        EXPECT_EQ(dico.nomDico, "bon.dat");
        EXPECT_TRUE(estMot("ab"));
    }
}

// Works on the global dicoPartie, with full paths because the current directory is not changed
// here.
TEST(DicoEnPartie, unFichierMauvaisNeToucheNiLaPartieNiAucunFichier) {
    DossierTemporaire dossier;
    IhmFactice fenetre;
    initGlobales();
    preparerPartieEnCours(dossier.chemin());
    const std::string mauvais[] = {enOctets({0x100, 0}), enOctets({0x240, 0, 0xC2, 0x181}),
                                   listeExplosive(5), "pas une liste"};
    for (const std::string& octets : mauvais) {
        ecrireOctets(dossier.chemin("mauvais.dat"), octets);
        // Taken once the bad file is in place, so that only the load can make a difference.
        const EtatDuJeu avant = etatDuJeu(dossier.chemin());
        fenetre.messages.clear();
        dicoPartie.chargerDico(dossier.chemin("mauvais.dat"));
        EXPECT_EQ(fenetre.messages.size(), 1u);
        EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin())), "");
    }
    initGlobales();
}

TEST_F(Dico, uneListeTropGrandeEstRefuseeSansEtreLue) {
    // A sparse file of 20 GB: its size alone refuses it, before anything is allocated, and so
    // does a size just past what 24-bit child indexes can reach.
    ecrireOctets("bon.dat", enOctets(listeAb));
    dico.chargerDico("bon.dat");
    // Child numbers stop at 2^24 - 1, which is word 2^24, so edges can reach no further than 2^26
    // + 4 bytes. The second size is one word more and still a multiple of 4, so its alignment is
    // no reason to refuse it.
    for (const std::uintmax_t taille : {std::uintmax_t{20} << 30, (std::uintmax_t{1} << 26) + 8}) {
        ecrireOctets("grande.dat", "");
        std::filesystem::resize_file("grande.dat", taille);
        fenetre.messages.clear();
        dico.chargerDico("grande.dat");
        EXPECT_EQ(
            fenetre.messages,
            std::vector<std::string>{"Le fichier 'grande.dat' n'est pas un dictionnaire valide"});
        EXPECT_EQ(dico.nomDico, "bon.dat");
    }
}

TEST_F(Dico, uneListeDeMillionsDeMotsSeCharge) {
    // Holds 30^4 = 810000 words in 492 bytes. The word looked up below follows the edge z through
    // four levels, then the single a of list 1.
    ecrireOctets("grande.dat", listeExplosive(4));
    dico.chargerDico("grande.dat");
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_TRUE(estMot("zzzza"));
}

TEST_F(Dico, uneListeSansMotSeCharge) {
    // A root of 0 has no child list, so the file is valid but holds no word.
    ecrireOctets("vide.dat", enOctets({0, 0}));
    dico.chargerDico("vide.dat");
    EXPECT_EQ(dico.nomDico, "vide.dat");
    EXPECT_TRUE(fenetre.messages.empty());
    EXPECT_FALSE(estMot("a"));
}

TEST_F(Dico, leDemarrageChargeMozalikfDuRepertoireCourant) {
    initGlobales();
    EXPECT_EQ(fenetre.messages,
              std::vector<std::string>{"Le fichier 'mozalikf.dat' est introuvable"});
    EXPECT_EQ(dicoPartie.nomDico, "");

    // The first start found no file and left the name empty; calling initGlobales again picks up
    // the one written here.
    ecrireOctets("mozalikf.dat", enOctets(listeAb));
    initGlobales();
    EXPECT_EQ(dicoPartie.nomDico, "mozalikf.dat");
    EXPECT_EQ(dicoPartie.racine, 0x200u);
    detruireGlobales();
    EXPECT_EQ(dicoPartie.nomDico, "");
    EXPECT_TRUE(dicoPartie.arcs.empty());
}

} // namespace
