// Older binary game records (".mzr"), opened as the open command does, over a game just reset
// and the rules of a small skin. A record refused leaves the game and every file as they were;
// a record taken gives a game that saves as a game record, which opens again.

#include "bancpartie.h"
#include "cible.h"

#include "engine/etatpartie.h"
#include "records/recapbinaire.h"

#include <algorithm>

namespace {

bool estUnRefus(const std::string& message) {
    return message == "Ouverture impossible du fichier récapitulatif !" ||
           message == "Mauvaise version de fichier récapitulatif !" ||
           message.starts_with("Récapitulatif invalide : ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    BancPartie b;
    const std::string octets = octetsEntree(donnees, taille);
    const std::string chemin = b.fichier("entree.mzr");
    ecrireOctets(chemin, octets);

    reinitialiserEtatPartie();
    partie.partieEnCours = false;
    const EtatDuJeu remisAZero = etatDuJeu(b.dossier.chemin());
    lireRecapBinaire(chemin);
    const auto& messages = b.fenetre.messages;
    if (std::any_of(messages.begin(), messages.end(), estUnRefus)) {
        exiger(messages.size() == 1, "un seul message");
        exigerMemeEtat(remisAZero, etatDuJeu(b.dossier.chemin()),
                       "un récapitulatif refusé laisse la partie remise à zéro");
        return 0;
    }
    exiger(lireOctets(chemin) == octets, "le récapitulatif reste tel quel");
    if (b.sauver("copie.mz2").empty())
        return 0; // not a whole round of turns: nothing to save
    b.ouvrir(b.fichier("copie.mz2"));
    exiger(b.fenetre.messages.empty(), "la partie sauvée se relit");
    return 0;
}
