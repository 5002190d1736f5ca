#pragma once
// The word check: whether a typed word stands in the loaded word list.

#include "engine/dicopartie.h"

#include <string_view>

// True when mot, one or more small letters 'a' to 'z' and nothing else, is a word of the list.
// Any other text (empty, capitals, blanks, signs, accents) is no word: the list's own signs
// would otherwise be looked up as letters.
bool motExiste(DicoPartie& dico, std::string_view mot);
