#include "engine/saisiedp.h"

#include "engine/champs.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/traduire.h"
#include "platform/cp1252.h"

#include <cstdlib>

namespace {
// The decimal conversion of the C library: leading blanks and a sign, digits up to the first
// other character, 0 without a digit.
int16_t nombre(const std::string& texte) {
    return static_cast<int16_t>(std::strtol(texte.c_str(), nullptr, 10));
}

// A value and its share of the move kept for the turn; a turn without a kept move, or one of
// value 0, has no share to show.
std::string texteValeur(int16_t valeur, std::size_t tour) {
    std::string texte = std::to_string(valeur);
    if (tour >= coupsRetenus.size() || coupsRetenus[tour].valeur == 0)
        return texte + " (\u2014)";
    return texte + " (" + std::to_string(valeur * 100 / coupsRetenus[tour].valeur) + " %)";
}

bool surPlateau(int16_t n) {
    return n >= 1 && n <= partie.dimension;
}
} // namespace

bool ajouterSaisieHumain(const std::string& coup, const std::string& position,
                         const std::string& valeur) {
    if (!chronoEnMarche)
        return false;
    chronoEnMarche = false;
    saisieDP saisie;
    saisie.setCoup(coup);
    saisie.setPosition(position);
    saisie.setValeur(nombre(valeur));
    saisiesHumain.push_back(saisie);
    return true;
}

std::vector<LigneRecap> grilleRecapDuplicate() {
    const std::string titres = traduire("Tirage|Position|Coup|Valeur");
    LigneRecap entetes;
    for (short k = 1; k <= 4; ++k)
        entetes[k] = champListe(titres, k);
    for (short k = 2; k <= 4; ++k)
        entetes[k + 3] = champListe(titres, k);
    std::vector<LigneRecap> grille{entetes};
    for (std::size_t i = 0; i < saisiesHumain.size(); ++i) {
        LigneRecap ligne;
        ligne[0] = std::to_string(i);
        if (i < topsTour.size()) {
            const saisieDP& top = topsTour[i];
            ligne[1] = top.tirage;
            ligne[2] = top.position;
            ligne[3] = top.coup;
            ligne[4] = texteValeur(top.valeur, i);
        }
        const saisieDP& saisie = saisiesHumain[i];
        ligne[5] = saisie.position;
        ligne[6] = saisie.coup;
        ligne[7] = texteValeur(saisie.valeur, i);
        grille.push_back(ligne);
    }
    grille.emplace_back();
    return grille;
}

int ligneCouranteRecap(std::size_t nbLignes) {
    // Each entry's row made the row count less 4 current once the grid had more than 4 rows;
    // the last entry found one row less than the grid ends with.
    return nbLignes > 5 ? static_cast<int>(nbLignes - 5) : 1;
}

bool lirePosition(const std::string& texte, char& sens, int16_t& colonne, int16_t& ligne) {
    const std::size_t n = nbCaracteres(texte);
    if (n < 2 || n > 3)
        return false;
    const char premier = majuscule(texte[0]);
    char s;
    int16_t c, l;
    if (premier >= 'A' && premier <= 'Z') {
        s = 'H';
        l = static_cast<int16_t>(premier - 64);
        c = nombre(texte.substr(1));
    } else {
        // The last character is one byte when it can name a row; any other gives no row.
        s = 'V';
        const unsigned char dernier = static_cast<unsigned char>(majuscule(texte.back()));
        l = static_cast<int16_t>(dernier < 0x80 ? dernier - 64 : 0);
        c = nombre(texte.substr(0, texte.size() - 1));
    }
    const bool valide = surPlateau(l) && surPlateau(c);
    sens = valide ? s : 0;
    colonne = valide ? c : 0;
    ligne = valide ? l : 0;
    return valide;
}
