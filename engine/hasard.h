#pragma once
// The program's one pseudo-random generator: a 32-bit linear congruential recurrence, written
// out so that a seed gives the same numbers on every machine.

#include <cstdint>

// Seeds the generator with the clock's current time in seconds.
void initHasard();

// The next number, 0 to 32767.
int16_t hasard();
