// The main window's right-click menu: one table of its items, in display order, from which the
// menu is built, its captions and shortcuts are translated, and its commands are reached.

#include "mainwindow/tform1.h"

#include "commun/executer.h"
#include "engine/traduire.h"

struct TForm1::ElementMenu {
    QAction* action = nullptr; // nullptr: a separator
    QMenu* dans = nullptr;     // the sub-menu that holds it; nullptr: the menu itself
    // "caption|shortcut" in French ("&" marks the access letter); a text without "|" gives no
    // shortcut.
    const char* texte = "";
    void (TForm1::*commande)() = nullptr; // nullptr: the item does nothing
    enum Genre {
        ordinaire,
        eteint, // disabled when the window is built
        coche,  // a check item
        fixe,   // the hidden sub-menu's: never translated, never disabled
    } genre = ordinaire;
};

namespace {

// The text an action's caption and shortcut were last made from: each skin load translates
// the menus again, and a text that has not changed is not parsed again.
constexpr const char* proprieteTexte = "texteMenu";

void legendeMenu(QAction& action, const std::string& texte) {
    const QString source = QString::fromStdString(texte);
    if (action.property(proprieteTexte) == source)
        return;
    action.setProperty(proprieteTexte, source);
    std::string legende, raccourci;
    decouperLegende(texte, legende, raccourci);
    action.setText(QString::fromStdString(legende));
    if (texte.find('|') == std::string::npos)
        raccourci.clear(); // a caption alone
    action.setShortcut(QKeySequence(QString::fromStdString(raccourci)));
}

} // namespace

std::vector<TForm1::ElementMenu> TForm1::elementsMenu() {
    using T = TForm1;
    using E = ElementMenu;
    return {
        {&PopVoir, nullptr, "&Voir Récapitulatif partie|Alt+V", &T::PopVoirClick, E::eteint},
        {&PopJouer, nullptr, "&Jouer|Alt+J", &T::PasserClick, E::eteint},
        {&PopPasser, nullptr, "&Passer|Alt+P", &T::PopPasserClick, E::eteint},
        {&PopEchanger, nullptr, "&Echanger des lettres|Alt+E", &T::EchangerClick, E::eteint},
        {&PopRevenir, nullptr, "Retour &arrière|Alt+A", &T::PopRevenirClick, E::eteint},
        {&Rechercher1, nullptr, "&Rechercher|Alt+R", &T::BtRechClick, E::eteint},
        {&Ok1, nullptr, "&Ok|Alt+O", &T::BtOkClick, E::eteint},
        {},
        {&Chargerunepeau1, nullptr, "&Charger une peau|Ctrl+C", &T::Chargerunepeau1Click},
        {&Generercontours1, nullptr, "&Générer le contours|F2", &T::Generercontours1Click},
        {},
        {Fichier1.menuAction(), nullptr, "&Fichier"},
        {&NouvellePartie1, &Fichier1, "&Nouvelle partie|Ctrl+N", &T::NouvellePartie1Click},
        {&Moderesolution1, &Fichier1, "&Mode résolution|Ctrl+M", &T::Moderesolution1Click},
        {&Chargerrcapitulatif1, &Fichier1, "&Ouvrir récapitulatif|Ctrl+O",
         &T::Chargerrcapitulatif1Click},
        {&SauverRecap, &Fichier1, "&Sauver récapitulatif|Ctrl+S", &T::SauverRecapClick, E::eteint},
        {Records1.menuAction(), nullptr, "&Records"},
        {&Consulterlesrecords1, &Records1, "&Consulter les records|Ctrl+V",
         &T::Consulterlesrecords1Click},
        {Options1.menuAction(), nullptr, "&Options"},
        {&VoirDistribution1, &Options1, "Afficher la &distribution|Ctrl+B",
         &T::VoirDistribution1Click},
        {&AffLetOrdi, &Options1, "Afficher les &lettres de l'ordinateur|Ctrl+A",
         &T::AffLetOrdiClick, E::coche},
        {&AffNbLetRest, &Options1, "&Afficher le nb de lettres restantes|Ctrl+F",
         &T::AffNbLetRestClick, E::coche},
        {&Parametrage1, &Options1, "&Paramétrage|Ctrl+P", &T::Parametrage1Click},
        {&Statistiques1, &Options1, "&Statistiques|Ctrl+T", &T::Statistiques1Click},
        {&MotdansDico1, &Options1, "&Mot dans dico|Ctrl+D", &T::MotdansDico1Click},
        {Aide1.menuAction(), nullptr, "&?"},
        {&APropos1, &Aide1, "&A propos...|F1", &T::APropos1Click},
        {tt1.menuAction(), nullptr, "cacher", nullptr, E::fixe},
        {&Aide2, &tt1, "A&ide|Ctrl+F11", nullptr, E::fixe},
        {&Test1, &tt1, "&Test|Ctrl+F10", &T::Test1Click, E::fixe},
        {&Recap1, &tt1, "Recap|Ctrl+Del", &T::Recap1Click, E::fixe},
        {&saisierepertoire1, &tt1, "saisie repertoire|Ctrl+F7", &T::saisierepertoire1Click,
         E::fixe},
        {&exporterdico1, &tt1, "exporter dico|Shift+Alt+Backspace", &T::exporterdico1Click,
         E::fixe},
        {&compresserfichier1, &tt1, "compresser fichier|F3", &T::compresserfichier1Click, E::fixe},
        {&Choix1, &tt1, "Choix|Shift+Del", &T::Choix1Click, E::fixe},
        {&sauverrecappourtests1, &tt1, "sauver recap (pour tests)|Alt+Backspace",
         &T::sauverrecappourtests1Click, E::fixe},
        {},
        {&Quitter1, nullptr, "&Quitter|Ctrl+Q", &T::Quitter1Click},
    };
}

void TForm1::construireMenu() {
    for (const ElementMenu& e : elementsMenu()) {
        QMenu& menu = e.dans ? *e.dans : PopupCoupHumain;
        if (!e.action) {
            menu.addSeparator();
            continue;
        }
        menu.addAction(e.action);
        if (e.genre == ElementMenu::fixe)
            legendeMenu(*e.action, e.texte);
        if (e.action->menu())
            continue; // a sub-menu: no shortcut, no command
        addAction(e.action);
        if (const auto commande = e.commande)
            connect(e.action, &QAction::triggered, this,
                    [this, commande] { executer([this, commande] { (this->*commande)(); }); });
        e.action->setEnabled(e.genre != ElementMenu::eteint);
        e.action->setCheckable(e.genre == ElementMenu::coche);
    }
    tt1.menuAction()->setVisible(false);
}

void TForm1::traduireMenus() {
    for (const ElementMenu& e : elementsMenu())
        if (e.action && e.genre != ElementMenu::fixe)
            legendeMenu(*e.action, traduire(e.texte));
}

void TForm1::activerMenusDuplicate(bool duplicate) {
    for (QAction* a :
         {&Chargerrcapitulatif1, Records1.menuAction(), &Consulterlesrecords1, &Statistiques1})
        a->setEnabled(!duplicate);
    // Outside duplicate mode a game (or solving mode) enables saving, the load's reset does not.
    if (duplicate)
        SauverRecap.setEnabled(false);
}
