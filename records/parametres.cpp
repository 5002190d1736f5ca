#include "records/parametres.h"

#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "platform/chemins.h"
#include "platform/lecture.h"
#include "records/lecteurbinaire.h"
#include "records/records.h"

#include <filesystem>

namespace {
constexpr std::size_t largeurNomJeu = 131;
constexpr std::size_t largeurNomDico = 19;
constexpr std::size_t octetsCases = taillePlateau * taillePlateau * 2;
constexpr std::size_t octetsLettres = nbIndices * 2;

// The set's file, from the current directory first when it is in use, else from the save
// folder.
bool lireFichierJeu(const std::string& fichier, std::string& octets) {
    if (utiliserRepCourant &&
        lireFichier(repertoireCourant() + "/" + fichier, octets) == Lecture::lu)
        return true;
    // Drops whatever the first attempt left before reading from the save folder.
    octets.clear();
    return lireFichier(dansDossier(cheminSauvegarde, fichier), octets) == Lecture::lu;
}

std::string lireJeu(LecteurBinaire& l, ParametresLus& j) {
    l.octets(10 * 4); // not used
    j.cases = l.octets(octetsCases);
    j.lettres = l.octets(octetsLettres);
    j.nom = sansControles(l.texte());
    j.depart.colonne = l.entier();
    j.depart.ligne = l.entier();
    if (j.version >= 11)
        j.dico = l.texte();
    if (j.version == 20)
        j.joker = l.entier() == 0;
    if (!l.ok())
        return l.raison();
    if (nbCaracteres(j.nom) > largeurNomJeu || nbCaracteres(j.dico) > largeurNomDico)
        return "nom trop long";
    if (j.lettres[0] != 0)
        return "distribution invalide";
    const int d = dimensionPlateau();
    if (j.depart.colonne < 1 || j.depart.colonne > d || j.depart.ligne < 1 || j.depart.ligne > d)
        return "case de départ hors du plateau";
    return {};
}

void appliquerJeu(const ParametresLus& j) {
    for (int l = 0; l < taillePlateau; ++l)
        for (int c = 0; c < taillePlateau; ++c) {
            const std::size_t k = 2 * static_cast<std::size_t>(l * taillePlateau + c);
            partie.multMot[l][c] = static_cast<uint8_t>(j.cases[k]);
            partie.multLettre[l][c] = static_cast<uint8_t>(j.cases[k + 1]);
        }
    for (int i = 0; i < nbIndices; ++i) {
        partie.distribution[i] = static_cast<uint8_t>(j.lettres[2 * i]);
        partie.valeurs[i] = static_cast<uint8_t>(j.lettres[2 * i + 1]);
    }
    partie.nomParametres = j.nom;
    partie.caseDepart = j.depart;
    if (j.version != 11) // a set of version 11 leaves the joker rule as it is
        partie.joker = j.joker;
}
} // namespace

std::optional<ParametresLus> lireParametres(const std::string& fichier, const std::string& nom) {
    if (!estNomSimple(nom) || !estNomSimple(fichier)) {
        ihm().afficherMessage(formater("Nom de jeu de paramètres refusé : %s", nom));
        return std::nullopt;
    }
    ParametresLus jeu;
    jeu.fichier = fichier;
    jeu.nom = nom;
    const std::string peau = repertoireCourant() + "/" + nom + ".peau";
    if (std::filesystem::exists(peau)) {
        jeu.peau = peau;
        return jeu;
    }
    std::string octets;
    if (!lireFichierJeu(fichier, octets)) {
        ihm().afficherMessage(traduire("Ouverture impossible du fichier des paramètres !"));
        return std::nullopt;
    }
    LecteurBinaire l(octets);
    jeu.version = l.entier();
    if (l.ok() && jeu.version != 10 && jeu.version != 11 && jeu.version != 20) {
        ihm().afficherMessage(traduire("Mauvaise version du fichier des paramètres !"));
        return std::nullopt;
    }
    if (const std::string raison = lireJeu(l, jeu); !raison.empty()) {
        ihm().afficherMessage(formater("Jeu de paramètres invalide : %s", traduire(raison)));
        return std::nullopt;
    }
    return jeu;
}

void appliquerParametres(const ParametresLus& jeu) {
    if (!jeu.peau.empty()) {
        partie.nomParametres = jeu.nom;
        ihm().chargerPeau(jeu.peau, true);
        return;
    }
    appliquerJeu(jeu);
    ihm().afficherMessage(formater("On a rechargé les paramètres de '%s', sauvez ce fichier au "
                                   "format .peau ! On utilise '%s' et '%s.bst'",
                                   jeu.fichier, jeu.dico, partie.nomParametres));
    initRecords(partie.nomParametres + ".bst");
    dicoPartie.chargerDico(jeu.dico);
}
