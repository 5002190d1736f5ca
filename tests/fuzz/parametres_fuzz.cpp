// Older binary parameter sets (".mzp"), loaded over the rules of a small skin in the middle of
// a game. A set refused changes nothing of the game; one taken gives its rules, its best-score
// file and its word list. No file changes either way.

#include "bancpartie.h"
#include "cible.h"

#include "records/parametres.h"

namespace {

bool estUnRefus(const std::string& message) {
    return message == "Ouverture impossible du fichier des paramètres !" ||
           message == "Mauvaise version du fichier des paramètres !" ||
           message.starts_with("Jeu de paramètres invalide : ");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    BancPartie b;
    b.jouerPartie();
    ecrireOctets(b.fichier("jeu.mzp"), octetsEntree(donnees, taille));
    const EtatDuJeu avant = etatDuJeu(b.dossier.chemin());
    if (const std::optional<ParametresLus> jeu = lireParametres("jeu.mzp", "jeu"))
        appliquerParametres(*jeu);
    const auto& messages = b.fenetre.messages;
    exiger(!messages.empty(), "le chargement se dit");
    const EtatDuJeu apres = etatDuJeu(b.dossier.chemin());
    if (estUnRefus(messages.front())) {
        exiger(messages.size() == 1, "un seul message");
        exigerMemeEtat(avant, apres, "un jeu refusé ne change rien");
    }
    exiger(apres.fichiers == avant.fichiers, "aucun fichier ne change");
    return 0;
}
