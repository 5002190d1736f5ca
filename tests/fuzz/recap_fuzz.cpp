// Game records (".MZ2"), opened as the open command does, after its reset, over the rules of a
// small skin. A record refused leaves the game as the reset left it; a record taken gives a
// game that saves, opens again into the same game and saves again into the same bytes. The
// record's file never changes.

#include "cible.h"

#include "engine/etatpartie.h"
#include "platform/cp1252.h"
#include "records/partiedetest.h"

#include <filesystem>
#include <memory>

namespace {

// The game-record tests' fixture, used outside a test.
class Banc : public AvecPartie {
public:
    void TestBody() override {}
    using AvecPartie::dossier;
    using AvecPartie::fenetre;
    using AvecPartie::fichier;
    using AvecPartie::ouvrir;
    using AvecPartie::sauver;
};

Banc& banc() {
    static const std::unique_ptr<Banc> b = [] {
        auto nouveau = std::make_unique<Banc>();
        // The skin a record names becomes the skin in use, as the skin loader makes it.
        nouveau->fenetre.pendantChargerPeau = [](const std::string& chemin) {
            partie.cheminPeau = chemin;
        };
        return nouveau;
    }();
    return *b;
}

// What goes back to disk in Windows-1252 reads back the same when it holds no character that
// Windows-1252 lacks.
bool seRelitTelQuel(const std::string& octets) {
    const std::string texte = decoderTexte(octets);
    return cp1252VersUtf8(utf8VersCp1252(texte)) == texte;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    Banc& b = banc();
    for (const auto& entree : std::filesystem::directory_iterator(b.dossier.chemin()))
        std::filesystem::remove_all(entree.path());
    b.fenetre.fichiers.clear(); // a save refused before its dialog leaves its answer
    const std::string octets = octetsEntree(donnees, taille);
    const std::string chemin = b.fichier("entree.mz2");
    ecrireOctets(chemin, octets);

    reinitialiserEtatPartie();
    partie.partieEnCours = false;
    const EtatDuJeu remisAZero = etatDuJeu("");
    b.ouvrir(chemin);
    exiger(lireOctets(chemin) == octets, "le récapitulatif reste tel quel");
    if (!b.fenetre.messages.empty()) {
        exiger(b.fenetre.messages.size() == 1, "un seul message");
        exigerMemeEtat(remisAZero, etatDuJeu(""),
                       "un récapitulatif refusé laisse la partie remise à zéro");
        return 0;
    }
    if (!seRelitTelQuel(octets))
        return 0;
    const EtatDuJeu lu = etatDuJeu("");
    const std::string sauve = b.sauver("copie.mz2");
    if (sauve.empty())
        return 0; // not a whole round of turns: nothing to save
    b.ouvrir(b.fichier("copie.mz2"));
    exiger(b.fenetre.messages.empty(), "ce qui a été sauvé se relit");
    exigerMemeEtat(lu, etatDuJeu(""), "la partie relue est la même");
    exiger(b.sauver("encore.mz2") == sauve, "et se sauve à l'identique");
    return 0;
}
