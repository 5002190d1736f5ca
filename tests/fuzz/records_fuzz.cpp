// The best-score file, taken as a skin names it: reading leaves the file as it was; whatever it
// held, the tables are written back as 700 lines, one value each; what was written reads back
// whole and writes the same bytes again.

#include "cible.h"

#include "engine/globales.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "platform/cp1252.h"
#include "platform/horloge.h"
#include "records/records.h"
#include "support/ihmfactice.h"

#include <algorithm>

namespace {

constexpr long nbLignesFichier = 700;

bool aSesLignes(const std::string& octets) {
    return std::count(octets.begin(), octets.end(), '\n') == nbLignesFichier &&
           std::count(octets.begin(), octets.end(), '\r') == nbLignesFichier &&
           octets.ends_with("\r\n") && octets.find("\r\r") == std::string::npos;
}

// Written in Windows-1252, a text can come back as other characters only when the bytes
// written happen to be valid UTF-8 as well (a file is read as UTF-8 when it is).
bool seRelitAutrement(const std::string& octets) {
    return estUtf8Valide(octets) &&
           std::any_of(octets.begin(), octets.end(), [](char c) { return c & 0x80; });
}

// Reads the file as a newly loaded skin does.
void lire() {
    partie.fichierRecords.clear();
    initRecords("pb.bst");
}

// Writes the tables; a file read in part is replaced (the window answers Yes).
std::string ecrire(IhmFactice& fenetre) {
    fenetre.reponses.assign(1, true);
    partie.tablesRecords.sauverRecords();
    return lireOctets("pb.bst");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    initGlobales();
    fixerHorloge([] { return std::time_t{1772701624}; });
    cheminSauvegarde = dossierCible().chemin();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    DansDossierCible ici;
    IhmFactice fenetre;
    const std::string octets = octetsEntree(donnees, taille);
    ecrireOctets("pb.bst", octets);

    lire();
    exiger(lireOctets("pb.bst") == octets, "lire le fichier ne le change pas");
    const std::string ecrits = ecrire(fenetre);
    exiger(aSesLignes(ecrits), "700 lignes, une valeur chacune");

    fenetre.messages.clear();
    lire();
    exiger(partie.tablesRecords.etat == EtatRecords::aJour && fenetre.messages.empty(),
           "ce qui a été écrit se relit en entier");
    exiger(ecrire(fenetre) == ecrits || seRelitAutrement(ecrits),
           "ce qui a été relu s'écrit à l'identique");
    exiger(nomsDuDossier(".") == std::vector<std::string>{"pb.bst"}, "aucun autre fichier");
    return 0;
}
