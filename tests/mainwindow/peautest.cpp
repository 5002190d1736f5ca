/*
 * Loads a skin into the global settings without a window, restores those globals and writes zip
 * archives for tests. The readers run in a fixed order because later ones use what earlier ones
 * stored.
 */
#include "peautest.h"

#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/boutonspeau.h"
#include "mainwindow/contours.h"
#include "mainwindow/lecturepeau.h"
#include "mainwindow/reglagespeau.h"
#include "platform/fichierini.h"

#include <zip.h>

#include <stdexcept>

PeauLue lirePeauEntiere(const std::string& chemin) {
    PeauLue lue;
    const FichierIni peau(chemin);
    if (peauDejaChargee(peau))
        return lue;
    lireLangue(peau);
    if (!editionAcceptee(peau))
        return lue;
    const std::optional<std::string> archive = lireArchiveZip(peau);
    if (!archive)
        return lue;
    lue.acceptee = true;
    partie.cheminPeau = chemin;
    // The previous skin's button images are erased before the archive is switched, the order
    // remettreAZeroPeau also follows.
    effacerImagesBoutons();
    utiliserArchivePeau(*archive);
    lireOptions(peau);
    lireGeometrie(peau);
    lireApparenceGrille(peau, {});
    RectPeau saisie;
    lireSaisie(peau, saisie);
    lirePolices(peau);
    lireTextes(peau);
    lireCacherContour(peau, false);
    lireImagesBoutons(peau);
    lireImagesFond(peau);
    // A deep copy, so that work on ecran leaves imageFond unchanged.
    lue.ecran = imageFond.copy();
    lireCaseDepartEtVariantes(peau);
    lireCases(peau);
    // Stopping here leaves acceptee true and complete false, with the globals already partly
    // overwritten.
    if (!lireDistributionEtPlateau(peau))
        return lue;
    lireDimension(peau);
    // Needs both the frame setting and the background size read above; otherwise forme stays
    // without a value.
    if (reglagesPeau.cacherContour)
        lue.forme = lireFormeFenetre(peau, imageFond.size());
    lireBoutons(peau, lue.ecran);
    lue.dico = lireDico(peau);
    lue.records = lireFichierRecords(peau);
    lue.complete = true;
    return lue;
}

void remettreAZeroPeau() {
    effacerImagesBoutons();
    utiliserArchivePeau("");
    reglagesPeau = ReglagesPeau();
    libererImagesPeau();
    partie = Partie();
    langue = "fr";
    utiliserRepCourant = false;
}

std::string dossierDonnees() {
    return MOZALIK_BUILD_DIR "/data/";
}

void ecrireZip(const std::string& chemin,
               const std::vector<std::pair<std::string, std::string>>& entrees) {
    int erreur = 0;
    zip_t* archive = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    if (!archive)
        throw std::runtime_error("zip_open " + chemin);
    for (const auto& [nom, octets] : entrees) {
        // The final 0 leaves ownership with the caller: libzip keeps a pointer to the bytes, so
        // entrees must live until zip_close.
        zip_source_t* source = zip_source_buffer(archive, octets.data(), octets.size(), 0);
        if (!source || zip_file_add(archive, nom.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            throw std::runtime_error("zip_file_add " + nom);
    }
    // The archive is written at this point, so write errors surface here.
    if (zip_close(archive) != 0)
        throw std::runtime_error("zip_close " + chemin);
}
