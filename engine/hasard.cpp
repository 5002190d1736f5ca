#include "engine/hasard.h"

#include "platform/horloge.h"

namespace {
uint32_t etat = 1; // as if seeded with 1 until initHasard runs
}

void initHasard() {
    initHasard(static_cast<uint32_t>(maintenant()));
}

void initHasard(uint32_t graine) {
    etat = graine;
}

int16_t hasard() {
    etat = etat * 22695477u + 1u;
    return static_cast<int16_t>((etat >> 16) & 32767u);
}
