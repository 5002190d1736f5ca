// Writes the seeds of every fuzz target into the folder given, one folder per target: files
// of each kind made by the program's own writers and the tests' (the word-list compiler, the
// best-score tables, the INI layer, the catalogue's reader, the game-record save command, the
// tests' writer of older binary files and small skin, the default skin drawn by the build),
// and a few near misses.

#include "bancpartie.h"
#include "cible.h"
#include "dossierdepart.h"
#include "formatsprogramme.h"

#include "engine/compresseur.h"
#include "engine/fichprof.h"
#include "engine/globales.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "mainwindow/peautest.h"

#include "platform/fichierini.h"
#include "platform/horloge.h"
#include "records/ecrivainbinaire.h"
#include "records/records.h"

#include <zip.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

namespace fs = std::filesystem;

namespace {

std::string racine;

void semence(const std::string& cible, const std::string& nom, const std::string& octets) {
    ecrireOctets(racine + "/" + cible + "/" + nom, octets);
}

// Words made of the letters given, every length from 1 to n, in the compiler's order.
std::string combinaisons(const std::string& lettres, int n, const std::string& debut = "") {
    std::string mots;
    for (char c : lettres) {
        const std::string mot = debut + c;
        mots += mot + "\n";
        if (n > 1)
            mots += combinaisons(lettres, n - 1, mot);
    }
    return mots;
}

const std::vector<std::pair<const char*, std::string>>& listes() {
    static const std::vector<std::pair<const char*, std::string>> textes = {
        {"ab", "ab\nabc\nb\n"},
        {"variee", "ab\nabc\nabd\na b\nb\nbbc\nl'eau\nporte\nportes\nporte-avions\nx,y\n" +
                       std::string(longueurMaxMot, 'z') + "\n"},
        {"alphabet", combinaisons("abcdefghijklmnopqrstuvwxyz", 1) + "z z\nz,z\nz-z\nz'z\n"},
        {"partages", combinaisons("aeit", 4)},
    };
    return textes;
}

void semencesDico() {
    for (const auto& [nom, texte] : listes()) {
        const std::string fichier = racine + "/dico/" + nom + ".dat";
        fs::create_directories(racine + "/dico");
        Compresseur compresseur;
        if (!compresserTexte(compresseur, "mots.txt", texte, fichier))
            throw std::runtime_error(std::string("liste refusée : ") + nom);
    }
    semence("dico", "vide.dat", std::string(8, '\0'));
}

void semencesCompresseur() {
    for (const auto& [nom, texte] : listes())
        semence("compresseur", std::string(nom) + ".txt", texte);
    semence("compresseur", "crlf.txt", "ab\r\nabc\r\nb");
    semence("compresseur", "signes.txt", "a{b\na|b\na}b\na~b\n");
    semence("compresseur", "desordre.txt", "b\na\n");
    semence("compresseur", "ligne-vide.txt", "a\n\nb\n");
    semence("compresseur", "majuscule.txt", "a\nB\n");
}

void semencesCatalogue() {
    const std::string fichier = racine + "/catalogue/msgmenus.ini";
    fs::create_directories(racine + "/catalogue");
    {
        FichProf catalogue(fichier.c_str(), 0, 1);
        const FormatsProgramme& formats = formatsProgramme();
        for (const auto* liste : {&formats.texte, &formats.entier, &formats.caractere}) {
            for (const char* format : *liste) {
                if (std::string_view(format).find('\n') != std::string_view::npos)
                    continue; // a section name holds no line break
                catalogue.ecrireChaine(format, "fr", format);
                catalogue.ecrireChaine(format, "en", "Translated: %s then more");
            }
        }
        for (const char* format : formats.entier)
            catalogue.ecrireChaine(format, "en", "Line %-5d wrong, %%");
        for (const char* format : formats.caractere)
            catalogue.ecrireChaine(format, "en", "letter !%3c!");
        for (const char* texte : formats.sansValeur)
            catalogue.ecrireChaine(texte, "en", "Un\\ntexte traduit, accentué");
    }
    semence("catalogue", "programme.ini", lireOctets(dossierDonnees() + "msgmenus.ini"));
    semence("catalogue", "lignes.ini",
            "; un commentaire\n[Le fichier '%s' est introuvable]\nen=File '%.20s' missing\n"
            "; autre\n  fr=x\n[]\nen=y\nsans egal\n[Impossible d'\xE9"
            "crire dans %s]\r\n"
            "en=Cannot write %s\r\n");
}

void semencesRecords() {
    initGlobales();
    fixerHorloge([] { return std::time_t{1772701624}; });
    cheminSauvegarde = racine + "/records/";
    fs::create_directories(cheminSauvegarde);
    TablesRecords& tables = partie.tablesRecords;
    initRecords("placeholders.bst");
    tables.sauverRecords();
    initRecords("variees.bst");
    copierChamp(tables.coupsHumains[0].joueur, "Zoé Ærø", largeurTexte);
    copierChamp(tables.coupsHumains[0].coup, "ÉLÈVE, ÉLÈVES", largeurCoup);
    tables.coupsHumains[0].score = 1200;
    copierChamp(tables.scoresHumains[1][3].texte, "Zoé, (Ana,230), (4,180)", largeurTexte);
    tables.scoresOrdinateur[3][19].score = -5;
    copierChamp(tables.meilleuresParties[0].joueurs, "12345", largeurJoueurs);
    tables.sauverRecords();
    const std::string entier = lireOctets(cheminSauvegarde + "placeholders.bst");
    semence("records", "debut.bst", entier.substr(0, entier.size() / 7));
    semence("records", "nombres.bst", "Nom\r\n0x1F\r\ndate\r\n -017xyz\n");
    fixerHorloge({});
}

void semencesIni() {
    const std::string fichier = racine + "/ini/peau.ini";
    fs::create_directories(racine + "/ini");
    FichierIni peau(fichier, FichierIni::Ecriture::differee);
    peau.ecrireChaine("Regles", "Joker", "1");
    peau.ecrireChaine("Regles", "NbLettres", "7");
    peau.ecrireChaine("Fichiers", "Records", "\"pb.bst\"");
    peau.ecrireChaine("Fichiers", "Dico", "mozalikf.dat");
    peau.ecrireChaine("Joueurs", "Nom1", "Zoé");
    peau.ecrireEntier("Joueurs", "Niveau2", -4);
    peau.sauver();
    semence("ini", "regles.ini",
            "; tête\n[Regles]\n  Joker = ' 1 '\nJOKER=2\nNbLettres=+7\n\n; fin\n[regles]\nx=y\n"
            "[Long]\nValeur=" +
                std::string(1100, 'v') + "\nligne sans egal\n[Crochet\nk=\xE9t\xE9\r\n");
}

// The game-record tests' game, saved through the save command while a person's turn waits,
// then over, and as an older version; the same game in the older binary records, and parameter
// sets of each version.
class PartieEnregistree : public BancPartie {
public:
    void enregistrer() {
        jouerPartie();
        semence("recap", "en-cours.mz2", sauver("en-cours.mz2"));
        for (int version : {10, 15, 16, 17, 20})
            semence("recapbinaire", "v" + std::to_string(version) + ".mzr",
                    recapBinaireDeLaPartie(version));
        for (int version : {10, 11, 20})
            semence("parametres", "v" + std::to_string(version) + ".mzp",
                    jeuParametres(version, "jeu", "petit.dat", version == 20));
        partie.partieEnCours = false;
        semence("recap", "finie.mz2", sauver("finie.mz2"));
        FichierIni(fichier("finie.mz2")).ecrireChaine("General", "Version", "21");
        semence("recap", "version21.mz2", lireOctets(fichier("finie.mz2")));
    }
};

void semencesRecap() {
    PartieEnregistree().enregistrer();
}

// The window tests' small skin, the default skin's files as the build draws them, and a small
// archive of awkward names.
void semencesPeau() {
    const std::string miniature = preparerDossierDepart(racine + "/depart/");
    semence("peau", "miniature.peau", lireOctets(miniature));
    fs::remove_all(racine + "/depart");
    const std::string donnees = dossierDonnees();
    for (const auto& f : fs::directory_iterator(donnees))
        if (f.path().extension() == ".peau")
            semence("peau", f.path().filename().string(), lireOctets(f.path().string()));
    // The default archive's names and folders, each entry small: unpacking its 1.5 MB of
    // images would be most of the time of each input grown from it.
    std::vector<std::pair<std::string, std::string>> entrees;
    int erreur = 0;
    if (zip_t* defaut = zip_open((donnees + "mozalik640_480.zip").c_str(), ZIP_RDONLY, &erreur)) {
        for (zip_int64_t i = 0; i < zip_get_num_entries(defaut, 0); ++i)
            entrees.emplace_back(zip_get_name(defaut, static_cast<zip_uint64_t>(i), 0),
                                 std::string(48, 'B'));
        zip_discard(defaut);
    }
    fs::create_directories(racine + "/archive");
    ecrireZip(racine + "/archive/defaut.zip", entrees);
    ecrireZip(racine + "/archive/noms.zip", {{"fond.bmp", std::string(64, 'B')},
                                             {"Sous\\Dossier\\Image.BMP", "x"},
                                             {"sous/dossier/", ""},
                                             {"vide", ""}});
    semence("contours", "contours.dat", lireOctets(donnees + "contours.dat"));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : %s dossier\n", argv[0]);
        return 2;
    }
    racine = argv[1];
    fs::remove_all(racine);
    semencesDico();
    semencesCompresseur();
    semencesCatalogue();
    semencesRecords();
    semencesIni();
    semencesRecap();
    semencesPeau();
    return 0;
}
