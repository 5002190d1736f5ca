/*
 * Formats each found move as one line, then notifies the window only once the whole list has been
 * rebuilt.
 */
#include "engine/goodmove.h"

#include "engine/formater.h"
#include "engine/ihm.h"

std::string texteLigneCoup(const solution& s) {
    return formater("%d pts avec '%s' en (%s)", static_cast<int>(s.score), s.lmot, s.lsens);
}

void afficherSolutions() {
    lignesListBox1.clear();
    for (const solution& s : solutions)
        lignesListBox1.push_back(texteLigneCoup(s));
    ihm().actualiserListeCoups();
}
