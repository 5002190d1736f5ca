#include "support/etatdujeu.h"

#include "engine/compresseur.h"
#include "engine/dicopartie.h"
#include "engine/traduire.h"
#include "support/fichierstest.h"

#include <cstring>
#include <filesystem>
#include <stdexcept>

EtatDuJeu etatDuJeu(const std::string& dossier) {
    // The length is given explicitly, so zero bytes in a view do not cut the string short.
    const auto octets = [](const Vue& vue) {
        return std::string(reinterpret_cast<const char*>(vue), sizeof(Vue));
    };
    // The initialisers follow the order of the fields in EtatDuJeu, so a field added there needs
    // its value at the same place here.
    EtatDuJeu e{partie,
                dicoPartie.arcs,
                dicoPartie.racine,
                dicoPartie.nomDico,
                octets(dicoPartie.plateauH) + octets(dicoPartie.plateauV),
                historique,
                grilleLST.lignes,
                langue,
                {}};
    // This return must precede the loop, because the directory iterator throws on an empty path.
    if (dossier.empty())
        return e;
    for (const auto& f : std::filesystem::recursive_directory_iterator(dossier))
        if (f.is_regular_file())
            e.fichiers[f.path().lexically_relative(dossier).string()] =
                lireOctets(f.path().string());
    return e;
}

std::string differences(const EtatDuJeu& attendu, const EtatDuJeu& obtenu) {
    std::string parties;
    // Appends a blank and the name on a mismatch, so a changed board and language give " plateau
    // langue".
    const auto comparer = [&](bool memes, const char* nomPartie) {
        if (!memes)
            parties += std::string(" ") + nomPartie;
    };
    comparer(attendu.partie == obtenu.partie, "partie");
    comparer(attendu.arcs == obtenu.arcs && attendu.racine == obtenu.racine &&
                 attendu.nomDico == obtenu.nomDico,
             "liste de mots");
    comparer(attendu.plateaux == obtenu.plateaux, "plateau");
    comparer(attendu.historique == obtenu.historique, "historique");
    comparer(attendu.lignesLST == obtenu.lignesLST, "grille des coups");
    comparer(attendu.langue == obtenu.langue, "langue");
    comparer(attendu.fichiers == obtenu.fichiers, "fichiers");
    return parties;
}

void preparerPartieEnCours(const std::string& dossier) {
    Compresseur compresseur;
    compresserTexte(compresseur, "enusage.txt", "ab\nabc\nb\n", dossier + "enusage.dat");
    dicoPartie.chargerDico(dossier + "enusage.dat");
    if (dicoPartie.nomDico != dossier + "enusage.dat")
        throw std::runtime_error("liste en usage");

    partie.setNbJoueursSaisis(2);
    partie.setNbJoueurs(2);
    partie.setJoueurCourant(1);
    partie.setPartieEnCours(true);
    partie.setJoker(true);
    partie.setNbLettres(7);
    partie.setValBonus(50);
    partie.fichierRecords = "pb.bst";
    std::strcpy(partie.texteReglette, "ABCDEFG");
    for (int l = 1; l < nbIndices; ++l)
        partie.sac[l] = static_cast<uint8_t>(l % 5);
    partie.reglettes[1][3] = 2;
    partie.multMot[8][8] = 2;
    for (int j = 0; j < 2; ++j) {
        partie.joueurs.setNom(static_cast<int16_t>(j), j == 0 ? "Zoé" : "Ordi");
        partie.joueurs.niveaux[j] = j == 0 ? niveauHumain : niveauBon;
        partie.joueurs.scores[j] = static_cast<int16_t>(40 + j);
        copierChamp(partie.joueurs.resultats[j].nom, partie.joueurs.noms[j], 30);
    }
    for (int c = 8; c <= 10; ++c)
        dicoPartie.ecrireCase(8, c, static_cast<uint8_t>('A' + c - 8));
    historique.assign(3, c_historique());
    historique[0].J = 1;
    historique[0].Pts = 24;
    copierChamp(historique[0].MotVlx, "ABC", largeurMotVlx);
    historique[1].J = 2;
    historique[1].Type = typePasse;
    grilleLST.lignes.push_back({"1", "1", "24", "ABC", "3", "H8", "ABCDEFG", "00:00:05", "", ""});
    grilleLST.lignes.push_back({"2", "2", "0", "passe son tour", "0", "", "", "00:00:09", "", ""});
    langue = "en";
}
