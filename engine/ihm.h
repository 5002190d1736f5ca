#pragma once
// What the engine and the record readers ask of the window. The main window installs its
// implementation with installerIhm(); until then a neutral one answers (no drawing, "No" to
// every question), so the engine never needs a window to run.

#include <cstdint>
#include <optional>
#include <string>

enum class ZoneTexte { texte1, texte2 }; // the skin's two message areas

// The sizes of the game a skin sets, which a game record must fit.
struct TaillesJeu {
    int16_t nbLettres; // places on a rack
    int16_t dimension; // squares on a side of the board
};

class Ihm {
public:
    virtual ~Ihm() = default;

    // Boxes. Texts arrive already translated.
    virtual void afficherMessage(const std::string& texte) = 0;
    virtual bool confirmer(const std::string& texte) = 0; // Yes/No box titled "Confirmation"
    // Input box: false when cancelled; texte holds the default on entry.
    virtual bool saisirTexte(const std::string& titre, const std::string& invite,
                             std::string& texte) = 0;
    // File dialogs: false when cancelled, else chemin holds the chosen file. filtre lists
    // "caption|pattern" pairs joined by '|'; extension is added to a name typed without one.
    // The open dialog starts where it was left, the save dialog in repertoire.
    virtual bool choisirFichierAOuvrir(const std::string& titre, const std::string& filtre,
                                       const std::string& extension, std::string& chemin) = 0;
    virtual bool choisirFichierAEnregistrer(const std::string& titre, const std::string& filtre,
                                            const std::string& extension,
                                            const std::string& repertoire, std::string& chemin) = 0;

    // Drawing; none of these changes the game state.
    virtual void afficherPlateau() = 0;
    virtual void afficherReglettes() = 0;
    virtual void afficherNombre(int16_t n, int16_t element) = 0;
    virtual void actualiserJoueurEnCours() = 0;
    virtual void afficherJoueurEnCours() = 0;
    virtual void afficherNomJoueur(int16_t joueur) = 0;
    virtual void afficherScoreJoueur(int16_t joueur) = 0;
    virtual void afficherRegletteJoueur(int16_t joueur) = 0;
    virtual void afficherTexte(ZoneTexte zone, const std::string& texte) = 0;

    // Lists that the engine keeps and the window shows: the move log, the found moves.
    virtual void actualiserLST() = 0;
    virtual void actualiserListeCoups() = 0;

    // Game flow.
    virtual void activerMenusTour(bool actif) = 0;
    virtual void activerMinuterie(bool actif) = 0;
    // What has been drawn shows now, before a long search.
    virtual void repeindre() = 0;
    // The clock ran out: the window in which a move is being typed, when one is open, closes
    // with nothing accepted.
    virtual void abandonnerSaisie() = 0;
    virtual void reinitialiserPartie() = 0;
    virtual void modeRecherche(bool actif) = 0;
    // The game's controls (pass, exchange, undo) or, off, solving mode's (its entry field).
    virtual void interfaceJeu(bool actif) = 0;
    virtual void activerSauverRecap(bool actif) = 0; // the menu item that saves a game record
    virtual bool sauverRecapActif() const = 0;
    // The check marks of the two display options follow partie.affLetOrdi and affNbLetRest.
    virtual void cocherOptionsAffichage() = 0;
    virtual void changerTitre(const std::string& titre) = 0;
    // True when that skin is in use afterwards; a skin that cannot be used leaves another one.
    virtual bool chargerPeau(const std::string& chemin, bool garderPartie) = 0;
    // Whether that skin could be loaded, found with nothing changed: the sizes of the game it
    // would set, or nothing (told) when it cannot be used.
    virtual std::optional<TaillesJeu> examinerPeau(const std::string& chemin) = 0;
    virtual bool choisirRepertoire() = 0; // the directory window; true when confirmed
    // The duplicate entry window; true when it appended the person's entry to saisiesHumain.
    virtual bool saisirDuplicate() = 0;
};

// Answers nothing and draws nothing.
class IhmNeutre : public Ihm {
public:
    void afficherMessage(const std::string&) override {}
    bool confirmer(const std::string&) override { return false; }
    bool saisirTexte(const std::string&, const std::string&, std::string&) override {
        return false;
    }
    bool choisirFichierAOuvrir(const std::string&, const std::string&, const std::string&,
                               std::string&) override {
        return false;
    }
    bool choisirFichierAEnregistrer(const std::string&, const std::string&, const std::string&,
                                    const std::string&, std::string&) override {
        return false;
    }
    void afficherPlateau() override {}
    void afficherReglettes() override {}
    void afficherNombre(int16_t, int16_t) override {}
    void actualiserJoueurEnCours() override {}
    void afficherJoueurEnCours() override {}
    void afficherNomJoueur(int16_t) override {}
    void afficherScoreJoueur(int16_t) override {}
    void afficherRegletteJoueur(int16_t) override {}
    void afficherTexte(ZoneTexte, const std::string&) override {}
    void actualiserLST() override {}
    void actualiserListeCoups() override {}
    void activerMenusTour(bool) override {}
    void activerMinuterie(bool) override {}
    void repeindre() override {}
    void abandonnerSaisie() override {}
    void reinitialiserPartie() override {}
    void modeRecherche(bool) override {}
    void interfaceJeu(bool) override {}
    void activerSauverRecap(bool) override {}
    bool sauverRecapActif() const override { return false; }
    void cocherOptionsAffichage() override {}
    void changerTitre(const std::string&) override {}
    bool chargerPeau(const std::string&, bool) override { return false; }
    std::optional<TaillesJeu> examinerPeau(const std::string&) override { return std::nullopt; }
    bool choisirRepertoire() override { return false; }
    bool saisirDuplicate() override { return false; }
};

// The window in use; the neutral one when none is installed.
Ihm& ihm();
// Installs (or, with nullptr, removes) the window's implementation; the caller keeps ownership.
void installerIhm(Ihm* fenetre);
