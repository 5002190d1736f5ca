#pragma once
// The game-record tests' fixture used outside a test, for the targets that open records and
// parameter sets: fresh globals with the rules of a small skin, the save folder in a folder of
// its own, a fixed clock and a recording window. The skin a record names becomes the skin in
// use, as the skin loader makes it, and the skin in use is named as a record names it. One is made
// for each input, so that none depends on the inputs before it.

#include "records/partiedetest.h"

class BancPartie : public AvecPartie {
public:
    BancPartie();
    void TestBody() override {}
    using AvecPartie::dossier;
    using AvecPartie::fenetre;
    using AvecPartie::fichier;
    using AvecPartie::jouerPartie;
    using AvecPartie::ouvrir;
    using AvecPartie::sauver;
};
