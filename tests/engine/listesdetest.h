#pragma once
// Small compiled word lists for the tests, made by the program's own compiler.

#include <cstdint>
#include <string>
#include <vector>

// The bytes of a word-list file holding these little-endian 32-bit words.
std::string enOctets(const std::vector<uint32_t>& mots);

// Compiles the text (one word a line) into the file nom; the test fails if it is refused.
void compilerListe(const std::string& texte, const std::string& nom);
