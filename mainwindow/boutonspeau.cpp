#include "mainwindow/boutonspeau.h"

#include "engine/formater.h"
#include "engine/ihm.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/contours.h"
#include "mainwindow/dessin.h"
#include "mainwindow/lecturepeau.h"
#include "mainwindow/valeurspeau.h"
#include "platform/chemins.h"
#include "platform/fichierini.h"

#include <QPainter>
#include <QString>

#include <cstring>

namespace {

// The file a button image is drawn from: the skin's own file, or the copy extracted out of
// its archive. A name that would lead out of the extraction folder gives no file. A copy that
// cannot be written (a full temporary folder) is told once, with the system's reason, and the
// skin's other buttons go without images, untold.
std::string fichierBouton(const std::string& nom) {
    if (nom.empty())
        return {};
    if (archivePeau.empty())
        return resoudreChemin(nom);
    if (zipPeau.erreurExtraction() != 0)
        return {};
    std::string copie = zipPeau.extraire(nom);
    if (const int erreur = zipPeau.erreurExtraction(); erreur != 0)
        ihm().afficherMessage(
            formater("Impossible d'extraire '%s' : %s", nom,
                     QString::fromLocal8Bit(std::strerror(erreur)).toStdString()));
    else if (copie.empty())
        signalerImageIllisible(nom);
    return copie;
}

// Draws dessin at the button's place, clipped to its region when it has one.
void dessinerBouton(QImage& ecran, const QImage& dessin, const BoutonPeau& bouton) {
    if (ecran.isNull())
        return;
    QPainter peintre(&ecran);
    if (!bouton.region.isEmpty())
        peintre.setClipRegion(bouton.region);
    peintre.drawImage(QPoint(bouton.x, bouton.y), dessin);
}

bool estBouton(int16_t i) {
    return i >= 0 && i < nbBoutons;
}

} // namespace

ImageBoutonIllisible::ImageBoutonIllisible(const std::string& nom) : ErreurSignalee(nom) {}

void lireImagesBoutons(const FichierIni& peau) {
    for (int16_t i = 0; i < nbBoutons; ++i)
        lireImagesBouton(peau, i, sectionsBoutons[i]);
}

void lireImagesBouton(const FichierIni& peau, int16_t i, const std::string& section) {
    BoutonPeau& bouton = reglagesPeau.boutons[i];
    bouton.bitmap1 = fichierBouton(peau.lireChaine(section, "Bitmap1", ""));
    bouton.bitmap2 = fichierBouton(peau.lireChaine(section, "Bitmap2", ""));
}

void lireBoutons(const FichierIni& peau, QImage& ecran) {
    for (int16_t i = 0; i < nbBoutons; ++i)
        lireBouton(peau, i, sectionsBoutons[i], ecran);
}

void lireBouton(const FichierIni& peau, int16_t i, const std::string& section, QImage& ecran) {
    BoutonPeau& bouton = reglagesPeau.boutons[i];
    // A button without a normal image stays inactive, so boutonTouche skips it although its former
    // region is left in place.
    bouton.boutonActif = false;
    bouton.hint = peau.lireChaine(section, "Hint", "");
    // Without coord the button stays where it was.
    int16_t sansEffet1 = 0, sansEffet2 = 0;
    lireNombres(peau.lireChaine(section, "coord", ""),
                {&bouton.x, &bouton.y, &sansEffet1, &sansEffet2});
    if (bouton.bitmap1.empty())
        return;
    AffRgn(ecran, bouton.bitmap1, i, lireEntier16(peau, section, "Contours", 0) == 1);
    // Set even when AffRgn could not read the image: the region is then empty and holds no point.
    bouton.boutonActif = true;
    bouton.imageNormale = true;
}

void effacerImagesBoutons() {
    for (int16_t i = 0; i < nbBoutons; ++i)
        effacerImagesBouton(i);
}

void effacerImagesBouton(int16_t i) {
    // Without an archive the names are the skin's own files, which must stay. Call this while the
    // archive that gave the images is still the current one, as skin loading does.
    if (archivePeau.empty())
        return;
    zipPeau.effacerExtrait(reglagesPeau.boutons[i].bitmap1);
    zipPeau.effacerExtrait(reglagesPeau.boutons[i].bitmap2);
}

void AffRgn(QImage& ecran, const std::string& image, int16_t i, bool contours) {
    BoutonPeau& bouton = reglagesPeau.boutons[i];
    // Emptied first, so that a failed load does not leave the former shape clickable.
    bouton.region = QRegion();
    if (image.empty())
        return;
    QImage dessin;
    if (!chargerFichierBmp(dessin, image)) {
        signalerImageIllisible(image);
        return;
    }
    const QPoint coin(bouton.x, bouton.y);
    bouton.region = contours ? regionImage(dessin, coin) : QRegion(QRect(coin, dessin.size()));
    dessinerBouton(ecran, dessin, bouton);
}

void restaurerFondBouton(int16_t i) {
    QImage* ecran = imageFenetre();
    if (!estBouton(i) || !ecran || reglagesPeau.boutons[i].region.isEmpty())
        return;
    QPainter peintre(ecran);
    peintre.setClipRegion(reglagesPeau.boutons[i].region);
    // The whole background is drawn at the origin, so that its pixels land on their own places;
    // the clip keeps the change to the button.
    peintre.drawImage(0, 0, imageFond);
}

void afficherImageBouton(const std::string& image, int16_t i) {
    if (image.empty() || !estBouton(i))
        return;
    const BoutonPeau& bouton = reglagesPeau.boutons[i];
    // The text follows imageNormale, so callers set that flag before they call.
    afficherTexte(reglagesPeau.texte1, bouton.imageNormale ? std::string() : bouton.hint,
                  reglagesPeau.couleurTexte1);
    QImage dessin;
    if (!chargerFichierBmp(dessin, image)) {
        signalerImageIllisible(image);
        throw ImageBoutonIllisible(image);
    }
    if (QImage* ecran = imageFenetre())
        dessinerBouton(*ecran, dessin, bouton);
}

void afficherBoutonPeau(int16_t i, bool actif) {
    if (actif)
        afficherImageBouton(reglagesPeau.boutons[i].bitmap1, i);
    else
        restaurerFondBouton(i);
}

int16_t boutonTouche(QPoint point) {
    for (int16_t i = 0; i < nbBoutons; ++i) {
        const BoutonPeau& bouton = reglagesPeau.boutons[i];
        if (bouton.boutonActif && bouton.region.contains(point))
            return i;
    }
    return -1;
}

void eteindreBoutonSurvole() {
    int16_t& survole = reglagesPeau.boutonSurvole;
    if (!estBouton(survole))
        return;
    BoutonPeau& quitte = reglagesPeau.boutons[survole];
    if (!quitte.imageNormale && !quitte.bitmap1.empty()) {
        quitte.imageNormale = true;
        afficherImageBouton(quitte.bitmap1, survole);
    }
    // Not reached if the redraw throws; imageNormale is already true by then, so the next call
    // only resets the index.
    survole = -1;
}

void survolerBoutons(QPoint point, const std::function<void(int16_t)>& entree) {
    const int16_t touche = boutonTouche(point);
    int16_t& survole = reglagesPeau.boutonSurvole;
    // Going from button 2 to button 4 resets survole to -1 through the shared reference, then sets
    // it to 4 below. Staying on 4 fails both tests, so nothing is drawn again.
    if (survole != touche)
        eteindreBoutonSurvole();
    if (touche >= 0 && touche != survole) {
        survole = touche;
        if (entree)
            entree(touche);
        BoutonPeau& entre = reglagesPeau.boutons[touche];
        // Without a highlighted image the button keeps its normal look and its hint is not
        // written.
        if (entre.imageNormale && !entre.bitmap2.empty()) {
            entre.imageNormale = false;
            afficherImageBouton(entre.bitmap2, touche);
        }
    }
}
