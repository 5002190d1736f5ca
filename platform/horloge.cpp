/*
 * Gives the current time from a replaceable clock held in one process-wide function.
 */
#include "platform/horloge.h"

namespace {
std::function<std::time_t()> horlogeCourante;
}

std::time_t maintenant() {
    return horlogeCourante ? horlogeCourante() : std::time(nullptr);
}

void fixerHorloge(std::function<std::time_t()> horloge) {
    horlogeCourante = std::move(horloge);
}
