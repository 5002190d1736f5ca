// The compiled word list: the input is loaded as a word-list file over a list in use. A file
// refused leaves that list whole; a file taken holds together: every word of its export is
// found, and the export compiled again exports the same words.

#include "cible.h"

#include "engine/compresseur.h"
#include "engine/dicopartie.h"
#include "support/ihmfactice.h"

#include <memory>

namespace {

const std::string listeEnUsage = "ab\nabc\nb\n";

// Lists whose walk passes more edges are loaded and refused as any other, but not exported:
// the checks would take longer than a run can give one input.
constexpr long arcsParcourusMax = 1 << 17;

// False once the walk from arc has passed more edges than the budget holds.
bool parcoursAbordable(const DicoPartie& dico, uint32_t arc, long& budget) {
    for (uint32_t i = indexFils(arc); i != 0; ++i) {
        if (--budget < 0 || !parcoursAbordable(dico, dico.arcs[i], budget))
            return false;
        if (dernierArc(dico.arcs[i]))
            break;
    }
    return true;
}

std::string exporter(DicoPartie& dico) {
    exiger(dico.exporterDico(""), "l'export s'écrit");
    return lireOctets("dico.txt");
}

void verifierMotsTrouves(DicoPartie& dico, const std::string& mots) {
    for (size_t debut = 0; debut < mots.size();) {
        const size_t fin = mots.find('\n', debut);
        std::string mot = mots.substr(debut, fin - debut);
        exiger(finDeMot(dico.chercherMot(dico.racine, mot.data())),
               "chaque mot exporté est trouvé");
        debut = fin + 1;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    DansDossierCible ici;
    IhmFactice fenetre;
    Compresseur compresseur;
    exiger(compresserTexte(compresseur, "enusage.txt", listeEnUsage, "enusage.dat"),
           "la liste en usage");
    auto dico = std::make_unique<DicoPartie>();
    dico->chargerDico("enusage.dat");
    const DicoPartie avant = *dico;

    ecrireOctets("entree.dat", octetsEntree(donnees, taille));
    dico->chargerDico("entree.dat");
    if (!fenetre.messages.empty()) {
        exiger(fenetre.messages.size() == 1, "un seul message");
        exiger(dico->nomDico == avant.nomDico && dico->arcs == avant.arcs &&
                   dico->racine == avant.racine,
               "un fichier refusé laisse la liste en usage");
        return 0;
    }
    exiger(dico->nomDico == "entree.dat", "la liste chargée est nommée");
    if (long budget = arcsParcourusMax; !parcoursAbordable(*dico, dico->racine, budget))
        return 0;
    const std::string mots = exporter(*dico);
    verifierMotsTrouves(*dico, mots);
    if (mots.empty())
        return 0;
    exiger(compresserTexte(compresseur, "dico.txt", mots, "recompilee.dat"), "l'export se compile");
    auto recompilee = std::make_unique<DicoPartie>();
    recompilee->chargerDico("recompilee.dat");
    exiger(exporter(*recompilee) == mots, "la liste recompilée donne les mêmes mots");
    return 0;
}
