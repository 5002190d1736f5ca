// The word-list compiler's input, through its command: a text refused writes nothing, and the
// result of an earlier run stays as it was; a text taken compiles into a list that loads and
// whose export gives back the words of the text.

#include "cible.h"

#include "engine/compresseur.h"
#include "engine/dicopartie.h"
#include "support/ihmfactice.h"

#include <memory>

namespace {

const std::string resultatPrecedent = "le résultat d'une compilation précédente";
const std::string reussite =
    "Le fichier 'fic_compress.dat' a été créé dans le répertoire courant, renommez le";

// The words of a text taken, as the export writes them: one a line ending with a line feed,
// a carriage return that ends a line dropped, and the four signs in their usual form.
std::string motsAttendus(const std::string& texte) {
    std::string mots;
    for (size_t i = 0; i < texte.size(); ++i) {
        const char c = texte[i];
        if (c == '\r' && (i + 1 == texte.size() || texte[i + 1] == '\n'))
            continue;
        mots += c >= '{' && c <= '~' ? caractereDeCode(static_cast<uint32_t>(c) & masqueCode) : c;
    }
    if (mots.back() != '\n')
        mots += '\n';
    return mots;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    DansDossierCible ici;
    IhmFactice fenetre;
    const std::string texte = octetsEntree(donnees, taille);
    ecrireOctets("mots.txt", texte);
    ecrireOctets("fic_compress.dat", resultatPrecedent);
    fenetre.saisies.push_back("mots.txt");
    auto compresseur = std::make_unique<Compresseur>();
    compresserFichier(*compresseur);

    exiger(!fenetre.messages.empty(), "la commande dit son résultat");
    exiger(lireOctets("mots.txt") == texte, "le texte lu reste tel quel");
    exiger(nomsDuDossier(".") == std::vector<std::string>{"fic_compress.dat", "mots.txt"},
           "aucun autre fichier");
    if (fenetre.messages.back() != reussite) {
        exiger(lireOctets("fic_compress.dat") == resultatPrecedent, "un texte refusé n'écrit rien");
        return 0;
    }
    exiger(fenetre.messages.size() == 1, "une compilation réussie ne signale rien d'autre");
    auto dico = std::make_unique<DicoPartie>();
    dico->chargerDico("fic_compress.dat");
    exiger(fenetre.messages.size() == 1, "la liste compilée se charge");
    exiger(dico->exporterDico(""), "l'export s'écrit");
    exiger(lireOctets("dico.txt") == motsAttendus(texte), "l'export redonne les mots du texte");
    return 0;
}
