/*
 * Builds the texts of one letter's column from the current game's tables.
 */
#include "engine/distribution.h"

#include "engine/partie.h"

ColonneDistribution colonneDistribution(int k) {
    // k counts from 0 but letter indexes from 1, so k = 0 reads index 1.
    const int i = k + 1;
    if (i < 1 || i > indiceJoker)
        return {};
    ColonneDistribution c;
    c.lettre = i == indiceJoker ? "*" : std::string(1, lettreDIndice(i));
    c.nombre = std::to_string(partie.distribution[i]);
    c.valeur = std::to_string(partie.valeurs[i]);
    if (partie.affNbLetRest)
        c.restant = std::to_string(partie.sac[i]);
    return c;
}
