#include "engine/globales.h"

#include "engine/goodmove.h"
#include "engine/partie.h"

Partie partie;
GoodMove goodMove;
std::vector<solution> solutions;

void initGlobales() {
    partie = Partie();
    solutions.clear();
    goodMove = GoodMove();
}

void detruireGlobales() {
    goodMove = GoodMove();
    solutions.clear();
    partie = Partie();
}
