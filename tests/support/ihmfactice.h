#pragma once
// A window for the tests: records every call, answers boxes from scripts.

#include "engine/ihm.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class IhmFactice : public Ihm {
public:
    IhmFactice() { installerIhm(this); }
    ~IhmFactice() override { installerIhm(nullptr); }

    std::vector<std::string> appels;   // "afficherPlateau", "confirmer:<texte>", ...
    std::vector<std::string> messages; // texts of the message boxes, in order
    std::deque<bool> reponses;         // answers to confirmer; "No" when empty
    std::deque<std::string> saisies;   // answers to saisirTexte; cancelled when empty
    std::deque<bool> reponsesPeau;     // results of chargerPeau; true when empty
    std::deque<std::string> fichiers;  // answers to the file dialogs; cancelled when empty
    // Runs inside chargerPeau before it answers: what loading that skin changes.
    std::function<void(const std::string&)> pendantChargerPeau;
    // Results of examinerPeau; when empty, the sizes of the game in use.
    std::deque<std::optional<TaillesJeu>> examensPeau;
    bool reponseRepertoire = false;
    bool minuterieActive = false;   // the turn timer, as the last activerMinuterie left it
    bool sauverRecapActive = false; // the save command, as the last activerSauverRecap left it
    // Runs inside every modal call before it answers (a timer tick, say).
    std::function<void()> pendantModal;
    // Runs each time the board is shown.
    std::function<void()> pendantAfficherPlateau;

    int compter(const std::string& prefixe) const;
    // The place in appels of the first call that starts with prefixe; -1 when none does.
    int rang(const std::string& prefixe) const;

    void afficherMessage(const std::string& texte) override;
    bool confirmer(const std::string& texte) override;
    bool saisirTexte(const std::string& titre, const std::string& invite,
                     std::string& texte) override;
    bool choisirFichierAOuvrir(const std::string& titre, const std::string& filtre,
                               const std::string& extension, std::string& chemin) override;
    bool choisirFichierAEnregistrer(const std::string& titre, const std::string& filtre,
                                    const std::string& extension, const std::string& repertoire,
                                    std::string& chemin) override;
    void afficherPlateau() override {
        noter("afficherPlateau");
        if (pendantAfficherPlateau)
            pendantAfficherPlateau();
    }
    void afficherReglettes() override { noter("afficherReglettes"); }
    void afficherNombre(int16_t n, int16_t element) override;
    void actualiserJoueurEnCours() override { noter("actualiserJoueurEnCours"); }
    void afficherJoueurEnCours() override { noter("afficherJoueurEnCours"); }
    void afficherNomJoueur(int16_t joueur) override;
    void afficherScoreJoueur(int16_t joueur) override;
    void afficherRegletteJoueur(int16_t joueur) override;
    void afficherTexte(ZoneTexte zone, const std::string& texte) override;
    void actualiserLST() override { noter("actualiserLST"); }
    void actualiserListeCoups() override { noter("actualiserListeCoups"); }
    void activerMenusTour(bool actif) override;
    void activerMinuterie(bool actif) override;
    void repeindre() override { noter("repeindre"); }
    void abandonnerSaisie() override { noter("abandonnerSaisie"); }
    // The engine's half of the reset, as the window's reset runs it.
    void reinitialiserPartie() override;
    void modeRecherche(bool actif) override;
    void interfaceJeu(bool actif) override;
    void activerSauverRecap(bool actif) override;
    bool sauverRecapActif() const override { return sauverRecapActive; }
    void cocherOptionsAffichage() override { noter("cocherOptionsAffichage"); }
    void changerTitre(const std::string& titre) override { noter("changerTitre:" + titre); }
    bool chargerPeau(const std::string& chemin, bool garderPartie) override;
    std::optional<TaillesJeu> examinerPeau(const std::string& chemin) override;
    bool choisirRepertoire() override;
    bool saisirDuplicate() override {
        noter("saisirDuplicate");
        return false;
    }

private:
    void noter(const std::string& appel) { appels.push_back(appel); }
    void modal();
    bool fichierChoisi(std::string& chemin);
};
