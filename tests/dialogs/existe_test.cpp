// The word check on the default word list: what is typed, what is looked up, what it answers.

#include "dialogs/existe.h"
#include "engine/dicopartie.h"
#include "jeuconnu.h"

#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using FenetreExiste = AvecJeuConnu;

TEST_F(FenetreExiste, repondVraiPourUnMotDeLaListeEtFauxPourLeReste) {
    dicoPartie.chargerDico(MOZALIK_DICO_DEFAUT);
    TFExiste d(nullptr);
    d.show();
    struct Cas {
        const char* frappe;
        const char* edite;
        const char* reponse;
    };
    const Cas cas[] = {
        {"maison", "maison", "vrai"},
        {"MAIsON", "maison", "vrai"}, // capitals become small letters as they are typed
        {"maiso", "maiso", "faux"},   // the start of words, no word itself
        {"", "", "faux"},
        {"l'eau", "l'eau", "faux"},
        {"mai son", "mai son", "faux"},
        {"anticonstitutionnellement", "anticonstitutionnell", "faux"}, // 20 characters kept
    };
    for (const Cas& c : cas) {
        d.Edit1.clear();
        QTest::keyClicks(&d.Edit1, c.frappe);
        EXPECT_EQ(d.Edit1.text().toStdString(), c.edite);
        fenetre.messages.clear();
        d.BtExiste.click();
        EXPECT_EQ(fenetre.messages, std::vector<std::string>{c.reponse}) << c.frappe;
    }
    EXPECT_EQ(d.windowTitle(), "Existence d'un mot");
    EXPECT_EQ(d.BtExiste.toolTip(), "indique si le mot saisi existe");
    // Closing only hides the window; it keeps the word for the next showing.
    d.close();
    d.show();
    EXPECT_EQ(d.Edit1.text(), "anticonstitutionnell");
}

} // namespace
