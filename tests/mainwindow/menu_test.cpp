// The right-click menu: its tree, its translated captions and shortcuts, the shortcuts reaching
// their items from the window and from its entry field, what a duplicate skin disables, and the
// information windows that its commands open.

#include "dialogs/affdistrib.h"
#include "dialogs/apropos.h"
#include "dialogs/existe.h"
#include "dialogs/recapitulatif.h"
#include "dialogs/stat.h"
#include "dialogs/vrtesselot.h"
#include "engine/fichprof.h"
#include "engine/partie.h"
#include "engine/traduire.h"
#include "fenetretest.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Starts each test with a miniature skin loaded and the messages of that loading dropped. The skin
// stays a member so that a test can change a key, write the file again and reload it.
class Menu : public AvecFenetre {
protected:
    void SetUp() override {
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        fenetre->messages.clear();
    }

    // The captions of the menu's visible items, sub-menus opened, "-" for a separator.
    static std::vector<std::string> arbre(const QMenu& menu, const std::string& retrait = "") {
        std::vector<std::string> lignes;
        for (const QAction* a : menu.actions()) {
            if (a->isSeparator()) {
                lignes.push_back(retrait + "-");
                continue;
            }
            // The mark reflects the item's own flag and is not passed down: the children of a
            // hidden sub-menu are listed without it, as under "cacher" below.
            lignes.push_back(retrait + a->text().toStdString() +
                             (a->isVisible() ? "" : " (hidden)"));
            // A sub-menu hangs from its action, so the recursion puts its items right after its
            // caption, two spaces further in.
            if (const QMenu* sous = a->menu())
                for (const std::string& l : arbre(*sous, retrait + "  "))
                    lignes.push_back(l);
        }
        return lignes;
    }

    PeauMiniature peau{dossier.chemin()};
};

TEST_F(Menu, lArbreDuMenuDansSonOrdre) {
    // A skin with no game: the normal game's turn items, the solving items hidden.
    const std::vector<std::string> attendu = {
        "&Voir Récapitulatif partie (hidden)",
        "&Jouer (hidden)",
        "&Passer",
        "&Echanger des lettres",
        "Retour &arrière",
        "&Rechercher (hidden)",
        "&Ok (hidden)",
        "-",
        "&Charger une peau",
        "&Générer le contours",
        "-",
        "&Fichier",
        "  &Nouvelle partie",
        "  &Mode résolution",
        "  &Ouvrir récapitulatif",
        "  &Sauver récapitulatif",
        "&Records",
        "  &Consulter les records",
        "&Options",
        "  Afficher la &distribution",
        "  Afficher les &lettres de l'ordinateur",
        "  &Afficher le nb de lettres restantes",
        "  &Paramétrage",
        "  &Statistiques",
        "  &Mot dans dico",
        "&?",
        "  &A propos...",
        "cacher (hidden)",
        "  A&ide",
        "  &Test",
        "  Recap",
        "  saisie repertoire",
        "  exporter dico",
        "  compresser fichier",
        "  Choix",
        "  sauver recap (pour tests)",
        "-",
        "&Quitter",
    };
    // The whole list is compared, so a moved separator or a changed accelerator fails as surely as
    // a missing item.
    EXPECT_EQ(arbre(fenetre->PopupCoupHumain), attendu);
    EXPECT_TRUE(fenetre->AffLetOrdi.isCheckable());
    EXPECT_TRUE(fenetre->AffNbLetRest.isCheckable());
    EXPECT_FALSE(fenetre->VoirDistribution1.isCheckable());
}

TEST_F(Menu, lesElementsDuTourEtDeLaRechercheSuiventLInterface) {
    struct Cas {
        bool duplicate, jeu, recherche;
        // Visible and enabled: PopVoir, PopJouer, PopPasser, Rechercher1, Ok1.
        std::vector<bool> visibles, actifs;
    };
    // In order: a normal game, a duplicate game, and the search with the game interface off. In
    // these rows an item is enabled exactly when it is visible.
    const Cas cas[] = {
        {false,
         true,
         false,
         {false, false, true, false, false},
         {false, false, true, false, false}},
        {true, true, false, {true, true, false, false, false}, {true, true, false, false, false}},
        {false, false, true, {false, false, false, true, true}, {false, false, false, true, true}},
    };
    for (const Cas& c : cas) {
        // The kind of game is set before the two calls that update the items, because what they
        // show depends on it. All three settings are given in each row, so nothing is inherited
        // from the row before.
        partie.duplicate = c.duplicate;
        fenetre->modeRecherche(c.recherche);
        fenetre->interfaceJeu(c.jeu); // a person's turn in the game interface
        std::vector<bool> visibles, actifs;
        for (const QAction* a : {&fenetre->PopVoir, &fenetre->PopJouer, &fenetre->PopPasser,
                                 &fenetre->Rechercher1, &fenetre->Ok1}) {
            visibles.push_back(a->isVisible());
            actifs.push_back(a->isEnabled());
        }
        EXPECT_EQ(visibles, c.visibles) << c.duplicate << c.jeu;
        EXPECT_EQ(actifs, c.actifs) << c.duplicate << c.jeu;
    }
}

TEST_F(Menu, unCatalogueTraduitLegendesEtRaccourcis) {
    ecrireOctets(dossier.chemin("traductions.ini"),
                 "[&Jouer|Alt+J]\r\nen=&Play|Alt+Y\r\n"
                 "[Afficher la &distribution|Ctrl+B]\r\nen=Show the &distribution|Ctrl+G\r\n"
                 "[&Statistiques|Ctrl+T]\r\nen=&Statistics\r\n" // no "|": no shortcut
                 "[&Records]\r\nen=&Best scores\r\n"
                 "[&Test|Ctrl+F10]\r\nen=&Try|F12\r\n"); // the hidden items are never translated
    // The catalogue is a global owned through a plain pointer, so the old one is freed before the
    // new one takes its place. This comes before the loading, which is when the captions are
    // translated.
    delete fichierMessages;
    fichierMessages = new FichProf(dossier.chemin("traductions.ini").c_str(), 1, 1);
    peau.mettre("MsgMenus", "langue", "en");
    // SetUp has already loaded this same path. With this key peauDejaChargee does not count the
    // skin as loaded, so its new language can be read.
    peau.mettre("test", "valeur", "oui");
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
    struct Cas {
        QAction* action;
        const char* legende;
        const char* raccourci;
    };
    // The catalogue is looked up by the French caption, with its shortcut after a "|" when there
    // is one, and the translation supplies both parts. Records1 is a sub-menu, so its caption is
    // that of the action that opens it.
    const Cas cas[] = {
        {&fenetre->PopJouer, "&Play", "Alt+Y"},
        {&fenetre->VoirDistribution1, "Show the &distribution", "Ctrl+G"},
        {&fenetre->Statistiques1, "&Statistics", ""},
        {fenetre->Records1.menuAction(), "&Best scores", ""},
        {&fenetre->Test1, "&Test", "Ctrl+F10"},
        {&fenetre->Quitter1, "&Quitter", "Ctrl+Q"}, // no entry: French
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(c.action->text().toStdString(), c.legende);
        EXPECT_EQ(c.action->shortcut(), QKeySequence(c.raccourci)) << c.legende;
    }
    // The next skin in French gives the French texts back.
    peau.mettre("MsgMenus", "langue", "fr");
    ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
    EXPECT_EQ(fenetre->Statistiques1.text(), "&Statistiques");
    // The English text had left this item with no shortcut, so Ctrl+T cannot be derived from what
    // the menu was showing: the French original has to be remembered.
    EXPECT_EQ(fenetre->Statistiques1.shortcut(), QKeySequence("Ctrl+T"));
}

TEST_F(Menu, unePeauDuplicateFermeRecordsStatistiquesEtRecapitulatifs) {
    // The normal skin between two duplicate ones shows that the items open again and are not
    // closed once for all.
    for (const bool duplicate : {true, false, true}) {
        peau.mettre("Duplicate", "val", duplicate ? "oui" : "non");
        peau.mettre("test", "valeur", "oui");
        ASSERT_TRUE(fenetre->chargerPeau(peau.ecrire("mini.peau"), false));
        for (const QAction* a :
             {fenetre->Records1.menuAction(), static_cast<QAction*>(&fenetre->Consulterlesrecords1),
              &fenetre->Statistiques1, &fenetre->Chargerrcapitulatif1})
            EXPECT_EQ(a->isEnabled(), !duplicate) << a->text().toStdString();
        if (duplicate) {
            EXPECT_FALSE(fenetre->SauverRecap.isEnabled());
        }
        // This item must stay enabled with both kinds of skin, which shows that the menu is not
        // disabled as a whole.
        EXPECT_TRUE(fenetre->VoirDistribution1.isEnabled());
    }
}

// Every item whose command is there, reached by its shortcut. A command that lands adds its
// row here.
struct Raccourci {
    const char* touches;
    // A pointer to member lets this table exist before any window does; the test applies it to its
    // own window.
    QAction TForm1::*action;
};
const Raccourci raccourcis[] = {
    {"Alt+J", &TForm1::PopJouer},
    {"Alt+P", &TForm1::PopPasser},
    {"Alt+E", &TForm1::PopEchanger},
    {"Alt+A", &TForm1::PopRevenir},
    {"Alt+R", &TForm1::Rechercher1},
    {"Alt+O", &TForm1::Ok1},
    {"Ctrl+C", &TForm1::Chargerunepeau1},
    {"F2", &TForm1::Generercontours1},
    {"Ctrl+N", &TForm1::NouvellePartie1},
    {"Ctrl+M", &TForm1::Moderesolution1},
    {"Ctrl+O", &TForm1::Chargerrcapitulatif1},
    {"Ctrl+S", &TForm1::SauverRecap},
    {"Ctrl+V", &TForm1::Consulterlesrecords1},
    {"Ctrl+B", &TForm1::VoirDistribution1},
    {"Ctrl+A", &TForm1::AffLetOrdi},
    {"Ctrl+F", &TForm1::AffNbLetRest},
    {"Ctrl+P", &TForm1::Parametrage1},
    {"Ctrl+T", &TForm1::Statistiques1},
    {"Ctrl+D", &TForm1::MotdansDico1},
    {"F1", &TForm1::APropos1},
    {"Ctrl+Q", &TForm1::Quitter1},
    {"Ctrl+F11", &TForm1::Aide2},
    {"Ctrl+F10", &TForm1::Test1},
    {"Ctrl+Del", &TForm1::Recap1},
    {"Ctrl+F7", &TForm1::saisierepertoire1},
    {"Shift+Alt+Backspace", &TForm1::exporterdico1},
    {"F3", &TForm1::compresserfichier1},
    {"Shift+Del", &TForm1::Choix1},
    {"Alt+Backspace", &TForm1::sauverrecappourtests1},
};

TEST_F(Menu, chaqueRaccourciAtteintSonElementUneFois) {
    fenetre->activateWindow();
    // Qt delivers these shortcuts to the active window, so sending keys earlier would count
    // nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre.get()));
    // Serves as the receiver of the counting connections, so that they can be removed by naming
    // it.
    QObject compteur;
    for (const Raccourci& r : raccourcis) {
        QAction& action = fenetre.get()->*r.action;
        // What the command does is not this test's: only that the key reaches the item.
        QObject::disconnect(&action, &QAction::triggered, fenetre.get(), nullptr);
        int declenchements = 0;
        QObject::connect(&action, &QAction::triggered, &compteur, [&] { ++declenchements; });
        // The entry field is the harder case: it has its own use for keys such as Ctrl+A, Ctrl+C
        // and Ctrl+V, and the menu item must win over it.
        for (QWidget* focus :
             {static_cast<QWidget*>(fenetre.get()), static_cast<QWidget*>(&fenetre->Edit1)}) {
            SCOPED_TRACE(std::string(r.touches) + (focus == fenetre.get() ? "" : " in Edit1"));
            focus->setFocus();
            ASSERT_EQ(QApplication::focusWidget(), focus);
            // The shortcut of a hidden or disabled action does not fire, and some items, such as
            // PopJouer, are hidden in a normal game.
            action.setVisible(true);
            action.setEnabled(true);
            // Read again for each focus, because the first pass has already toggled a checkable
            // item.
            const bool coche = action.isChecked();
            declenchements = 0;
            QTest::keySequence(focus, QKeySequence(r.touches));
            // Exactly one: a key shared by two enabled items is ambiguous for Qt and would trigger
            // neither, leaving 0.
            EXPECT_EQ(declenchements, 1);
            EXPECT_EQ(action.isChecked(), action.isCheckable() ? !coche : false);
            EXPECT_TRUE(fenetre->Edit1.text().isEmpty()); // the item took the key
            action.setEnabled(false);
            QTest::keySequence(focus, QKeySequence(r.touches));
            EXPECT_EQ(declenchements, 1); // a disabled item does nothing
            EXPECT_EQ(action.isChecked(), action.isCheckable() ? !coche : false);
            // With its item disabled, the key may have gone to the field as text; clearing it
            // keeps the next emptiness check meaningful.
            fenetre->Edit1.clear();
        }
        // The lambda holds a reference to declenchements, which ends with this turn of the loop,
        // so the connection must not outlive it.
        QObject::disconnect(&action, &QAction::triggered, &compteur, nullptr);
    }
}

TEST_F(Menu, lesCommandesOuvrentLeursFenetresQuiSeFermentAuClavier) {
    struct Cas {
        QAction* action;
        std::function<bool(QWidget*)> verifier; // the window is the command's, with its contents
        Qt::Key fermer;
    };
    const Cas cas[] = {
        {&fenetre->VoirDistribution1,
         [](QWidget* w) {
             // qobject_cast gives null for a window of another class, so the check fails there
             // before any member is read. The other rows do the same.
             auto* d = qobject_cast<TFAffDistrib*>(w);
             return d && d->panneaux[0][26]->text() == "*" && d->panneaux[1][26]->text() == "2";
         },
         Qt::Key_Return},
        {&fenetre->Statistiques1,
         [](QWidget* w) {
             auto* d = qobject_cast<TFStat*>(w);
             return d && d->Edit2.text() == "Min: 3000";
         },
         Qt::Key_Escape},
        {&fenetre->APropos1,
         [](QWidget* w) {
             auto* d = qobject_cast<TFAPropos*>(w);
             return d && d->Label4.text() == "Mozalik v3.6" && !d->Memo1.toPlainText().isEmpty();
         },
         Qt::Key_Return},
        {&fenetre->Consulterlesrecords1,
         [](QWidget* w) {
             auto* d = qobject_cast<TFVRTesselot*>(w);
             return d && d->StringGrid1.cells(1, 0) == "Points" &&
                    d->StringGrid1.cells(0, 20) == "20";
         },
         Qt::Key_Return},
        {&fenetre->Recap1,
         [](QWidget* w) {
             auto* d = qobject_cast<TRecapitulatif*>(w);
             return d && d->memoire.cells(1, 0) == "J";
         },
         Qt::Key_Escape},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.action->text().toStdString());
        bool vue = false;
        // This must be set up before the command is triggered: the dialog is checked and closed
        // while it runs, and trigger returns after that. If no dialog opens, vue stays false and
        // the test fails.
        quandOuvert<QDialog>([&](QDialog& d) {
            vue = c.verifier(&d);
            // The key goes to the widget holding the focus, as it would for a person typing, and
            // to the dialog itself when none has it.
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, c.fermer);
            if (d.isVisible()) { // not closed by its key: the test goes on all the same
                ADD_FAILURE() << "still open";
                d.reject();
            }
        });
        c.action->trigger();
        EXPECT_TRUE(vue);
        // Nothing modal may remain, or the next command would be blocked. The count of dialogs
        // then shows that those opened here are destroyed and do not pile up under the main
        // window.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        EXPECT_EQ(fenetre->findChildren<QDialog*>().size(), 2); // the kept windows only
    }
    EXPECT_TRUE(fenetre->messages.empty());

    fenetre->Parametrage1.trigger();
    fenetre->Aide2.trigger(); // nothing
    // Both commands have run, but there is a single message: it comes from the first, and the help
    // item adds none.
    EXPECT_EQ(fenetre->messages, std::vector<std::string>{traduire(
                                     "Depuis le 06/03/1999, Il faut utiliser le programme de "
                                     "paramétrage (disponible sur mon site)")});
}

TEST_F(Menu, laVerificationDesMotsResteOuverteAcoteDuJeu) {
    ASSERT_NE(FExiste, nullptr);
    // A QPointer becomes null when its window is destroyed, so the comparison after reopening
    // fails if closing had deleted the window.
    const QPointer<TFExiste> existe = FExiste;
    fenetre->MotdansDico1.trigger();
    EXPECT_TRUE(existe->isVisible());
    // The window is visible but not modal, so the game can still be used beside it.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    existe->Edit1.setText("maison");
    existe->BtExiste.click();
    EXPECT_EQ(fenetre->messages, std::vector<std::string>{"vrai"});
    // Closing must hide the window and keep it: the text typed is expected again after the second
    // trigger.
    existe->close();
    fenetre->MotdansDico1.trigger();
    EXPECT_EQ(FExiste, existe); // the same window, with the word typed
    EXPECT_TRUE(existe->isVisible());
    EXPECT_EQ(existe->Edit1.text(), "maison");
}

} // namespace
