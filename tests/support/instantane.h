#pragma once
// What reading a bad file must leave alone: the game, the word list in use, the history, the
// language and the files of a folder; taken before a command and compared after it.

#include "engine/historique.h"
#include "engine/partie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct Instantane {
    Partie partie;
    std::vector<uint32_t> arcs;
    uint32_t racine = 0;
    std::string nomDico;
    std::vector<c_historique> historique;
    std::string langue;
    std::map<std::string, std::string> fichiers; // the folder's files: name, bytes
};

Instantane prendreInstantane(const std::string& dossier);

// Names the parts that differ.
::testing::AssertionResult memeEtat(const Instantane& attendu, const Instantane& obtenu);

// A game in progress in the globals: two players, their racks and scores, a history of two
// turns, and the list of "ab", "abc" and "b" in use (compiled into dossier as "enusage.dat").
void preparerPartieEnCours(const std::string& dossier);
