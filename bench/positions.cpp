/*
 * Turns the text of a positions file into Position values and back, and runs the move search on
 * one of them. lirePositions looks for each "board" line, then lirePosition consumes the rest of
 * that position through the same Lecteur, so both share one cursor and one line count. Installing,
 * searching and reading the result communicate through the globals dicoPartie, partie and
 * goodMove, so they are called in that order, one position at a time.
 */
#include "bench/positions.h"

#include "engine/dicopartie.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/recherche.h"
#include "engine/saisiedp.h"

#include <algorithm>
#include <cstring>

namespace {

std::string_view sansCommentaire(std::string_view ligne) {
    // Without a '#', find gives npos and substr keeps the whole line. A line holding only a
    // comment comes out empty, so it ends a position just as a blank line does.
    ligne = ligne.substr(0, ligne.find('#'));
    const auto fin = ligne.find_last_not_of(" \t\r");
    return fin == std::string_view::npos ? std::string_view{} : ligne.substr(0, fin + 1);
}

bool estLettreDeReglette(char c) {
    return c == '?' || (c >= 'A' && c <= 'Z');
}

class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : reste_(texte) {}

    // The next line without its comment; false at the end of the text.
    bool suivante(std::string_view& ligne) {
        if (reste_.empty())
            return false;
        // A last line without '\n' is still returned: fin is npos, the rest is taken whole and
        // reste_ becomes empty. A final '\n' adds no extra empty line.
        const auto fin = reste_.find('\n');
        ligne = sansCommentaire(reste_.substr(0, fin));
        reste_ = fin == std::string_view::npos ? std::string_view{} : reste_.substr(fin + 1);
        ++numero_;
        return true;
    }
    // The result is false in every case, so that a parser can report the last line read and give
    // up in one return statement.
    bool echec(const std::string& message, std::string& erreur) const {
        erreur = "ligne " + std::to_string(numero_) + " : " + message;
        return false;
    }
    int numero() const { return numero_; }

private:
    std::string_view reste_;
    int numero_ = 0;
};

bool lirePosition(Lecteur& lecteur, Position& p, std::string& erreur) {
    std::string_view ligne;
    for (int r = 0; r < cotePosition; ++r) {
        // The exact length is checked before the copy below, which indexes 15 characters without
        // further tests.
        if (!lecteur.suivante(ligne) || ligne.size() != cotePosition ||
            ligne.find_first_not_of(".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") !=
                std::string_view::npos)
            return lecteur.echec("15 cases attendues ('.', A-Z, a-z)", erreur);
        for (int c = 0; c < cotePosition; ++c)
            p.plateau[r][c] =
                ligne[static_cast<size_t>(c)] == '.' ? 0 : ligne[static_cast<size_t>(c)];
    }
    // Trailing spaces are already trimmed, so an empty rack arrives as "rack" alone, without the
    // space that "rack " asks for.
    if (!lecteur.suivante(ligne) || !(ligne == "rack" || ligne.starts_with("rack ")))
        return lecteur.echec("'rack' attendu", erreur);
    std::string_view lettres = ligne.substr(4);
    // For an empty rack find_first_not_of gives npos; min brings it down to the size, 0, since
    // removing more than the view holds is undefined.
    lettres.remove_prefix(std::min(lettres.find_first_not_of(' '), lettres.size()));
    for (char c : lettres)
        if (!estLettreDeReglette(c))
            return lecteur.echec("lettre de réglette inconnue", erreur);
    if (lettres.size() > maxLettres)
        return lecteur.echec("réglette de plus de 15 lettres", erreur);
    p.reglette = std::string(lettres);
    // The end of the text or a blank line closes the position here, and niveau keeps its default.
    if (!lecteur.suivante(ligne) || ligne.empty())
        return true;
    if (ligne == "strength 0" || ligne == "strength 2" || ligne == "strength 4" ||
        ligne == "strength 6")
        p.niveau = static_cast<int16_t>(ligne.back() - '0');
    else
        return lecteur.echec("'strength 0', 2, 4 ou 6, ou une ligne vide, attendu", erreur);
    if (lecteur.suivante(ligne) && !ligne.empty())
        return lecteur.echec("ligne vide attendue", erreur);
    return true;
}

} // namespace

bool lirePositions(std::string_view texte, std::vector<Position>& positions, std::string& erreur) {
    Lecteur lecteur(texte);
    std::string_view ligne;
    while (lecteur.suivante(ligne)) {
        if (ligne.empty())
            continue;
        if (ligne != "board")
            return lecteur.echec("'board' attendu", erreur);
        // The entry is added before it is read, so after a false return the last element may be
        // only partly filled. Positions already in the vector are kept.
        Position& p = positions.emplace_back();
        p.ligne = lecteur.numero();
        if (!lirePosition(lecteur, p, erreur))
            return false;
    }
    return true;
}

std::string ecrirePosition(const Position& p) {
    std::string texte = "board\n";
    for (const auto& rangee : p.plateau) {
        for (uint8_t carre : rangee)
            texte += carre ? static_cast<char>(carre) : '.';
        texte += '\n';
    }
    // An empty rack gives "rack " with a trailing space, which the reader trims and accepts.
    texte += "rack " + p.reglette + "\n";
    if (p.niveau != niveauExcellent)
        texte += "strength " + std::to_string(p.niveau) + "\n";
    return texte + "\n";
}

bool installerPosition(const Position& p) {
    // Tested before anything is changed: a rack that is too long leaves the game as it was. A
    // letter past the board size is found only after the views have been emptied and partly
    // written.
    if (static_cast<int>(p.reglette.size()) > partie.nbLettres)
        return false;
    dicoPartie.viderPlateaux();
    for (int r = 0; r < cotePosition; ++r) {
        for (int c = 0; c < cotePosition; ++c) {
            const uint8_t carre = p.plateau[r][c];
            if (carre && (r >= partie.dimension || c >= partie.dimension))
                return false;
            // The views count rows and columns from 1: plateau[0][0] goes to square (1, 1).
            dicoPartie.ecrireCase(r + 1, c + 1, carre);
        }
    }
    dicoPartie.assurerControles();
    partie.joueurCourant = 0;
    partie.joueurs.niveaux[0] = p.niveau;
    // copy writes no terminating zero; clearing the whole array first supplies it and removes the
    // letters of a longer earlier rack.
    std::memset(partie.joueurs.reglettesTexte[0], 0, sizeof partie.joueurs.reglettesTexte[0]);
    p.reglette.copy(partie.joueurs.reglettesTexte[0], p.reglette.size());
    return true;
}

void chercherPosition() {
    if (historique.empty())
        ajouterHistorique();
    rechercherCoups(dicoPartie, false);
    topsTour.clear();
    coupsRetenus.clear();
}

std::string texteResultat() {
    if (goodMove.meilleurScore == scoreAucun)
        return "-1000 - - 0";
    return std::to_string(goodMove.score) + " " + goodMove.textePosition + " " + goodMove.mot +
           " " + std::to_string(partie.nbEgalites);
}
