/*
 * Decodes an older binary record into a RecapLu; nothing of the game changes before the final call
 * to appliquerRecap. lireRecapBinaire loads the bytes and reads the version, then lireCorps calls
 * the section readers in the order the file holds them, since one LecteurBinaire carries the
 * position from one to the next. A failure is kept in that reader: the loops stop on ok() and the
 * reason is fetched once at the end, so the section readers return no status.
 */
#include "records/recapbinaire.h"

#include "engine/champs.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/traduire.h"
#include "platform/chemins.h"
#include "platform/cp1252.h"
#include "platform/lecture.h"
#include "records/colonnesrecap.h"
#include "records/lecteurbinaire.h"
#include "records/recap.h"
#include "records/recapini.h"

#include <algorithm>

namespace {
constexpr std::size_t octetsPlateau = maxLettres * maxLettres;
constexpr std::size_t octetsEntree = 125; // a history entry of versions 15 to 17
constexpr std::size_t largeurTexteLigne = 49;
constexpr std::size_t octetsDuree = 8;
constexpr std::size_t octetsTexteMin = 4; // a text's length, and no byte

bool versionConnue(int version) {
    return version == 10 || version == 15 || version == 16 || version == 17 || version == 20;
}

// A text of fixed width ending at its first zero byte; its control characters become blanks,
// as they would break the line of a game record saved from it.
std::string texteFixe(std::string_view octets) {
    return sansControles(
        cp1252VersUtf8(octets.substr(0, std::min(octets.find('\0'), octets.size()))));
}

// A count read from the file whose items, each of at least `taille` bytes, must fit in what is
// left; 0 when they cannot.
std::size_t nombreQuiTient(LecteurBinaire& l, int n, std::size_t taille) {
    // The size promised is compared with the bytes left before any item is read, so a damaged
    // count cannot start a huge loop: 100 entries of 125 bytes are refused when fewer than 12500
    // bytes remain.
    if (n < 0)
        l.echouer("nombre d'enregistrements hors limites");
    else if (static_cast<std::size_t>(n) * taille > l.restants())
        l.echouer("fichier tronqué");
    return l.ok() ? static_cast<std::size_t>(n) : 0;
}

void lirePlateau(LecteurBinaire& l, RecapLu& r) {
    const std::string_view plateau = l.octets(octetsPlateau);
    // The squares are stored row after row: k = maxLettres is the first square of the second row.
    // The loop follows the size of the view received, so a failed read copies nothing past it.
    for (std::size_t k = 0; k < plateau.size(); ++k)
        r.plateau[k / maxLettres][k % maxLettres] = static_cast<uint8_t>(plateau[k]);
}

void lireJoueurs(LecteurBinaire& l, RecapLu& r) {
    const int n = l.entier();
    // The count must be accepted before it sizes the vector; a failed read is not reported a
    // second time as a bad count.
    if (l.ok() && (n < 1 || n > maxJoueurs))
        l.echouer("nombre de joueurs hors limites");
    if (!l.ok())
        return;
    r.joueurs.resize(static_cast<std::size_t>(n));
    for (JoueurLu& j : r.joueurs) {
        j.niveau = l.entier();
        j.score = l.entier();
        j.nom = nomLu(l.texte());
    }
    r.total = l.entier();
}

// Version 10: the move log's rows (player, points, text, tiles, position, rack).
void lireGrille(LecteurBinaire& l, RecapLu& r) {
    const int lignes = l.entier();
    // The stored count includes the heading row: 11 means 10 data rows, which need at least 10 *
    // 24 = 240 bytes. A count of 0 gives no rows.
    const std::size_t n = nombreQuiTient(l, std::max(lignes - 1, 0), 6 * octetsTexteMin);
    for (std::size_t i = 0; i < n && l.ok(); ++i) {
        LigneLST ligne;
        ligne[1] = l.texte();
        ligne[2] = std::to_string(l.entier());
        ligne[3] = l.texte();
        ligne[4] = std::to_string(l.entier());
        ligne[5] = l.texte();
        ligne[6] = l.texte();
        r.grille.push_back(ligne);
    }
}

// Versions 15 to 17: a history entry of fixed size, with the texts of its row.
TourLu lireEntree(LecteurBinaire& fichier) {
    LecteurBinaire l(fichier.octets(octetsEntree));
    TourLu t;
    c_historique& e = t.entree;
    char reglette[9] = {}, position[9] = {}, texte[18] = {};
    // The block interleaves its arrays: step k holds the coordinates of place k, then byte k of
    // the rack, the letters, the position and the text. The text has 17 bytes, so its last nine
    // follow the loop.
    for (int k = 0; k < 8; ++k) {
        e.X[k] = l.entier();
        e.Y[k] = l.entier();
        reglette[k] = static_cast<char>(l.octet());
        e.lettre[k] = static_cast<char>(l.octet());
        position[k] = static_cast<char>(l.octet());
        texte[k] = static_cast<char>(l.octet());
    }
    const std::string_view suite = l.octets(9);
    std::copy(suite.begin(), suite.end(), texte + 8);
    e.J = l.entier();
    e.Pts = l.entier();
    e.nbPlaces = l.entier();
    e.Type = l.entier();
    // The stored flag has the opposite sense: 0 becomes 1, any other value 0.
    e.Horiz = l.entier() == 0 ? 1 : 0;
    copierChamp(e.ValSens, texteFixe(std::string_view(position, 8)), largeurValSens);
    t.texte = texteFixe(std::string_view(texte, 17));
    t.reglette = texteFixe(std::string_view(reglette, 8));
    return t;
}

// Version 20: a history line of 63 texts.
TourLu lireLigne(LecteurBinaire& l) {
    std::vector<std::string> champs(nbColonnesRecap);
    for (std::string& champ : champs)
        champ = l.texte();
    TourLu t;
    // The texts are interpreted once all were read; a refusal becomes an error of the reader,
    // which ends the loop in lireHistorique.
    if (l.ok())
        if (const std::string raison = lireLigneRecap(champs, t.entree); !raison.empty())
            l.echouer(raison);
    return t;
}

void lireHistorique(LecteurBinaire& l, int version, RecapLu& r) {
    const int n = l.entier();
    const std::size_t taille = version == 20 ? nbColonnesRecap * octetsTexteMin : octetsEntree;
    // n leaves out the open entry, which is stored too: n = 12 means 13 items to read.
    const std::size_t items = nombreQuiTient(l, n + 1, taille);
    for (std::size_t i = 0; i < items && l.ok(); ++i) {
        TourLu tour = version == 20 ? lireLigne(l) : lireEntree(l);
        // The open entry at the end (no player) is no turn.
        if (tour.entree.J > 0)
            r.tours.push_back(std::move(tour));
    }
    // Version 15 holds no racks here. The others store one per player after the entries, as wide
    // as the rack in use, because the file gives no width of its own.
    if (version != 15)
        for (JoueurLu& j : r.joueurs) {
            j.lettres = l.octets(
                static_cast<std::size_t>(std::clamp<int>(partie.nbLettres, 0, maxLettres)));
            std::replace(j.lettres.begin(), j.lettres.end(), '\0', ' ');
        }
    // One text and one duration follow for each item read, the open entry included, so there can
    // be more pairs than turns in r.tours.
    if (version == 17)
        for (std::size_t i = 0; i < items && l.ok(); ++i) {
            const std::string texte = l.texte();
            const std::string duree = texteFixe(l.octets(octetsDuree));
            r.textesGrille.emplace_back(
                texte.substr(0, octetsDebut(texte, largeurTexteLigne, texte.size())), duree);
        }
}

void lireCorps(LecteurBinaire& l, int version, RecapLu& r) {
    lirePlateau(l, r);
    l.texte(); // not used
    lireJoueurs(l, r);
    r.sansHumain = true;
    r.avecReglettes = version >= 16;
    r.parametres = JeuParametres{"vokalfr", "defaut.mzd"};
    if (version == 10) {
        r.rejeu = Rejeu::grille;
        lireGrille(l, r);
        return;
    }
    lireHistorique(l, version, r);
    if (version != 20) {
        r.rejeu = Rejeu::lignesSansSac;
        return;
    }
    // Version 20 names its own parameter set, which replaces the default given above: "vokalfr" is
    // kept in defaut.mzd, a set named "abc" in abc.mzp.
    const std::string nom = sansControles(l.texte());
    r.parametres = JeuParametres{nom, nom == "vokalfr" ? "defaut.mzd" : nom + ".mzp"};
    r.reprise = Reprise::siHumainEtSac;
    r.echangeEntreGuillemets = false;
}
} // namespace

void chargerRecap() {
    if (partie.duplicate)
        return;
    std::string chemin;
    if (!ihm().choisirFichierAOuvrir(traduire("Sélectionner un fichier récapitulatif"),
                                     traduire("Récapitulatif v2|*.mz2|Récapitulatif|*.mzr"), "mz2",
                                     chemin))
        return;
    if (extensionMajuscules(chemin) == ".MZ2")
        lireRecapIni(chemin);
    else
        lireRecapBinaire(chemin);
}

void lireRecapBinaire(const std::string& chemin) {
    std::string octets;
    if (lireFichier(chemin, octets) != Lecture::lu) {
        ihm().afficherMessage(traduire("Ouverture impossible du fichier récapitulatif !"));
        return;
    }
    LecteurBinaire l(octets);
    const int version = l.entier();
    // A file too short to hold a version number gets past this test; the reader's failure is then
    // reported below as an invalid record.
    if (l.ok() && !versionConnue(version)) {
        ihm().afficherMessage(traduire("Mauvaise version de fichier récapitulatif !"));
        return;
    }
    RecapLu recap;
    recap.nomFichier = nomSansDossier(chemin);
    lireCorps(l, version, recap);
    std::string raison = l.raison();
    // The limits are the largest board and rack because the rules of the record are not loaded
    // yet; appliquerRecap checks against those.
    if (raison.empty())
        raison = verifierRecap(recap, maxLettres, maxLettres);
    if (!raison.empty()) {
        signalerRecapInvalide(raison);
        return;
    }
    appliquerRecap(recap);
}
