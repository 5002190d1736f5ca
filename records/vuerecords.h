#pragma once
// What the best-score viewer shows: one table of partie.tablesRecords a tab, its headings and
// 20 rows of five cells (the rank, then the row's fields).

#include <string>

constexpr int nbOngletsRecords = 8;
constexpr int nbColonnesVueRecords = 5;
constexpr int ongletMeilleuresParties = 2; // the tab whose players cell can be opened

// The tabs' captions, "|" between them, in French.
extern const char* const ongletsRecords;

// The heading of column 1 to 4 of the tab, translated; "" for column 0 and a column the tab
// does not use.
std::string enteteVueRecords(int onglet, int colonne);

// The cell of column 0 to 4 of table row ligne (1 to 20, 1 the best) of the tab.
std::string celluleVueRecords(int onglet, int ligne, int colonne);
