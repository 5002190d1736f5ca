/*
 * Tests the settings store, which keeps named values in one INI file whose place depends on
 * XDG_CONFIG_HOME, or on HOME without it. Each test points that variable into its own temporary
 * folder before the first call, so the user's real settings are neither read nor changed. The
 * tests then compare exact bytes on disk, covering damaged content, two processes writing at once
 * and a file reached through a link.
 */
#include "engine/globales.h"
#include "platform/fichierini.h"
#include "platform/registre.h"
#include "support/etatdujeu.h"
#include "support/fichierstest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

TEST(Registre, valeursParDefautPuisRelues) {
    DossierTemporaire dossier;
    VariableEnvironnement config("XDG_CONFIG_HOME", dossier.chemin("conf"));
    EXPECT_EQ(lireRegistre("Chemin", "Rep", "c:\\"), "c:\\");
    EXPECT_EQ(lireRegistreEntier("Idx", "I2", 1), 1);
    EXPECT_FALSE(std::filesystem::exists(dossier.chemin("conf"))); // reading creates nothing

    ecrireRegistre("pas de bouton", "valeur", "oui");
    ecrireRegistre("Nom", "N1", "Zoé");
    ecrireRegistreEntier("Chrono", "C3", 90);
    // This writes to the same entry as N1 above, since case is ignored. The section header keeps
    // its first spelling, while the key line takes the new one, n1.
    ecrireRegistre("NOM", "n1", "Léa");
    EXPECT_EQ(cheminRegistre(), dossier.chemin("conf/mozalik/mozalik.ini"));
    EXPECT_EQ(lireOctets(cheminRegistre()), "[pas de bouton]\r\nvaleur=oui\r\n"
                                            "[Nom]\r\nn1=L\xE9\x61\r\n"
                                            "[Chrono]\r\nC3=90\r\n");
    EXPECT_EQ(lireRegistre("Pas De Bouton", "Valeur", "non"), "oui");
    EXPECT_EQ(lireRegistre("Nom", "N1", ""), "Léa");
    EXPECT_EQ(lireRegistreEntier("Chrono", "C3", 0), 90);
    EXPECT_EQ(lireRegistreEntier("Chrono", "C4", 0), 0);
}

TEST(Registre, emplacementDuFichier) {
    DossierTemporaire dossier;
    VariableEnvironnement maison("HOME", dossier.chemin("maison"));
    struct Cas {
        std::optional<std::string> xdg;
        std::string attendu;
    };
    // A trailing slash in the variable is not doubled. An empty or relative value is treated as if
    // the variable were not set, which leads to .config under HOME.
    const Cas cas[] = {
        {dossier.chemin("xdg/"), dossier.chemin("xdg/mozalik/mozalik.ini")},
        {std::nullopt, dossier.chemin("maison/.config/mozalik/mozalik.ini")},
        {"", dossier.chemin("maison/.config/mozalik/mozalik.ini")},
        {"relatif", dossier.chemin("maison/.config/mozalik/mozalik.ini")},
    };
    for (const Cas& c : cas) {
        VariableEnvironnement config("XDG_CONFIG_HOME", c.xdg);
        EXPECT_EQ(cheminRegistre(), c.attendu) << c.xdg.value_or("(none)");
    }
}

TEST(Registre, uneEcritureImpossibleLeDit) {
    DossierTemporaire dossier;
    ecrireOctets(dossier.chemin("fichier"), "");
    // The configuration folder is a regular file here, so the subfolder for the settings cannot be
    // made.
    VariableEnvironnement config("XDG_CONFIG_HOME", dossier.chemin("fichier"));
    try {
        ecrireRegistre("RepCourant", "Courant", "non");
        ADD_FAILURE() << "written";
    } catch (const ErreurEcriture& e) {
        EXPECT_EQ(std::string(e.what()), "Impossible d'écrire dans " + cheminRegistre());
    }
}

TEST(Registre, unFichierMauvaisSeLitSansRienToucherEtUneEcritureGardeLeReste) {
    using namespace std::string_literals;
    DossierTemporaire dossier;
    VariableEnvironnement config("XDG_CONFIG_HOME", dossier.chemin());
    initGlobales();
    preparerPartieEnCours(dossier.chemin());
    // The s suffix keeps the zero bytes inside the string, where a plain literal would be cut at
    // the first. The header [Nom without its closing bracket still opens a section, and [] opens
    // one with an empty name.
    const std::string mauvais = "\xFF\xFE[\0]\r\n[Nom\r\nN1=\"Zo\xE9\r\n=\r\n[]\r\nx=\0y\r\n"
                                "sans fin ni egal"s;
    ecrireOctets(cheminRegistre(), mauvais);
    const EtatDuJeu avant = etatDuJeu(dossier.chemin("mozalik/"));
    // The opening quote has no partner, so it stays part of the value.
    EXPECT_EQ(lireRegistre("Nom", "N1", "-"), "\"Zoé");
    EXPECT_EQ(lireRegistre("", "x", "-"), "\0y"s);
    EXPECT_EQ(lireRegistreEntier("Nom", "N1", 7), 7);
    // Reading a damaged file must change neither the files of the folder nor the game state
    // captured before.
    EXPECT_EQ(differences(avant, etatDuJeu(dossier.chemin("mozalik/"))), "");

    ecrireRegistreEntier("Chrono", "C1", 90);
    // The damaged bytes are kept one for one. The last line had no line end, so one is added
    // before the new section, which would otherwise be glued to it.
    EXPECT_EQ(lireOctets(cheminRegistre()), mauvais + "\r\n[Chrono]\r\nC1=90\r\n");
    // Resets the global state, which outlives this test.
    initGlobales();
}

TEST(Registre, deuxInstancesQuiEcriventEnMemeTempsGardentToutesLeursValeurs) {
    DossierTemporaire dossier;
    VariableEnvironnement config("XDG_CONFIG_HOME", dossier.chemin());
    constexpr int nbCles = 150;
    std::vector<pid_t> fils;
    for (const char* section : {"Premiere", "Seconde"}) {
        // Each child rewrites the whole file for each key. A write based on contents read before
        // the other child's last write would drop that child's keys, so the counts below show
        // whether reading and writing are done as one step.
        const pid_t pid = ::fork();
        // The child leaves through _exit, so it neither runs destructors on the folder shared with
        // its parent nor goes on with the remaining tests.
        if (pid == 0) {
            for (int k = 0; k < nbCles; ++k)
                ecrireRegistreEntier(section, "c" + std::to_string(k), k);
            ::_exit(0);
        }
        fils.push_back(pid);
    }
    for (const pid_t pid : fils) {
        int etat = 0;
        ::waitpid(pid, &etat, 0);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    const FichierIni relu(cheminRegistre());
    EXPECT_EQ(relu.lireSection("Premiere").size(), size_t{nbCles});
    EXPECT_EQ(relu.lireSection("Seconde").size(), size_t{nbCles});
    // Neither process may leave a temporary file or another extra entry behind.
    EXPECT_EQ(nomsDuDossier(dossier.chemin("mozalik")), std::vector<std::string>{"mozalik.ini"});
}

TEST(Registre, unFichierLieEstEcritDansSaCible) {
    DossierTemporaire dossier;
    VariableEnvironnement config("XDG_CONFIG_HOME", dossier.chemin());
    std::filesystem::create_directories(dossier.chemin("mozalik"));
    ecrireOctets(dossier.chemin("reglages.ini"), "[Nom]\r\nN1=Zo\xE9\r\n");
    std::filesystem::create_symlink(dossier.chemin("reglages.ini"), cheminRegistre());
    ecrireRegistreEntier("Chrono", "C1", 90);
    // Renaming a new file over the link would replace the link itself, and the target would keep
    // its old contents.
    EXPECT_TRUE(std::filesystem::is_symlink(cheminRegistre()));
    EXPECT_EQ(lireOctets(dossier.chemin("reglages.ini")),
              "[Nom]\r\nN1=Zo\xE9\r\n[Chrono]\r\nC1=90\r\n");
}
