#include "records/fixturerecords.h"

#include "engine/globales.h"
#include "engine/reglages.h"
#include "platform/horloge.h"

#include <algorithm>
#include <cstring>

AvecRecords::AvecRecords() {
    repartir();
    fixerHorloge([] { return std::time_t{1772701624}; });
}

AvecRecords::~AvecRecords() {
    fixerHorloge({});
    initGlobales();
}

void AvecRecords::repartir() {
    initGlobales();
    cheminSauvegarde = dossier.chemin();
    fenetre.appels.clear();
    fenetre.messages.clear();
}

std::vector<std::string> lignesDe(const std::string& octets) {
    std::vector<std::string> lignes;
    for (size_t debut = 0; debut < octets.size();) {
        const size_t fin = std::min(octets.find('\n', debut), octets.size());
        std::string ligne = octets.substr(debut, fin - debut);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lignes.push_back(std::move(ligne));
        debut = fin + 1;
    }
    return lignes;
}

void placerJoueur(int e, const std::string& nom, int16_t niveau, int16_t score) {
    ResultatJoueur& r = partie.joueurs.resultats[e];
    std::memset(r.nom, 0, sizeof r.nom);
    std::memcpy(r.nom, nom.data(), std::min(nom.size(), sizeof r.nom));
    r.score = score;
    partie.joueurs.niveaux[e] = niveau;
}
