/*
 * Asks for a word in a modal window and hands it to the engine with the square and the direction.
 * A square off the board or an unaccepted word plays nothing.
 */
#include "mainwindow/coupsaisi.h"

#include "engine/motsaisi.h"
#include "engine/partie.h"
#include "mainwindow/quejouezvous.h"
#include "mainwindow/tform1.h"

#include <string>

namespace {

// The word and its direction typed in the window; false when nothing was accepted.
bool demanderMot(TForm1* form, std::string& mot, bool& horizontal) {
    TFQJouezVous& f = *FQJouezVous;
    if (partie.posSaisieDuplicate.gauche != 0 || partie.posSaisieDuplicate.haut != 0) {
        f.posGauche = partie.posSaisieDuplicate.gauche;
        f.posHaut = partie.posSaisieDuplicate.haut;
    } else {
        f.posGauche = form->x() + 150;
        f.posHaut = form->y() + form->ListBox1.y() + 55;
    }
    // Reset before exec, since the window is reused and an old value would pass for an accepted
    // word.
    f.valide = 0;
    f.LettresJouees.clear();
    f.exec();
    if (f.valide == 0)
        return false;
    mot = f.LettresJouees.text().toStdString();
    // Index 1 alone means vertical; no choice counts as horizontal.
    horizontal = f.RSens.itemIndex() != 1;
    return true;
}

} // namespace

void jouerCoupSaisi(TForm1* form) {
    // A copy, so the move keeps its square while the window is open.
    const Case clic = partie.caseSurvolee;
    if (clic.colonne < 1 || clic.colonne > partie.dimension || clic.ligne < 1 ||
        clic.ligne > partie.dimension)
        return;
    std::string mot;
    bool horizontal = true;
    if (demanderMot(form, mot, horizontal))
        jouerMotSaisi(mot, clic, horizontal);
}
