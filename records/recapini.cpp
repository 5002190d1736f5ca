#include "records/recapini.h"

#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/historique.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "platform/chemins.h"
#include "platform/cp1252.h"
#include "platform/fichierini.h"
#include "records/colonnesrecap.h"
#include "records/recap.h"
#include "records/visionneuse.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr int versionEcrite = 27;
// Names the section both when writing and when reading: with another spelling, the levels, scores,
// names and racks of records already saved would not be found.
const char* const sectionScores = "Scores finaux (tiennent compte du réajustement)";

std::string ouiNon(bool b) {
    return b ? "oui" : "non";
}

std::string cle(const char* texte, int n) {
    return texte + std::to_string(n);
}

// ---- Writing.

// A person's turn of a running game waits: the pass command is available.
bool tourHumainEnAttente() {
    // estJoueur must accept the number before it indexes niveaux, so the order of the conditions
    // matters.
    const int j = partie.joueurCourant;
    return partie.partieEnCours && !partie.sansHumain && !partie.duplicate &&
           !partie.modeResolution && estJoueur(j) && partie.joueurs.niveaux[j] == niveauHumain;
}

std::string lignePlateau(int ligne) {
    // plateauH is indexed from 1 and holds 0 for an empty square. The line has exactly maxLettres
    // characters, the least that lirePlateau accepts.
    std::string texte;
    for (int c = 1; c <= maxLettres; ++c) {
        const uint8_t carre = dicoPartie.plateauH[ligne][c];
        texte += carre ? static_cast<char>(carre) : '.';
    }
    return texte;
}

std::string regletteEcrite(int joueur) {
    // Places holding zero are skipped and the letters close up: 'A', 0, 'B' is written "AB".
    std::string texte;
    for (int k = 0; k < partie.nbLettres && k < nbIndices; ++k)
        if (const char c = partie.joueurs.reglettesTexte[joueur][k])
            texte += c;
    return texte;
}

// A '|' inside a field (an older binary record may hold one) would split it in two and shift
// every field after it: it is written as a blank.
std::string ligneHistorique(int16_t indice) {
    std::string ligne;
    for (int16_t k = 1; k <= nbColonnesRecap; ++k) {
        std::string champ = texteChampRecap(k, indice);
        std::replace(champ.begin(), champ.end(), '|', ' ');
        // A bar ends every field, the last one too, because champsDeLigne keeps a field when it
        // finds the bar after it.
        ligne += champ + "|";
    }
    return ligne;
}

void ecrireJoueurs(FichierIni& f, int16_t& total) {
    const Joueurs& js = partie.joueurs;
    for (int i = 0; i < partie.nbJoueurs && i < maxJoueurs; ++i) {
        const int n = i + 1;
        f.ecrireChaine(sectionScores, cle("Joueur ", n),
                       std::to_string(js.niveaux[i]) + "," + std::to_string(js.scores[i]));
        f.ecrireChaine(sectionScores, cle("Nom Joueur ", n), texteChamp(js.resultats[i].nom));
        f.ecrireChaine(sectionScores, cle("Lettres Joueur ", n), regletteEcrite(i));
        total = static_cast<int16_t>(total + js.scores[i]);
    }
}

void ecrireFichierRecap(const std::string& chemin) {
    // Writing is deferred to sauver() at the end. A failure leaves here as ErreurEcriture, which
    // ecrireRecap turns into a message.
    FichierIni f(chemin, FichierIni::Ecriture::differee);
    f.ecrireChaine("Presentation", "Source", "Cree par MOZALIK (jeu de lettres en français)");
    f.ecrireEntier("General", "Version", versionEcrite);
    for (int l = 1; l <= maxLettres; ++l)
        f.ecrireChaine("Plateau", std::to_string(l), lignePlateau(l));
    int16_t total = 0;
    ecrireJoueurs(f, total);
    f.ecrireChaine("Partie", "Joker Tesselot", ouiNon(partie.joker));
    // With the joker rule the answer is "non" even while a person's turn waits; lireRecap then
    // chooses Reprise::montrerLettres, as for a finished game.
    f.ecrireChaine("Partie", "En Cours", ouiNon(!partie.joker && tourHumainEnAttente()));
    f.ecrireEntier("Partie", "Nb Joueurs", partie.nbJoueurs);
    f.ecrireEntier("Partie", "Total", total);
    // The open entry at the end of the history is no turn yet.
    const int16_t finis = static_cast<int16_t>(historique.size() - 1);
    f.ecrireEntier("Partie", "Nb Enreg. Recap", finis);
    // The keys count from 1 and the history from 0: a history of 5 entries gives keys 1 to 4. The
    // minimum length checked by ecrireRecap keeps finis above zero.
    for (int16_t i = 0; i < finis; ++i)
        f.ecrireChaine("Recap", std::to_string(i + 1), ligneHistorique(i));
    f.ecrireChaine("Partie", "Utiliser Repertoire Courant", ouiNon(utiliserRepCourant));
    f.ecrireChaine("Partie", "Fichier Parametre",
                   utiliserRepCourant ? nomSansDossier(partie.cheminPeau) : partie.cheminPeau);
    f.sauver();
}

// The chosen name, with the record's extension when it has none.
std::string avecExtension(const std::string& chemin) {
    // The dot is looked for in the bare name, so one in a folder does not count: "a.b/partie"
    // becomes "a.b/partie.mz2", while "partie.vlx" is kept.
    const std::string nom = nomSansDossier(chemin);
    return nom.find('.') == std::string::npos ? chemin + ".mz2" : chemin;
}

// ---- Reading.

// "niveau,score": each number that can be read replaces its default.
void lireNiveauScore(std::string_view texte, JoueurLu& j) {
    // Reads one number from the front of texte and removes it. std::from_chars accepts neither
    // blanks nor a '+' in front, so these are dropped first, and it leaves champ as it was on
    // failure. "2,+145" gives level 2 and score 145; "70000,5" overflows 16 bits, so both defaults
    // stay, the score being read after a valid level and its comma.
    auto nombre = [&](int16_t& champ) {
        const std::size_t debut = texte.find_first_not_of(" \t");
        if (debut == std::string_view::npos)
            return false;
        texte.remove_prefix(debut + (texte[debut] == '+' ? 1 : 0));
        const auto [fin, erreur] =
            std::from_chars(texte.data(), texte.data() + texte.size(), champ);
        if (erreur != std::errc())
            return false;
        texte.remove_prefix(static_cast<std::size_t>(fin - texte.data()));
        return true;
    };
    if (nombre(j.niveau) && !texte.empty() && texte.front() == ',') {
        texte.remove_prefix(1);
        nombre(j.score);
    }
}

// Splits at each bar and keeps empty fields: "a||b|" gives "a", "" and "b". Text after the last
// bar is dropped, and an empty line gives no field.
std::vector<std::string> champsDeLigne(const std::string& ligne) {
    std::vector<std::string> champs;
    std::size_t debut = 0;
    for (std::size_t barre; (barre = ligne.find('|', debut)) != std::string::npos;
         debut = barre + 1)
        champs.push_back(ligne.substr(debut, barre - debut));
    return champs;
}

std::string lirePlateau(const FichierIni& f, RecapLu& r) {
    for (int l = 0; l < maxLettres; ++l) {
        const std::string ligne = f.lireChaine("Plateau", std::to_string(l + 1), "");
        // A missing line reads as "" and is refused here, before its characters are indexed; the
        // end of a longer line is ignored.
        if (ligne.size() < static_cast<std::size_t>(maxLettres))
            return "ligne du plateau incomplète";
        for (int c = 0; c < maxLettres; ++c)
            r.plateau[l][c] = ligne[c] == '.' ? 0 : static_cast<uint8_t>(ligne[c]);
    }
    return {};
}

std::string lireJoueurs(const FichierIni& f, RecapLu& r) {
    const int n = entierAtoi(f.lireChaine("Partie", "Nb Joueurs", ""));
    if (n < 1 || n > maxJoueurs)
        return "nombre de joueurs hors limites";
    r.joueurs.resize(n);
    for (int i = 0; i < n; ++i) {
        JoueurLu& j = r.joueurs[i];
        lireNiveauScore(f.lireChaine(sectionScores, cle("Joueur ", i + 1), ""), j);
        j.nom = nomLu(f.lireChaine(sectionScores, cle("Nom Joueur ", i + 1), ""));
        j.lettres = f.lireChaine(sectionScores, cle("Lettres Joueur ", i + 1), "");
    }
    return {};
}

std::string lireTours(const FichierIni& f, RecapLu& r) {
    const int n = entierAtoi(f.lireChaine("Partie", "Nb Enreg. Recap", ""));
    // The history is indexed with int16_t and takes one open entry more than the finished turns:
    // the largest count accepted, 32766, makes 32767 entries.
    if (n < 0 || n >= INT16_MAX)
        return "nombre d'enregistrements hors limites";
    for (int i = 1; i <= n; ++i) {
        TourLu tour;
        const std::string raison = lireLigneRecap(
            champsDeLigne(f.lireChaine("Recap", std::to_string(i), "")), tour.entree);
        if (!raison.empty())
            return raison;
        // A line of no player is no turn: the next line takes its place.
        if (tour.entree.J > 0)
            r.tours.push_back(tour);
    }
    return {};
}

std::string lireRecap(const FichierIni& f, RecapLu& r) {
    r.nomFichier = nomSansDossier(f.chemin());
    r.peau = FichierIni::valeurStable(f.lireChaine("Partie", "Fichier Parametre", ""));
    r.joker = f.lireChaine("Partie", "Joker Tesselot", "") == "oui";
    r.reprise =
        f.lireChaine("Partie", "En Cours", "") == "oui" ? Reprise::oui : Reprise::montrerLettres;
    r.total = static_cast<int16_t>(entierAtoi(f.lireChaine("Partie", "Total", "")));
    // Each reader returns a reason, empty on success, and the first refusal ends the reading.
    // verifierRecap comes last because it needs the whole record.
    for (auto lire : {lirePlateau, lireJoueurs, lireTours})
        if (std::string raison = lire(f, r); !raison.empty())
            return raison;
    return verifierRecap(r, maxLettres, maxLettres);
}
} // namespace

void ecrireRecap() {
    if (partie.duplicate)
        return;
    // The size counts the open entry: with 2 players, 4 entries are needed, that is 3 finished
    // turns and the open one.
    if (historique.size() < static_cast<std::size_t>(partie.nbJoueurs) + 2) {
        ihm().afficherMessage(traduire("Il faut avoir effectué au moins un tour complet"));
        return;
    }
    std::string chemin;
    if (!ihm().choisirFichierAEnregistrer(
            traduire("Enregistrer un récapitulatif de la partie"),
            traduire("Récapitulatif v2|*.mz2|Visionneuse tesselot|*.vlx"), "mz2",
            utiliserRepCourant ? repertoireCourant() : cheminSauvegarde, chemin))
        return;
    // The extension is completed before it is tested, so a name typed without one is saved as a
    // ".mz2" record. The viewer export reports its own write failures and needs no try block.
    chemin = avecExtension(chemin);
    if (extensionMajuscules(chemin) == ".VLX") {
        exporterVisionneuse(chemin);
        return;
    }
    try {
        ecrireFichierRecap(chemin);
    } catch (const ErreurEcriture&) {
        signalerEcritureImpossible(chemin);
    }
}

void lireRecapIni(const std::string& chemin) {
    if (partie.duplicate)
        return;
    const FichierIni f(chemin);
    if (f.lecture() == Lecture::pasOrdinaire) {
        signalerLectureImpossible(chemin, f.lecture());
        return;
    }
    const int version = f.lireEntier("General", "Version", 0);
    if (version != 21 && version != versionEcrite) {
        ihm().afficherMessage(traduire("Mauvais n° de version"));
        return;
    }
    RecapLu recap;
    if (const std::string raison = lireRecap(f, recap); !raison.empty()) {
        signalerRecapInvalide(raison);
        return;
    }
    appliquerRecap(recap);
}
