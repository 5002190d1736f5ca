#include "mainwindow/coupsaisi.h"

#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/reglages.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "engine/verifcoup.h"
#include "mainwindow/quejouezvous.h"
#include "mainwindow/tform1.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace {

struct Curseur {
    int colonne, ligne, pasColonne, pasLigne;
    bool horsPlateau() const { return colonne > partie.dimension || ligne > partie.dimension; }
    bool libre() const { return horsPlateau() || dicoPartie.plateauH[ligne][colonne] == 0; }
    void avancer() {
        colonne += pasColonne;
        ligne += pasLigne;
    }
};

// The word and its direction typed in the window; false when nothing was accepted.
bool demanderMot(TForm1* form, std::string& mot, bool& horizontal) {
    TFQJouezVous& f = *FQJouezVous;
    if (partie.posSaisieDuplicate.gauche != 0 || partie.posSaisieDuplicate.haut != 0) {
        f.posGauche = partie.posSaisieDuplicate.gauche;
        f.posHaut = partie.posSaisieDuplicate.haut;
    } else {
        f.posGauche = form->x() + 150;
        f.posHaut = form->y() + form->ListBox1.y() + 55;
    }
    f.valide = 0;
    f.LettresJouees.clear();
    f.exec();
    if (f.valide == 0)
        return false;
    mot = f.LettresJouees.text().toStdString();
    horizontal = f.RSens.itemIndex() != 1;
    return true;
}

// The letters of the word that fall on empty squares; the start moves past the word's letters
// already on the board before the first new one.
std::string nouvellesLettres(const std::string& mot, Curseur& depart) {
    std::string nouvelles;
    Curseur c = depart;
    for (const char lettre : mot) {
        if (c.libre())
            nouvelles += lettre;
        else if (nouvelles.empty())
            depart.avancer();
        c.avancer();
    }
    return nouvelles;
}

char lettreDuJoker() {
    for (;;) {
        std::string reponse;
        if (ihm().saisirTexte(traduire("Quelle lettre pour le joker ? "),
                              traduire("Votre lettre ( de 'A' à 'Z'): "), reponse) &&
            !reponse.empty()) {
            const char l = static_cast<char>(std::tolower(static_cast<unsigned char>(reponse[0])));
            if (l >= 'a' && l <= 'z')
                return l;
        }
    }
}

void poser(const Curseur& c, char lettre) {
    dicoPartie.ecrireCase(c.ligne, c.colonne, static_cast<uint8_t>(lettre));
}

// Lays the letter on the cursor's square from the current player's rack; false (told) when the
// rack has it neither as a tile nor through a blank.
bool poserLettre(const Curseur& c, char lettre, int i, int n) {
    Reglette& reglette = partie.reglettes[partie.joueurCourant];
    c_historique& entree = entreeOuverte();
    const bool lettreValide = lettre == '?' || (lettre >= 'A' && lettre <= 'Z');
    if (lettreValide && lettre != '?' && reglette[lettre - 'A' + 1] > 0) {
        poser(c, lettre);
        --reglette[lettre - 'A' + 1];
        goodMove.lettresMain[i] = lettre;
        entree.lettre[n - 1 - i] = lettre;
        return true;
    }
    if (lettreValide && reglette[indiceJoker] > 0) {
        const char l = lettre == '?'
                           ? lettreDuJoker()
                           : static_cast<char>(std::tolower(static_cast<unsigned char>(lettre)));
        poser(c, l);
        --reglette[indiceJoker];
        // The take-back knows a blank by this byte.
        goodMove.lettresMain[i] = static_cast<char>(0x80 + (l - 'a' + 1));
        entree.lettre[n - 1 - i] = goodMove.lettresMain[i];
        return true;
    }
    ihm().afficherMessage(formater("Vous ne pouvez jouer la lettre '%c'", lettre));
    return false;
}

// Lays the new letters; false (told, letters given back) when one cannot be laid.
bool poserLettres(const std::string& nouvelles, Curseur c, bool horizontal) {
    const int n = static_cast<int>(nouvelles.size());
    for (int i = 0; i < n; ++i) {
        if (c.horsPlateau()) {
            ihm().afficherMessage(traduire("Vous dépassez du plateau de jeu"));
            reprendreLettres();
            return false;
        }
        if (!poserLettre(c, nouvelles[static_cast<std::size_t>(i)], i, n)) {
            reprendreLettres();
            return false;
        }
        partie.colonnesPosees[i] = static_cast<int16_t>(c.colonne);
        partie.lignesPosees[i] = static_cast<int16_t>(c.ligne);
        goodMove.posTuiles[i + 1] = static_cast<int16_t>(c.colonne);
        goodMove.ligneTuiles[i + 1] = static_cast<int16_t>(c.ligne);
        c_historique& entree = entreeOuverte();
        entree.X[i + 1] = static_cast<int16_t>(horizontal ? c.colonne : c.ligne);
        entree.Y[i + 1] = static_cast<int16_t>(horizontal ? c.ligne : c.colonne);
        c.avancer();
        while (!c.libre())
            c.avancer();
        actualiserReglettes();
    }
    return true;
}

bool premierCoupAdmis(int n) {
    const char* refus = nullptr;
    if (n < 2)
        refus = "Pour le premier coup, il faut jouer au moins 2 lettres";
    else if (dicoPartie.plateauH[partie.caseDepart.ligne][partie.caseDepart.colonne] == 0)
        refus = "Pour le premier coup, il faut passer par le centre";
    if (!refus)
        return true;
    ihm().afficherMessage(traduire(refus));
    reprendreLettres();
    return false;
}

} // namespace

void jouerCoupSaisi(TForm1* form) {
    dicoPartie.calculerTousControles();
    const bool premierCoup =
        dicoPartie.plateauH[partie.caseDepart.ligne][partie.caseDepart.colonne] == 0;
    const Case clic = partie.caseSurvolee;
    if (clic.colonne < 1 || clic.colonne > partie.dimension || clic.ligne < 1 ||
        clic.ligne > partie.dimension)
        return;
    std::string mot;
    bool horizontal = true;
    if (!demanderMot(form, mot, horizontal))
        return;
    chronoEnMarche = false;
    Curseur depart{clic.colonne, clic.ligne, horizontal ? 1 : 0, horizontal ? 0 : 1};
    const std::string nouvelles = nouvellesLettres(mot, depart);
    const auto n = static_cast<int16_t>(nouvelles.size());
    goodMove.nbPoses = n;
    goodMove.sens = horizontal ? 'H' : 'V';
    c_historique& entree = entreeOuverte();
    entree.nbPlaces = n;
    entree.Horiz = horizontal ? 1 : 0;
    entree.Type = 0;
    if (!poserLettres(nouvelles, depart, horizontal))
        return;
    ihm().afficherPlateau();
    if (premierCoup && !premierCoupAdmis(n))
        return;
    switch (verifierCoup()) {
    case motInexistant:
        coupErrone();
        break;
    case coupJoue:
        actualiserReglettes();
        ihm().afficherPlateau();
        std::fill_n(partie.colonnesPosees, partie.nbLettres, 0);
        std::fill_n(partie.lignesPosees, partie.nbLettres, 0);
        joueurSuivant(false);
        break;
    default:
        reprendreLettres();
        break;
    }
}
