#include "records/recap.h"

#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/findepartie.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/sac.h"
#include "engine/tour.h"
#include "engine/traduire.h"
#include "platform/chemins.h"
#include "records/parametres.h"

#include <algorithm>
#include <string_view>

namespace {
bool estMajuscule(char c) {
    return c >= 'A' && c <= 'Z';
}
bool estLettrePosee(char c) {
    return estMajuscule(c) || (c >= 'a' && c <= 'z');
}
bool estLettreReglette(char c) {
    return estMajuscule(c) || c == '?';
}
bool toutes(std::string_view texte, bool (*test)(char)) {
    return std::all_of(texte.begin(), texte.end(), test);
}

std::string verifierJoueurs(const RecapLu& r, int nbLettres) {
    if (r.joueurs.empty() || r.joueurs.size() > maxJoueurs)
        return "nombre de joueurs hors limites";
    for (const JoueurLu& j : r.joueurs) {
        if (j.lettres.size() > static_cast<std::size_t>(nbLettres) ||
            !toutes(j.lettres, [](char c) { return estLettreReglette(c) || c == ' '; }))
            return "réglette invalide";
    }
    return {};
}

std::string verifierPlateau(const RecapLu& r, int dimension) {
    for (int l = 0; l < maxLettres; ++l)
        for (int c = 0; c < maxLettres; ++c) {
            const char carre = static_cast<char>(r.plateau[l][c]);
            if (!carre)
                continue;
            if (!estLettrePosee(carre))
                return "case du plateau invalide";
            if (l >= dimension || c >= dimension)
                return "lettre hors du plateau";
        }
    return {};
}

std::string verifierTour(const c_historique& e, int nbJoueurs, int nbLettres, int dimension) {
    if (e.J < 1 || e.J > nbJoueurs)
        return "numéro de joueur hors limites";
    if (e.nbPlaces < 0 || e.nbPlaces > nbLettres)
        return "nombre de lettres posées hors limites";
    for (int k = 0; k <= maxLettres; ++k) {
        const int minimum = k >= 1 && k <= e.nbPlaces ? 1 : 0; // a laid tile lies on a square
        if (e.X[k] < minimum || e.X[k] > dimension || e.Y[k] < minimum || e.Y[k] > dimension)
            return "coordonnée hors du plateau";
    }
    if (!toutes(std::string_view(e.lettre, e.nbPlaces), estLettrePosee))
        return "lettre posée invalide";
    for (std::string_view reglette :
         {texteChamp(e.valreglette), texteChamp(e.ValNouvReglette), texteChamp(e.LettresRejetees)})
        if (!toutes(reglette, estLettreReglette))
            return "réglette invalide";
    return {};
}

// ---- Replaying the turns.

void retirerDuSac(int indice, int n) {
    const int pris = std::min<int>(n, partie.sac[indice]);
    partie.sac[indice] = static_cast<uint8_t>(partie.sac[indice] - pris);
    partie.totalSac = static_cast<int16_t>(partie.totalSac - pris);
}

void remettreDansSac(int indice) {
    if (partie.sac[indice] == UINT8_MAX)
        return;
    ++partie.sac[indice];
    ++partie.totalSac;
}

// The bag after the open entry's turn: a player's first rack leaves it, then the letters drawn
// after a move or an exchange, and the letters given back in an exchange return. A record that
// claims more letters than the bag holds takes out what is there.
void mettreAJourSac(bool premierTour) {
    const c_historique& e = entreeOuverte();
    int16_t apres[nbIndices], avant[nbIndices];
    comptesReglettes(apres, avant);
    if (premierTour)
        for (int i = 1; i < nbIndices; ++i)
            if (avant[i] > 0)
                retirerDuSac(i, avant[i]);
    if (e.Type != typeCoup && e.Type != typeEchange)
        return;
    const std::string_view rendues = e.Type == typeEchange ? texteChamp(e.LettresRejetees)
                                                           : std::string_view(e.lettre, e.nbPlaces);
    for (char c : rendues)
        --avant[indiceLettre(c)];
    for (int i = 1; i < nbIndices; ++i)
        if (avant[i] > 0)
            apres[i] = static_cast<int16_t>(apres[i] - avant[i]);
    for (int i = 1; i < nbIndices; ++i)
        if (apres[i] > 0)
            retirerDuSac(i, apres[i]);
    if (e.Type == typeEchange)
        for (char c : rendues)
            remettreDansSac(indiceLettre(c));
}

// The move-log row of a replayed turn: a pass, an exchange and a refused move are named, any
// other turn shows its words and tiles.
void ajouterLigneDuTour(const c_historique& e, bool echangeEntreGuillemets) {
    const std::string reglette(texteChamp(e.valreglette));
    switch (e.Type) {
    case typePasse:
        ajouterLigneLST(0, traduire("passe son tour"), 0, "", reglette);
        break;
    case typeEchange: {
        const std::string lettres(texteChamp(e.LettresRejetees));
        ajouterLigneLST(0,
                        echangeEntreGuillemets ? formater("échange '%s'", lettres)
                                               : traduire("échange ") + lettres,
                        0, "", reglette);
        break;
    }
    case typeErrone:
        ajouterLigneLST(0, traduire("coup erroné"), 0, "", reglette);
        break;
    default:
        ajouterLigneLST(e.Pts, std::string(texteChamp(e.valcoup)), e.nbPlaces,
                        std::string(texteChamp(e.ValSens)), reglette);
    }
}

void rejouerTours(const RecapLu& r) {
    historique.clear();
    historique.emplace_back();
    bool dejaJoue[maxJoueurs] = {};
    for (const TourLu& tour : r.tours) {
        entreeOuverte() = tour.entree;
        const int j = tour.entree.J - 1;
        partie.joueurCourant = static_cast<int16_t>(j);
        if (r.rejeu == Rejeu::lignes) {
            ajouterLigneDuTour(tour.entree, r.echangeEntreGuillemets);
            mettreAJourSac(!dejaJoue[j]);
        } else {
            ajouterLigneLST(tour.entree.Pts, tour.texte, tour.entree.nbPlaces,
                            std::string(texteChamp(tour.entree.ValSens)), tour.reglette);
        }
        dejaJoue[j] = true;
        historique.emplace_back();
    }
}

// A test-mode game (one computer at full strength) scores the sum of its turns.
void scoreDuModeTest() {
    if (partie.nbJoueurs != 1 || partie.joueurs.niveaux[0] != niveauExcellent)
        return;
    int16_t somme = 0;
    for (const c_historique& e : historique)
        somme = static_cast<int16_t>(somme + e.Pts);
    partie.joueurs.scores[0] = somme;
    ihm().afficherScoreJoueur(0);
    ihm().afficherNombre(somme, 3);
}

void remplirGrille(const RecapLu& r) {
    if (r.rejeu == Rejeu::grille) {
        grilleLST.lignes.resize(1);
        for (std::size_t i = 0; i < r.grille.size(); ++i) {
            grilleLST.lignes.push_back(r.grille[i]);
            grilleLST.lignes.back()[0] = std::to_string(i + 1);
        }
        grilleLST.lignes.resize(std::max<std::size_t>(grilleLST.lignes.size(), 2));
        grilleLST.choisirLigne(grilleLST.ligneCourante);
    }
    for (std::size_t i = 0; i < r.textesGrille.size() && i + 1 < grilleLST.lignes.size(); ++i) {
        grilleLST.lignes[i + 1][3] = r.textesGrille[i].first;
        grilleLST.lignes[i + 1][7] = r.textesGrille[i].second;
    }
    ihm().actualiserLST();
}

void poserPlateau(const RecapLu& r) {
    for (int l = 1; l <= maxLettres; ++l)
        for (int c = 1; c <= maxLettres; ++c)
            dicoPartie.ecrireCase(l, c, r.plateau[l - 1][c - 1]);
}

void placerJoueurs(const RecapLu& r) {
    partie.nbJoueurs = static_cast<int16_t>(r.joueurs.size());
    Joueurs& js = partie.joueurs;
    for (int16_t i = 0; i < partie.nbJoueurs; ++i) {
        const JoueurLu& j = r.joueurs[i];
        js.niveaux[i] = j.niveau;
        js.scores[i] = j.score;
        copierChamp(js.resultats[i].nom, j.nom, largeurNomLu);
        js.setNom(i, j.nom);
        ihm().afficherNomJoueur(i);
        ihm().afficherScoreJoueur(i);
        if (!r.avecReglettes)
            continue;
        std::fill(std::begin(partie.reglettes[i]), std::end(partie.reglettes[i]), 0);
        std::fill(std::begin(js.reglettesTexte[i]), std::end(js.reglettesTexte[i]), '\0');
        for (std::size_t k = 0; k < j.lettres.size(); ++k) {
            if (j.lettres[k] == ' ')
                continue;
            js.reglettesTexte[i][k] = j.lettres[k];
            ++partie.reglettes[i][indiceLettre(j.lettres[k])];
        }
    }
}

bool unHumainJoue() {
    for (int i = 0; i < partie.nbJoueurs; ++i)
        if (partie.joueurs.niveaux[i] == niveauHumain)
            return true;
    return false;
}

void reprendre() {
    partie.sansHumain = false;
    joueurSuivant(false);
    partie.partieEnCours = true;
    ihm().activerMenusTour(true);
    partie.affLetOrdi = false;
    partie.affNbLetRest = false;
    ihm().cocherOptionsAffichage();
    ihm().activerSauverRecap(true);
    partie.nbJoueursSaisis = partie.nbJoueurs;
    partie.nbPasses = 0;
    surDebutPartie();
    ihm().actualiserJoueurEnCours();
    ihm().activerMinuterie(true);
}

void reprendreOuMontrer(Reprise reprise) {
    const bool suite =
        reprise == Reprise::oui || (reprise == Reprise::siHumainEtSac && unHumainJoue() &&
                                    partie.totalSac > 0 && !partie.joker);
    if (suite) {
        reprendre();
    } else if (reprise == Reprise::montrerLettres) {
        partie.affLetOrdi = true;
        ihm().cocherOptionsAffichage();
    }
}

// The game as it stands, drawn again over a skin loaded anew (which draws the board and the
// counters as they showed).
void afficherPartie() {
    for (int16_t i = 0; i < maxJoueurs; ++i) {
        ihm().afficherNomJoueur(i);
        ihm().afficherScoreJoueur(i);
        ihm().afficherRegletteJoueur(i);
    }
    ihm().afficherJoueurEnCours();
    ihm().afficherPlateau();
}

// After a refused record, what loading its rules changed comes back: the skin in use before
// (loaded again, game kept), its word list, the game's state and the save command, which a
// skin's load switches off. Solving mode alone stays off, as a skin's load leaves the window.
void remettreRegles(const Partie& avant, const std::string& dico, bool sauvable) {
    if (partie.cheminPeau != avant.cheminPeau)
        ihm().chargerPeau(avant.cheminPeau, true);
    dicoPartie.chargerDico(dico);
    const bool modeResolution = partie.modeResolution;
    partie = avant;
    partie.modeResolution = modeResolution;
    ihm().activerSauverRecap(sauvable);
    afficherPartie();
}

// The rules a record is replayed under, known before anything changes.
struct ReglesDuRecap {
    std::optional<ParametresLus> parametres; // the set to put in place of the one in use
    TaillesJeu tailles;                      // the racks and the board the record must fit
};

// The set the game was played with when another is in use, read and, when a skin takes its
// place, that skin examined. A set that cannot be used leaves the rules in use, as its message
// says.
std::optional<ParametresLus> lireParametresDuRecap(const RecapLu& r, TaillesJeu& tailles) {
    if (!r.parametres || r.parametres->nom == partie.nomParametres)
        return std::nullopt;
    std::optional<ParametresLus> jeu = lireParametres(r.parametres->fichier, r.parametres->nom);
    if (!jeu || jeu->peau.empty())
        return jeu;
    const std::optional<TaillesJeu> taillesPeau = ihm().examinerPeau(jeu->peau);
    if (!taillesPeau)
        return std::nullopt;
    tailles = *taillesPeau;
    return jeu;
}

// Everything that can refuse the record, before anything changes (the game in progress runs
// on): its skin or its parameter set read and checked, and the record checked against their
// rules. Nothing, with the refusal told, when the skin cannot be used or the record does not
// fit.
std::optional<ReglesDuRecap> examinerRegles(const RecapLu& r) {
    ReglesDuRecap regles{std::nullopt,
                         {partie.nbLettres, static_cast<int16_t>(dimensionPlateau())}};
    regles.parametres = lireParametresDuRecap(r, regles.tailles);
    if (!r.peau.empty()) {
        const std::optional<TaillesJeu> tailles = ihm().examinerPeau(r.peau);
        if (!tailles) {
            signalerRecapInvalide("peau du récapitulatif inutilisable");
            return std::nullopt;
        }
        regles.tailles = *tailles;
    }
    const std::string raison = verifierRecap(r, regles.tailles.nbLettres, regles.tailles.dimension);
    if (!raison.empty()) {
        signalerRecapInvalide(raison);
        return std::nullopt;
    }
    return regles;
}

// The skin or the parameter set the game was played with, loaded with the game kept, and the
// record checked against their rules once more. False, with the message told and the rules in
// use before put back, when the skin fails while it loads or the record no longer fits it.
bool chargerRegles(const RecapLu& r, const ReglesDuRecap& regles) {
    const Partie avant = partie;
    const std::string dico = dicoPartie.nomDico;
    const bool sauvable = ihm().sauverRecapActif();
    if (regles.parametres)
        appliquerParametres(*regles.parametres);
    const bool peauEnService = r.peau.empty() || ihm().chargerPeau(r.peau, true);
    const std::string raison = peauEnService
                                   ? verifierRecap(r, partie.nbLettres, dimensionPlateau())
                                   : "peau du récapitulatif inutilisable";
    if (!raison.empty()) {
        signalerRecapInvalide(raison);
        remettreRegles(avant, dico, sauvable);
        return false;
    }
    if (!r.peau.empty()) {
        const std::size_t n = nbCaracteres(r.peau);
        partie.nomParametres =
            r.peau.substr(0, octetsDebut(r.peau, n < 5 ? 0 : n - 5, r.peau.size()));
    }
    return true;
}

// The open command's state once the record is taken: no solving mode, the game's controls with
// no turn running, no game to save.
void quitterPartie() {
    partie.setModeResolution(0);
    ihm().modeRecherche(false);
    ihm().interfaceJeu(true);
    ihm().activerMenusTour(false);
    partie.setPartieEnCours(false);
    ihm().activerSauverRecap(false);
}
} // namespace

std::string verifierRecap(const RecapLu& r, int nbLettres, int dimension) {
    std::string raison = verifierJoueurs(r, nbLettres);
    if (raison.empty())
        raison = verifierPlateau(r, dimension);
    if (raison.empty() && r.parametres && !estNomSimple(r.parametres->nom))
        raison = "nom de jeu de paramètres invalide";
    if (raison.empty() && r.tours.size() >= static_cast<std::size_t>(INT16_MAX))
        raison = "nombre d'enregistrements hors limites";
    for (std::size_t i = 0; raison.empty() && i < r.tours.size(); ++i)
        raison = verifierTour(r.tours[i].entree, static_cast<int>(r.joueurs.size()), nbLettres,
                              dimension);
    return raison;
}

void signalerRecapInvalide(const std::string& raison) {
    ihm().afficherMessage(formater("Récapitulatif invalide : %s", traduire(raison)));
}

std::string nomLu(std::string_view nom) {
    const std::string propre = sansControles(nom);
    return propre.substr(0, octetsDebut(propre, largeurNomLu, propre.size()));
}

void appliquerRecap(const RecapLu& r) {
    const std::optional<ReglesDuRecap> regles = examinerRegles(r);
    if (!regles || !terminerPartieEnCours() || !chargerRegles(r, *regles))
        return;
    quitterPartie();
    ihm().reinitialiserPartie();
    ihm().afficherTexte(ZoneTexte::texte2, r.nomFichier);
    partie.heureDebutTour = 0;
    if (r.sansHumain)
        partie.sansHumain = *r.sansHumain;
    poserPlateau(r);
    if (r.joker)
        partie.joker = *r.joker;
    ihm().afficherNombre(r.total, 3);
    placerJoueurs(r);
    if (r.rejeu != Rejeu::grille) // the older grid-only records keep the reset's history
        rejouerTours(r);
    if (r.rejeu == Rejeu::lignesSansSac)
        scoreDuModeTest();
    remplirGrille(r);
    partie.nbHistorique = static_cast<int16_t>(historique.size());
    reprendreOuMontrer(r.reprise);
    ihm().afficherReglettes();
    ihm().afficherPlateau();
    dicoPartie.assurerControles();
}
