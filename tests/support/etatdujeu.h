#pragma once
// What reading a bad file must leave alone: the game, the word list in use and the board, the
// history, the move log, the language and the files of a folder; taken before a command and
// compared after it.

#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct EtatDuJeu {
    Partie partie;
    std::vector<uint32_t> arcs;
    uint32_t racine = 0;
    std::string nomDico;
    std::string plateaux; // the bytes of both board views
    std::vector<c_historique> historique;
    std::vector<LigneLST> lignesLST;
    std::string langue;
    std::map<std::string, std::string> fichiers; // the folder's files, at any depth: path, bytes
};

// The files are those under dossier; none when it is empty.
EtatDuJeu etatDuJeu(const std::string& dossier);

// The names of the parts that differ, each after a blank; empty when none does.
std::string differences(const EtatDuJeu& attendu, const EtatDuJeu& obtenu);

// A game in progress in the globals: two players, their racks and scores, a word on the board,
// a history of two turns and their rows in the move log, and the list of "ab", "abc" and "b" in
// use (compiled into dossier as "enusage.dat"; throws when it cannot be).
void preparerPartieEnCours(const std::string& dossier);
