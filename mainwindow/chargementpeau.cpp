#include "mainwindow/chargementpeau.h"

#include "commun/reglagesfenetre.h"
#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/boutonspeau.h"
#include "mainwindow/contours.h"
#include "mainwindow/dessin.h"
#include "mainwindow/geometrieplateau.h"
#include "mainwindow/lecturepeau.h"
#include "mainwindow/reglagespeau.h"
#include "mainwindow/tform1.h"
#include "platform/chemins.h"
#include "platform/cp1252.h"
#include "platform/fichierini.h"
#include "platform/lecture.h"
#include "platform/registre.h"
#include "records/records.h"

#include <QPainter>

namespace {

// The default skin's load is running: when it fails too, there is nothing left to try.
bool secoursTente = false;

// A skin that cannot be used after its load has begun changing things.
class PeauInutilisable : public std::exception {};

enum class Issue {
    chargee,
    inchangee, // the skin in use, not forced to load again
    refusee,   // refused before anything changed
    manquante, // the file is missing or cannot be read: told, nothing changed
};

// A skin file that cannot be read is told for what it is, and none of its values' messages
// follow.
bool fichierPeauLu(const FichierIni& peau) {
    if (peau.lecture() == Lecture::lu)
        return true;
    signalerLectureImpossible(peau.chemin(), peau.lecture());
    return false;
}

ApparenceGrille apparenceInitialeLST() {
    return {couleurLST, couleurFixeLST, couleurPoliceLST, taillePoliceLST, policeLST};
}

// The frame of a 15 x 15 board, whatever the board's size: black, one pixel, around the squares
// and the gaps.
void tracerCadrePlateau() {
    QImage* ecran = imageFenetre();
    if (!ecran || ecran->isNull())
        return;
    const ReglagesPeau& r = reglagesPeau;
    QPainter peintre(ecran);
    peintre.setPen(Qt::black);
    peintre.setBrush(Qt::NoBrush);
    peintre.drawRect(r.x0, r.y0, 15 * (r.largeurCase + r.ecartX), 15 * (r.hauteurCase + r.ecartY));
}

// Puts the window's controls back for a skin with no game: the game interface, no turn, no
// found-moves list, no game to save.
void remettreControles(TForm1& fenetre) {
    fenetre.modeRecherche(false);
    partie.setModeResolution(0);
    partie.setPartieEnCours(false);
    fenetre.activerSauverRecap(false);
    fenetre.interfaceJeu(true);
    fenetre.activerMenusTour(false);
    partie.setNbJoueursSaisis(-1);
    partie.setJoueurCourant(0);
}

// Reads the skin and applies it. Throws once it has begun changing things and finds the skin
// unusable.
Issue appliquerPeau(TForm1& fenetre, const std::string& chemin, bool garderPartie) {
    const FichierIni peau(chemin);
    if (!fichierPeauLu(peau))
        return Issue::manquante;
    // A skin whose load failed is not in use: loading it again (the default skin's fallback
    // after its own failure) is never skipped.
    if (fenetre.peauEnService && peauDejaChargee(peau))
        return Issue::inchangee;
    lireLangue(peau);
    fenetre.traduireMenus();
    if (!editionAcceptee(peau))
        return Issue::refusee;
    const std::optional<std::string> archive = lireArchiveZip(peau);
    if (!archive)
        return Issue::refusee;

    fenetre.peauEnService = false;
    partie.cheminPeau = chemin;
    partie.setNomParametres(nomSansDossier(chemin));
    effacerImagesBoutons(); // those of the skin before, when it had an archive
    // The archive is opened here, before the fonts are read out of it.
    utiliserArchivePeau(*archive);
    if (peauChoisie)
        libererImagesPeau();
    lireOptions(peau);
    fenetre.preparerChargement();

    lireGeometrie(peau);
    fenetre.Edit1.setMaxLength(partie.nbLettres);
    fenetre.appliquerApparenceGrille(lireApparenceGrille(peau, apparenceInitialeLST()));
    const QRect saisie = fenetre.Edit1.geometry();
    RectPeau place{static_cast<int16_t>(saisie.x()), static_cast<int16_t>(saisie.y()),
                   static_cast<int16_t>(saisie.width()), static_cast<int16_t>(saisie.height())};
    if (lireSaisie(peau, place))
        fenetre.Edit1.setGeometry(place.x, place.y, place.largeur, place.hauteur);
    fenetre.placerGrille();
    lirePolices(peau);
    lireTextes(peau);
    lireCacherContour(peau, sansBoutons);
    fenetre.choisirCadre(reglagesPeau.cacherContour);

    lireImagesBoutons(peau);
    if (!lireImagesFond(peau))
        throw PeauInutilisable();
    fenetre.prendreFond();
    lireCaseDepartEtVariantes(peau);
    fenetre.LST.setVisible(!partie.duplicate);
    lireCases(peau);
    if (!lireDistributionEtPlateau(peau))
        throw PeauInutilisable();
    fenetre.activerMenusDuplicate(partie.duplicate);
    // The board size before the board is drawn, so that no square of the skin before shows.
    lireDimension(peau);
    afficherPlateau();

    fenetre.centrer();
    fenetre.formerFenetre(reglagesPeau.cacherContour
                              ? lireFormeFenetre(peau, fenetre.imgFonds.size())
                              : std::optional<QRegion>(QRegion()));
    lireBoutons(peau, fenetre.imgFonds);
    remettreControles(fenetre);
    fenetre.show();
    if (reglagesPeau.tracerCadre)
        tracerCadrePlateau();

    dicoPartie.chargerDico(lireDico(peau));
    initRecords(lireFichierRecords(peau));
    // The picture is the background again: a game kept shows its counters as they were.
    if (garderPartie) {
        afficherCompteurs();
    } else {
        oublierCompteurs();
        fenetre.reinitialiserPartie();
        if (partie.dimension == 15 && lireInvite(peau))
            afficherBienvenue();
    }
    fenetre.peauEnService = true;
    return Issue::chargee;
}

void noterDernierePeau(const std::string& chemin) {
    try {
        ecrireDernierePeau(chemin);
    } catch (const ErreurEcriture&) {
        signalerEcritureImpossible(cheminRegistre());
    }
}

} // namespace

std::optional<TaillesJeu> examinerPeau(const TForm1& fenetre, const std::string& chemin) {
    const FichierIni peau(resoudreChemin(chemin, repCourant));
    if (!fichierPeauLu(peau))
        return std::nullopt;
    if (fenetre.peauEnService && peauDejaChargee(peau))
        return TaillesJeu{partie.nbLettres, partie.dimension};
    // Its load warns of an edition left empty; a refusal is told here already.
    if (!editionAcceptee(peau, false) || !lireArchiveZip(peau))
        return std::nullopt;
    return lireTaillesJeu(peau);
}

std::string cheminPeauDefaut() {
    return repCourant + "/mozalik640_480.peau";
}

bool chargerPeau(TForm1* fenetre, std::string chemin, bool garderPartie) {
    chemin = resoudreChemin(chemin, repCourant);
    // With the game kept, a skin that fails gives way to the one in use before, which the game
    // was shown with; the default skin would start another game.
    const std::string precedente =
        garderPartie && fenetre->peauEnService && partie.cheminPeau != chemin ? partie.cheminPeau
                                                                              : "";
    Issue issue = Issue::refusee;
    bool echec = false;
    try {
        issue = appliquerPeau(*fenetre, chemin, garderPartie);
        // nothing to keep in use
        echec = (issue == Issue::refusee || issue == Issue::manquante) && !fenetre->peauEnService;
    } catch (...) {
        echec = true;
    }
    if (echec && !precedente.empty()) {
        ihm().afficherMessage(
            traduire("PB lors du chargement de la peau ! on reprend la peau précédente."));
        chargerPeau(fenetre, precedente, true);
    } else if (echec && !secoursTente) {
        if (issue != Issue::manquante) // a missing file has been told
            ihm().afficherMessage(
                traduire("PB lors du chargement de la peau ! on charge la peau par défaut."));
        secoursTente = true;
        chargerPeau(fenetre, cheminPeauDefaut(), false);
        secoursTente = false;
    } else if (echec) {
        ihm().afficherMessage(traduire("PB lors du chargement de la peau par défaut. utilisez "
                                       "vexmodo.exe ou contactez l'auteur"));
        return false;
    } else if (issue == Issue::chargee && peauChoisie) {
        noterDernierePeau(chemin);
    }
    if (!fenetre->peauEnService && !secoursTente)
        fenetre->abandonner();
    return fenetre->peauEnService;
}

void afficherBienvenue() {
    static const char* const lignes[15] = {"!---Bonjour---!", "!             !", "! vous allez  !",
                                           "!     utiliser!", "!             !", "!   MOZALIK   !",
                                           "!             !", "!je vous      !", "! souhaite    !",
                                           "!  de bonnes  !", "!     parties !", "!             !",
                                           "!pensez a moi !", "!Envoyez-moi 1!", "!carte postale!"};
    // Row by row: the blanks' font, the proposals' font, the placed letters' font.
    static const int16_t polices[3] = {1, 0, 2};
    const LotDeCopies lot;
    for (int ligne = 1; ligne <= 15; ++ligne) {
        const int16_t e = polices[(ligne - 1) % 3];
        for (int colonne = 1; colonne <= 15; ++colonne) {
            const char c = majuscule(lignes[ligne - 1][colonne - 1]);
            if (c == ' ')
                continue;
            const QPoint o = origineCase(ligne, colonne);
            afficherCaractere(static_cast<unsigned char>(c), o.x(), o.y(), policesBmp[e], 0, e);
        }
    }
}
