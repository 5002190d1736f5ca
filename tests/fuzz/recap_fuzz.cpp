// Game records (".MZ2"), opened as the open command does, over a game just reset and the rules
// of a small skin. A record refused leaves the game as it was; a record taken gives a
// game that saves, opens again into the same game and saves again into the same bytes (but
// for a game said to go on where only a person's turn can, and for blanks at the ends of a
// name, which the record's INI lines drop). The record's file never changes.

#include "bancpartie.h"
#include "cible.h"

#include "engine/etatpartie.h"
#include "platform/cp1252.h"
#include "platform/fichierini.h"

#include <algorithm>
#include <string_view>

namespace {

std::string_view rogne(std::string_view texte) {
    const size_t debut = std::min(texte.find_first_not_of(' '), texte.size());
    texte.remove_prefix(debut);
    return texte.substr(0, texte.find_last_not_of(' ') + 1);
}

// A record's line keeps no blanks around a value (the INI rules): a name whose control
// characters became blanks at its ends comes back without them.
EtatDuJeu nomsRognes(EtatDuJeu etat) {
    for (int j = 0; j < etat.partie.nbJoueurs && j < maxJoueurs; ++j) {
        etat.partie.joueurs.noms[j] = std::string(rogne(etat.partie.joueurs.noms[j]));
        ResultatJoueur& r = etat.partie.joueurs.resultats[j];
        copierChamp(r.nom, rogne(texteChamp(r.nom)), largeurNomResultat);
    }
    return etat;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    BancPartie b;
    const std::string octets = octetsEntree(donnees, taille);
    const std::string chemin = b.fichier("entree.mz2");
    ecrireOctets(chemin, octets);

    reinitialiserEtatPartie();
    partie.partieEnCours = false;
    const EtatDuJeu remisAZero = etatDuJeu(b.dossier.chemin());
    b.ouvrir(chemin);
    if (!b.fenetre.messages.empty()) {
        exiger(b.fenetre.messages.size() == 1, "un seul message");
        exigerMemeEtat(remisAZero, etatDuJeu(b.dossier.chemin()),
                       "un récapitulatif refusé laisse la partie remise à zéro");
        return 0;
    }
    exiger(lireOctets(chemin) == octets, "le récapitulatif reste tel quel");
    if (!seRelitTelQuel(decoderTexte(octets)))
        return 0;
    const EtatDuJeu lu = etatDuJeu("");
    const std::string sauve = b.sauver("copie.mz2");
    if (sauve.empty())
        return 0; // not a whole round of turns: nothing to save
    // A record may say that the game goes on on a computer's turn; saved, the game goes on only
    // on a person's turn, and opens again as a finished game.
    const bool enCours =
        FichierIni(b.fichier("copie.mz2")).lireChaine("Partie", "En Cours", "") == "oui";
    b.ouvrir(b.fichier("copie.mz2"));
    exiger(b.fenetre.messages.empty(), "ce qui a été sauvé se relit");
    if (enCours == lu.partie.partieEnCours)
        exigerMemeEtat(nomsRognes(lu), etatDuJeu(""), "la partie relue est la même");
    exiger(b.sauver("encore.mz2") == sauve || !differences(nomsRognes(lu), lu).empty(),
           "et se sauve à l'identique");
    return 0;
}
