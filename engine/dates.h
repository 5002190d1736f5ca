#pragma once
// Date and duration texts of the best-score rows and of the move log.

#include <string>

// The clock's current local date and time, "dd/mm/yyyy hh:mm:ss" (19 characters).
std::string dateHeureTexte();

// A duration in seconds as "hh:mm:ss", fractions of a second dropped; "> 24 H" past one day.
std::string dureeTexte(double secondes);
