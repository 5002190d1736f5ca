#include "commun/reglagesfenetre.h"

#include "engine/reglages.h"
#include "platform/chemins.h"
#include "platform/registre.h"

#include <QSettings>

std::string repCourant;
bool sansBoutons;
bool peauChoisie;
uint32_t couleurLST;
uint32_t couleurFixeLST;
uint32_t couleurPoliceLST;
int16_t taillePoliceLST;
std::string policeLST;

void remettreReglagesFenetre() {
    repCourant.clear();
    sansBoutons = false;
    peauChoisie = false;
    couleurLST = couleurFixeLST = couleurPoliceLST = 0;
    taillePoliceLST = 0;
    policeLST.clear();
}

void lireReglagesFenetre() {
    utiliserRepCourant = lireRegistre("RepCourant", "Courant", "oui") == "oui";
    cheminSauvegarde = lireRegistre("Chemin", "Rep", "");
    if (cheminSauvegarde.empty())
        cheminSauvegarde = repertoireDonnees();
    sansBoutons = lireRegistre("pas de bouton", "valeur", "non") == "oui";
}

void changerRepertoireSauvegarde(const std::string& chemin, bool repertoireCourantDAbord) {
    utiliserRepCourant = repertoireCourantDAbord;
    cheminSauvegarde = chemin;
    ecrireRegistre("RepCourant", "Courant", utiliserRepCourant ? "oui" : "non");
    ecrireRegistre("Chemin", "Rep", cheminSauvegarde);
}

std::string lireDernierePeau() {
    return lireRegistre("PeauSC", "Derniere", "");
}

void ecrireDernierePeau(const std::string& chemin) {
    ecrireRegistre("PeauSC", "Derniere", chemin);
}

void placerReglagesQt() {
    const QString dossier = QString::fromStdString(repertoireConfiguration());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dossier);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dossier);
}
