// The best move of each position of a file, as the search of a person's turn finds it.
//
//     meilleurcoup PEAU LISTE POSITIONS
//
// PEAU gives the rules (its rule sections), LISTE is a compiled word list, POSITIONS a file of
// positions (bench/positions.h). One line a position: "score position word ties".

#include "bench/positions.h"
#include "engine/dicopartie.h"
#include "engine/globales.h"
#include "engine/ihm.h"
#include "engine/reglespeau.h"
#include "platform/lecture.h"

#include <iostream>

namespace {

class IhmConsole : public IhmNeutre {
public:
    void afficherMessage(const std::string& texte) override { std::cerr << texte << '\n'; }
};

int echec(const std::string& message) {
    std::cerr << "meilleurcoup : " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage : meilleurcoup PEAU LISTE POSITIONS\n";
        return 2;
    }
    initGlobales(); // without a window: a missing default list is no concern here
    IhmConsole console;
    installerIhm(&console);
    if (!lireReglesPeau(FichierIni(argv[1])))
        return echec(std::string(argv[1]) + " : pas de règles (section Plateau)");
    dicoPartie.chargerDico(argv[2]);
    if (dicoPartie.nomDico != argv[2])
        return echec(std::string(argv[2]) + " : liste de mots non chargée");
    std::string texte;
    if (lireFichier(argv[3], texte) != Lecture::lu)
        return echec(std::string(argv[3]) + " : fichier illisible");
    std::vector<Position> positions;
    std::string erreur;
    if (!lirePositions(texte, positions, erreur))
        return echec(std::string(argv[3]) + " : " + erreur);
    for (const Position& p : positions) {
        if (!installerPosition(p))
            return echec(std::string(argv[3]) + " : ligne " + std::to_string(p.ligne) +
                         " : la position ne tient pas dans les règles");
        chercherPosition();
        std::cout << texteResultat() << '\n';
    }
    detruireGlobales();
    installerIhm(nullptr);
    return 0;
}
