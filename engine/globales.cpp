#include "engine/globales.h"

#include "engine/goodmove.h"
#include "engine/historique.h"
#include "engine/partie.h"
#include "engine/saisiedp.h"

Partie partie;
std::vector<c_historique> historique;
GoodMove goodMove;
std::vector<solution> solutions;
std::vector<saisieDP> saisiesHumain;
std::vector<saisieDP> topsTour;
std::vector<saisieDP> coupsRetenus;

void initGlobales() {
    partie = Partie();
    historique.clear();
    solutions.clear();
    saisiesHumain.clear();
    topsTour.clear();
    coupsRetenus.clear();
    goodMove = GoodMove();
}

void detruireGlobales() {
    goodMove = GoodMove();
    coupsRetenus.clear();
    topsTour.clear();
    saisiesHumain.clear();
    solutions.clear();
    historique.clear();
    partie = Partie();
}
