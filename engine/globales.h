#pragma once
// Builds the program's global objects in their fixed order, and destroys them in reverse.
// Each global lives in the unit that owns it; these two calls give them their start-up state.

void initGlobales();
void detruireGlobales();
