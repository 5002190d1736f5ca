#include "listesdetest.h"

#include "engine/compresseur.h"

#include <gtest/gtest.h>

std::string enOctets(const std::vector<uint32_t>& mots) {
    std::string octets;
    for (uint32_t mot : mots)
        for (int decalage = 0; decalage < 32; decalage += 8)
            octets += static_cast<char>((mot >> decalage) & 0xFF);
    return octets;
}

void compilerListe(const std::string& texte, const std::string& nom) {
    Compresseur compresseur;
    ASSERT_TRUE(compresserTexte(compresseur, "mots.txt", texte, nom)) << texte;
}
