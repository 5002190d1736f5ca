#include "engine/globales.h"

#include "engine/dicopartie.h"
#include "engine/fichprof.h"
#include "engine/formater.h"
#include "engine/goodmove.h"
#include "engine/hasard.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "engine/pilote.h"
#include "engine/reglages.h"
#include "engine/saisiedp.h"
#include "engine/traduire.h"
#include "engine/verifcoup.h"

Partie partie;
DicoPartie dicoPartie;
std::vector<c_historique> historique;
GoodMove goodMove;
std::vector<solution> solutions;
std::vector<std::string> lignesListBox1;
std::vector<saisieDP> saisiesHumain;
std::vector<saisieDP> topsTour;
std::vector<saisieDP> coupsRetenus;
GrilleLST grilleLST; // the move log that the main window shows
std::string erreurMot;
std::string langue;
std::string cheminSauvegarde;

// Plain globals, zero before anything runs.
FichProf* fichierMessages;
char tamponMessage[256];
bool utiliserRepCourant;
bool sansVerification;
bool queOrdi;
int16_t joueurTic;
bool chronoEnMarche;
bool tempsEcoule;

namespace {
void razReglagesFenetre() {
    sansVerification = false;
    queOrdi = false;
    joueurTic = 0;
    chronoEnMarche = false;
    tempsEcoule = false;
}
} // namespace

void initGlobales() {
    initHasard(1); // the draws of a run that seeds nothing: the same after every start
    partie = Partie();
    dicoPartie = DicoPartie();
    dicoPartie.chargerDicoDefaut(); // at program start no catalogue is open: a message is French
    historique.clear();
    solutions.clear();
    lignesListBox1.clear();
    saisiesHumain.clear();
    topsTour.clear();
    coupsRetenus.clear();
    goodMove = GoodMove();
    erreurMot.clear();
    langue = "fr";
    cheminSauvegarde.clear();
    delete fichierMessages;
    fichierMessages = nullptr;
    tamponMessage[0] = '\0';
    utiliserRepCourant = false;
    razReglagesFenetre();
    grilleLST = GrilleLST();
    traduireEntetesLST(); // French: no catalogue is open yet
}

void detruireGlobales() {
    grilleLST = GrilleLST();
    razReglagesFenetre();
    utiliserRepCourant = false;
    delete fichierMessages;
    fichierMessages = nullptr;
    cheminSauvegarde.clear();
    langue.clear();
    erreurMot.clear();
    goodMove = GoodMove();
    coupsRetenus.clear();
    topsTour.clear();
    saisiesHumain.clear();
    lignesListBox1.clear();
    solutions.clear();
    historique.clear();
    dicoPartie = DicoPartie();
    partie = Partie();
}
