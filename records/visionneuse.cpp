/*
 * Builds the whole export in one UTF-8 string, then converts it and writes it in a single
 * replacement of the file. The four ajouter functions for the heading, board, date and moves must
 * run in that order, because each continues the text where the previous one stopped and the blocks
 * opened by the first are closed by the last. The data come from partie, dicoPartie and
 * historique, which are left unchanged.
 */
#include "records/visionneuse.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/traduire.h"
#include "platform/cp1252.h"
#include "platform/ecriture.h"
#include "platform/horloge.h"

#include <cstdarg>
#include <cstdio>
#include <ctime>

namespace {
// printf onto the end of texte.
[[gnu::format(printf, 2, 3)]] void ajouter(std::string& texte, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The first vsnprintf measures and the second writes; a va_list cannot be used twice, hence
    // the copy. The extra byte holds the terminating zero and is removed afterwards: for 5
    // characters the text grows by 6, then shrinks by 1. No argument may point into texte, since
    // resize can move its buffer.
    va_list copie;
    va_copy(copie, args);
    const int n = std::vsnprintf(nullptr, 0, format, copie);
    va_end(copie);
    if (n > 0) {
        const std::size_t debut = texte.size();
        texte.resize(debut + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(texte.data() + debut, static_cast<std::size_t>(n) + 1, format, args);
        texte.resize(debut + static_cast<std::size_t>(n));
    }
    va_end(args);
}

std::string nomDuJoueur(int16_t numero) {
    return numero >= 1 && numero <= maxJoueurs ? partie.joueurs.noms[numero - 1] : std::string();
}

void ajouterEnTete(std::string& t) {
    const Joueurs& js = partie.joueurs;
    const int n = std::min<int>(partie.nbJoueurs, maxJoueurs);
    ajouter(t, "version = %d;\n", 1);
    ajouter(t, "libelle = \"mozalik\";\n\n");
    ajouter(t, "groupe \"mozalik\",\" \"\n{\n\tvek = 2;\n\tnbjoueurs = %d;\n", partie.nbJoueurs);
    for (int i = 0; i < n; ++i)
        ajouter(t, "\t//niveau (%1d) nom: %s -> %4d pts\n", js.niveaux[i], js.noms[i].c_str(),
                js.scores[i]);
    ajouter(t, "\tpartie \"");
    for (int i = 0; i < n; ++i)
        ajouter(t, i == 0 ? "%s" : ", %s", js.noms[i].c_str());
    // This brace and that of the group stay open until the end of ajouterCoups.
    ajouter(t, "\"\n\t{");
}

void ajouterPlateau(std::string& t) {
    for (int l = 1; l <= maxLettres; ++l) {
        ajouter(t, "\n\t\t//");
        for (int c = 1; c <= maxLettres; ++c) {
            const char carre = static_cast<char>(dicoPartie.plateauH[l][c]);
            const bool lettre = (carre >= 'a' && carre <= 'z') || (carre >= 'A' && carre <= 'Z');
            t += lettre ? carre : '.';
        }
    }
}

void ajouterDate(std::string& t) {
    const std::time_t maintenant_ = maintenant();
    std::tm d{};
    localtime_r(&maintenant_, &d);
    // The leading line feed ends the last board row. The fields are padded with blanks, not zeros:
    // five past nine gives " 9 5" as the time. tm_mon counts from 0 and tm_year from 1900.
    ajouter(t, "\n\t\tdate = \"%2d%2d%4d\";\n", d.tm_mday, d.tm_mon + 1, d.tm_year + 1900);
    ajouter(t, "\t\theure = \"%2d%2d\";\n", d.tm_hour, d.tm_min);
    ajouter(t, "\t\ttireur = \"\";\n");
}

void ajouterCoups(std::string& t) {
    const int finis = static_cast<int>(historique.size()) - 1;
    const std::string& premier = partie.joueurs.noms[0];
    // These two modes are recognised by the first player's name, so the literals must match it
    // exactly. Otherwise 1 + nbJoueurs entries are taken off the count: 20 finished entries with 3
    // players give 16.
    const bool seul = premier == "Mode Résolution" || premier == "Mode Test";
    ajouter(t, "\t\tnbcoups = %d;\n", seul ? finis : finis - (1 + partie.nbJoueurs));
    int16_t cumul = 0;
    for (int i = 0; i < partie.nbJoueurs && i < maxJoueurs; ++i)
        cumul = static_cast<int16_t>(cumul + partie.joueurs.scores[i]);
    ajouter(t, "\t\tcumul = %d;\n", cumul);
    int16_t somme = 0;
    for (int i = 0; i < finis; ++i) {
        const c_historique& e = historique[i];
        somme = static_cast<int16_t>(somme + e.Pts);
        // An entry without points becomes a comment line and leaves the running total alone:
        // points of 12, 0 and 30 give a move at 12, a comment, then a move at 42.
        if (e.Pts == 0) {
            ajouter(t, "\t\t//coup {%s;}\n", std::string(texteChamp(e.valcoup)).c_str());
            continue;
        }
        std::string mot(texteChamp(e.MotVlx));
        // A star marks a move that placed as many tiles as the rack has places.
        if (e.nbPlaces == partie.nbLettres)
            mot += "*";
        ajouter(t, "\t\tcoup {tirage = %s;top = %s,%s,\"%s\",\"%s\",%d,%d;}\n",
                std::string(texteChamp(e.valreglette)).c_str(), mot.c_str(),
                std::string(texteChamp(e.ValSens)).c_str(), nomDuJoueur(e.J).c_str(),
                std::string(texteChamp(e.Duree)).c_str(), e.Pts, somme);
    }
    ajouter(t, "\t}\n}\n");
}

// The text's line feeds become CR LF.
std::string avecCrLf(const std::string& texte) {
    std::string r;
    r.reserve(texte.size() + texte.size() / 16);
    for (char c : texte) {
        // The text must hold bare line feeds up to here: an existing CR LF would come out as CR CR
        // LF.
        if (c == '\n')
            r += '\r';
        r += c;
    }
    return r;
}
} // namespace

void exporterVisionneuse(const std::string& chemin) {
    if (partie.duplicate)
        return;
    std::string texte;
    ajouterEnTete(texte);
    ajouterPlateau(texte);
    ajouterDate(texte);
    ajouterCoups(texte);
    if (!remplacerFichier(chemin, avecCrLf(utf8VersCp1252(texte))))
        ihm().afficherMessage(traduire("Création du fichier récap. impossible"));
}
