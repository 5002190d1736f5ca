#include "engine/dates.h"

#include "platform/horloge.h"

#include <cmath>
#include <cstdio>
#include <ctime>

std::string dateHeureTexte() {
    const std::time_t t = maintenant();
    std::tm d{};
    localtime_r(&t, &d);
    char texte[80]; // room for any int the fields could hold
    std::snprintf(texte, sizeof texte, "%02d/%02d/%04d %02d:%02d:%02d", d.tm_mday, d.tm_mon + 1,
                  d.tm_year + 1900, d.tm_hour, d.tm_min, d.tm_sec);
    return texte;
}

std::string dureeTexte(double secondes) {
    if (secondes > 86400.0)
        return "> 24 H";
    // A duration below 0 (the system clock set back during the turn) reads as no time at all.
    if (!(secondes >= 0.0))
        return "00:00:00";
    const int heures = static_cast<int>(secondes / 3600.0);
    const double reste = std::fmod(secondes, 3600.0);
    const int minutes = static_cast<int>(reste / 60.0);
    const int sec = static_cast<int>(std::fmod(reste, 60.0));
    char texte[40];
    std::snprintf(texte, sizeof texte, "%02d:%02d:%02d", heures, minutes, sec);
    return texte;
}
