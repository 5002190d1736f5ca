#pragma once
// The program's one pseudo-random generator: a 32-bit linear congruential recurrence, written
// out so that a seed gives the same numbers on every machine.

#include <cstdint>

// Seeds the generator with the clock's current time in seconds.
void initHasard();

// Seeds the generator with a given value, so that a run replays the same draws.
void initHasard(uint32_t graine);

// The next number, 0 to 32767.
int16_t hasard();
