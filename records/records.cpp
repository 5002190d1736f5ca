#include "records/records.h"

#include "engine/dates.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "platform/chemins.h"

void initRecords(const std::string& nom) {
    // The name comes from a skin or a parameter set: it must not lead out of the folders.
    if (!estNomSimple(nom)) {
        ihm().afficherMessage(formater("Nom de fichier des records refusé : %s", nom));
        return;
    }
    TablesRecords& tables = partie.tablesRecords;
    // Rows left as placeholders by duplicate mode are read again from the same file.
    if (nom == partie.fichierRecords && tables.etat != EtatRecords::nonLu)
        return;
    tables.remplirParDefaut(dateHeureTexte());
    setFichierRecords(partie, nom);
    tables.chargerRecords();
    ihm().changerTitre("Mozalik v3.6 (" + partie.fichierRecords + ")");
}

void setFichierRecords(Partie& p, std::string nom) {
    p.fichierRecords = std::move(nom);
}
