#pragma once
// Constants of the move search (the generator itself: DicoPartie, engine/generateur.cpp).

#include "engine/partie.h"

#include <cstdint>

// A blank standing for the letter of index i is stacked as i + blancEmpile.
constexpr uint8_t blancEmpile = 32;

// The longest word a player of this kind may record: "Mauvais" (and a person's 0) 5,
// "Bon" 7, "Excellent" any. The length counts the board's letters too.
inline int longueurPourNiveau(int16_t niveau) {
    return niveau < 3 ? 5 : niveau < 5 ? 7 : maxLettres;
}

// The letter a stacked entry lays: 'A'..'Z' for a letter, 'a'..'z' for a blank.
inline char lettreEmpilee(uint8_t entree) {
    return static_cast<char>(entree + 64);
}
