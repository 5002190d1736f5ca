/*
 * A null pointer selects the neutral object, so callers always get a usable reference.
 */
#include "engine/ihm.h"

namespace {
IhmNeutre neutre;
Ihm* courante = nullptr;
} // namespace

Ihm& ihm() {
    return courante ? *courante : neutre;
}

void installerIhm(Ihm* fenetre) {
    courante = fenetre;
}
