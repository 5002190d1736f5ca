#pragma once
// Every text the program shows is written in French and looked up in the message catalogue
// (fichierMessages) under the current language code; no entry leaves the French text.

#include <string>

extern std::string langue; // the key of every lookup: "fr" at start, then set by each skin

// The translation of texte, with its "\n" pairs turned into line breaks, or texte itself when
// there is no catalogue, no entry or an empty one.
std::string traduire(const std::string& texte);
// Every backslash-n pair becomes a line feed.
std::string deslasher(const std::string& texte);
// Field n (from 1) of a list separated by '|': past the last field, the last one; below 1, "".
std::string champListe(const std::string& liste, const short& n);
// A menu text "caption|shortcut": the caption before the first '|' and the shortcut text
// after it, each the whole text when there is no '|'.
void decouperLegende(const std::string& texte, std::string& legende, std::string& raccourci);
