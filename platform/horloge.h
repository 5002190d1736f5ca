#pragma once
// The clock the program reads. Tests replace it so that whole games replay exactly.

#include <ctime>
#include <functional>

std::time_t maintenant();

// Installs another clock; an empty function restores the system clock.
void fixerHorloge(std::function<std::time_t()> horloge);
