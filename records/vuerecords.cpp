/*
 * Answers the viewer's requests for one heading or one cell at a time from partie.tablesRecords,
 * keeping no state of its own. Both public functions check the indexes first, then handle column 0
 * themselves; the helpers work on columns 1 to 4 and rely on that check. The overloads of cellules
 * bring the three kinds of record to the same four texts.
 */
#include "records/vuerecords.h"

#include "engine/partie.h"
#include "engine/traduire.h"

#include <array>

// The position of a caption is the tab number tested in entetes and ligneTable, so a tab added or
// moved must change there too, and in nbOngletsRecords.
const char* const ongletsRecords = "Coups Humains|Coups de l'Ordinateur|Meilleures Parties|MTH1|"
                                   "MTH2|MTH3|MTH4|test";

namespace {

using Cellules = std::array<std::string, nbColonnesVueRecords - 1>;

Cellules entetes(int onglet) {
    if (onglet == 0 || onglet == 1)
        return {"Points", "Nom du joueur", "Date", "Mots joués"};
    if (onglet == ongletMeilleuresParties)
        return {"Points", "Joueurs (cliquer sur la case)", "Date", ""};
    return {"Points", "Joueur", "Date", ""};
}

// Columns 1 to 4 of the row.
Cellules cellules(const RecordCoup& r) {
    return {std::to_string(r.score), std::string(texteChamp(r.joueur)),
            std::string(texteChamp(r.date)), std::string(texteChamp(r.coup))};
}
Cellules cellules(const RecordPartie& r) {
    return {std::to_string(r.total), std::string(texteChamp(r.joueurs)),
            std::string(texteChamp(r.date)), ""};
}
Cellules cellules(const RecordScore& r) {
    return {std::to_string(r.score), std::string(texteChamp(r.texte)),
            std::string(texteChamp(r.date)), ""};
}

Cellules ligneTable(int onglet, int i) {
    const TablesRecords& t = partie.tablesRecords;
    switch (onglet) {
    case 0:
        return cellules(t.coupsHumains[i]);
    case 1:
        return cellules(t.coupsOrdinateur[i]);
    case ongletMeilleuresParties:
        return cellules(t.meilleuresParties[i]);
    case 3:
    case 4:
    case 5:
    case 6:
        // Tabs 3 to 6 map to tables 0 to 3: tab 5 shows scoresHumains[2].
        return cellules(t.scoresHumains[onglet - 3][i]);
    default:
        // The computer's game scores for one player; those for more players have no tab.
        return cellules(t.scoresOrdinateur[0][i]);
    }
}

bool valide(int onglet, int colonne) {
    return onglet >= 0 && onglet < nbOngletsRecords && colonne >= 0 &&
           colonne < nbColonnesVueRecords;
}

} // namespace

std::string enteteVueRecords(int onglet, int colonne) {
    if (!valide(onglet, colonne) || colonne == 0)
        return {};
    // An empty heading marks a column the tab does not use and is returned without a translation
    // lookup.
    const std::string texte = entetes(onglet)[colonne - 1];
    return texte.empty() ? texte : traduire(texte);
}

std::string celluleVueRecords(int onglet, int ligne, int colonne) {
    if (!valide(onglet, colonne) || ligne < 1 || ligne > TablesRecords::nbLignes)
        return {};
    if (colonne == 0)
        return std::to_string(ligne);
    // Row and column count from 1 here and from 0 in the tables: row 1, column 1 is element 0 of
    // record 0.
    return ligneTable(onglet, ligne - 1)[colonne - 1];
}
