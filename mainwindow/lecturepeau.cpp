#include "mainwindow/lecturepeau.h"

#include "engine/champs.h"
#include "engine/dicopartie.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "mainwindow/archivepeau.h"
#include "mainwindow/valeurspeau.h"
#include "platform/chemins.h"
#include "platform/fichierini.h"
#include "platform/lecture.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

namespace {

std::string lire(const FichierIni& peau, std::string_view section, std::string_view cle) {
    return peau.lireChaine(section, cle, "");
}

// A key whose absent or empty value stands for defaut.
std::string lireOuDefaut(const FichierIni& peau, std::string_view section, std::string_view cle,
                         const std::string& defaut) {
    std::string valeur = lire(peau, section, cle);
    return valeur.empty() ? defaut : valeur;
}

// A position whose key is absent or empty is 0,0 (not placed).
void lirePosition(const std::string& valeur, PositionPeau& position) {
    if (valeur.empty())
        position = {};
    else
        lireNombres(valeur, {&position.x, &position.y});
}

// "x,y,largeur,hauteur,r,g,b"; the colour is made anew from the components read and, for
// those the list does not reach, from the colour before.
void lireZoneTexte(const std::string& valeur, RectPeau& zone, CouleurPeau& couleur) {
    if (valeur.empty())
        return;
    Composantes c(couleur);
    lireNombres(valeur, {&zone.x, &zone.y, &zone.largeur, &zone.hauteur, &c.r, &c.g, &c.b});
    sansTailleNegative(zone);
    couleur = c.couleur();
}

// A colour whose absent key is black.
CouleurPeau couleurOuNoir(const std::string& valeur) {
    CouleurPeau couleur = 0;
    lireCouleur(valeur, couleur);
    return couleur;
}

void lireJoueur(const FichierIni& peau, int k) {
    ReglagesPeau& r = reglagesPeau;
    const std::string section = "j" + std::to_string(k + 1);
    lireRect(lire(peau, section, "score"), r.rectScore[k]);
    lireRect(lire(peau, section, "nom"), r.rectNom[k]);
    lireRect(lire(peau, section, "lettres"), r.rectLettres[k]);
    r.couleurScore[k] = couleurOuNoir(lire(peau, section, "rgbs"));
    r.couleurNom[k] = couleurOuNoir(lire(peau, section, "rgbn"));
    r.couleurLettres[k] = couleurOuNoir(lire(peau, section, "rgbl"));
}

std::string nomOuDefaut(const FichierIni& peau, std::string_view section, std::string_view cle,
                        const char* message, const char* defaut) {
    std::string nom = lire(peau, section, cle);
    if (!nom.empty())
        return nom;
    ihm().afficherMessage(traduire(message));
    return defaut;
}

// The images decoded lately, by where their bytes were read, with those bytes: a skin loaded
// again, the default skin after a skin refused, a button drawn again decode none of them
// again. Only the same bytes give the same image. A skin's images, and the default skin's, fit
// in it; past its bounds it starts again empty.
struct ImagesDecodees {
    struct Image {
        QByteArray octets;
        QImage image;
        // The file's version when it was read, when that version tells every change of the
        // file: it had not changed for a while then. None for an archive's entries.
        std::optional<VersionFichier> version;
    };
    static constexpr size_t nbMax = 64;
    static constexpr qsizetype octetsMax = qsizetype{128} << 20;
    std::map<std::string, Image> images;
    qsizetype octets = 0;
};

ImagesDecodees& imagesDecodees() {
    static ImagesDecodees images;
    return images;
}

// A file changed twice within one tick of the file system's clock keeps its version: only a
// version older than this when the file was read tells every change.
constexpr long long nanosecondesSures = 2'000'000'000;

bool versionSure(const VersionFichier& version) {
    const long long lu = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::system_clock::now().time_since_epoch())
                             .count();
    return version.inode != 0 && version.modification < lu - nanosecondesSures;
}

// Decodes the BMP bytes read from source into image; false, image unchanged, when they are no
// image. version: the file's, taken before it was read.
bool decoderBmp(const std::string& source, QByteArrayView octets, QImage& image,
                std::optional<VersionFichier> version = std::nullopt) {
    ImagesDecodees& gardees = imagesDecodees();
    if (version && !versionSure(*version))
        version.reset();
    const auto gardee = gardees.images.find(source);
    if (gardee != gardees.images.end() && gardee->second.octets == octets) {
        image = gardee->second.image;
        gardee->second.version = version;
        return true;
    }
    QImage decodee;
    if (!decodee.loadFromData(octets, "BMP"))
        return false;
    image = decodee;
    if (gardee != gardees.images.end()) {
        gardees.octets -= gardee->second.octets.size() + gardee->second.image.sizeInBytes();
        gardees.images.erase(gardee);
    }
    const qsizetype taille = octets.size() + decodee.sizeInBytes();
    if (gardees.images.size() >= ImagesDecodees::nbMax ||
        gardees.octets + taille > ImagesDecodees::octetsMax) {
        gardees.images.clear();
        gardees.octets = 0;
    }
    if (taille <= ImagesDecodees::octetsMax) {
        gardees.images[source] = {octets.toByteArray(), decodee, version};
        gardees.octets += taille;
    }
    return true;
}

// The image of a file decoded before whose version tells it has not changed since.
bool imageInchangee(const std::string& chemin, const VersionFichier& version, QImage& image) {
    const ImagesDecodees& gardees = imagesDecodees();
    const auto gardee = gardees.images.find(chemin);
    if (gardee == gardees.images.end() || gardee->second.version != version)
        return false;
    image = gardee->second.image;
    return true;
}

} // namespace

bool peauDejaChargee(const FichierIni& peau) {
    return peau.chemin() == partie.cheminPeau && lire(peau, "test", "valeur") != "oui";
}

void lireLangue(const FichierIni& peau) {
    langue = peau.lireChaine("MsgMenus", "langue", "fr");
}

bool editionAcceptee(const FichierIni& peau, bool avertir) {
    const std::string edition = lire(peau, "General", "type_jeu");
    if (edition.empty() && !avertir)
        return true;
    if (edition.empty()) {
        ihm().afficherMessage(
            formater("Avertissement: cette peau n'est peut-être pas pour MOZALIKP. si oui, "
                     "ajoutez 'type_jeu=mozalikp' sous (General) : %s",
                     peau.chemin()));
        return true;
    }
    if (edition == "mozalik" || edition == "mozalikp")
        return true;
    ihm().afficherMessage(traduire("Erreur, cette peau ne concerne pas MOZALIKP"));
    return false;
}

std::optional<std::string> lireArchiveZip(const FichierIni& peau) {
    const std::string nom = lire(peau, "General", "ArchiveZip");
    if (nom.empty())
        return std::string();
    std::string chemin = resoudreChemin(nom);
    if (const Lecture lecture = verifierFichier(chemin, tailleMaxImage); lecture != Lecture::lu) {
        if (lecture == Lecture::absent)
            ihm().afficherMessage(
                traduire("Erreur, archive non trouvée, on ne charge pas la peau"));
        else
            signalerLectureImpossible(chemin, lecture);
        return std::nullopt;
    }
    if (chemin.front() != '/')
        chemin = repertoireCourant() + "/" + chemin;
    return chemin;
}

void lireOptions(const FichierIni& peau) {
    sansVerification = lireOuDefaut(peau, "verif", "valeur", "oui") == "non";
    queOrdi = lireOuDefaut(peau, "queOrdi", "valeur", "non") == "oui";
    utiliserRepCourant =
        lireOuDefaut(peau, "General", "Utiliser Repertoire Courant", "oui") == "oui";
}

void lireGeometrie(const FichierIni& peau) {
    ReglagesPeau& r = reglagesPeau;
    lireNombres(lire(peau, "General", "infPlateau"),
                {&r.x0, &r.y0, &r.largeurCase, &r.hauteurCase, &r.ecartX, &r.ecartY});
    // Squares of at least one pixel and no negative gap: the board's pitch is never 0.
    r.largeurCase = std::max<int16_t>(r.largeurCase, 1);
    r.hauteurCase = std::max<int16_t>(r.hauteurCase, 1);
    r.ecartX = std::max<int16_t>(r.ecartX, 0);
    r.ecartY = std::max<int16_t>(r.ecartY, 0);
    lireRect(lire(peau, "General", "Grille"), r.grille);
    lireNombres(lire(peau, "General", "PositionQJV"),
                {&partie.posSaisieDuplicate.gauche, &partie.posSaisieDuplicate.haut});
    lireRegletteEtBonus(peau);
}

ApparenceGrille lireApparenceGrille(const FichierIni& peau, const ApparenceGrille& defauts) {
    ApparenceGrille apparence = defauts;
    lireCouleur(lire(peau, "Recap", "RGB"), apparence.fond);
    lireCouleur(lire(peau, "Recap", "RGBFixe"), apparence.fixe);
    lireCouleur(lire(peau, "Recap", "RGBFonte"), apparence.police);
    apparence.taillePolice = lireEntier16(peau, "Recap", "taille", defauts.taillePolice);
    const std::string police = lireOuDefaut(peau, "Recap", "police", defauts.nomPolice);
    apparence.nomPolice = police.substr(0, octetsDebut(police, 31, police.size()));
    return apparence;
}

bool lireSaisie(const FichierIni& peau, RectPeau& place) {
    const std::string valeur = lire(peau, "General", "saisie");
    if (valeur.empty()) {
        // No entry zone: no solving mode, whatever the skin before allowed.
        reglagesPeau.largeurSaisie = 0;
        reglagesPeau.hauteurSaisie = 0;
        return false;
    }
    lireRect(valeur, place);
    reglagesPeau.largeurSaisie = place.largeur;
    reglagesPeau.hauteurSaisie = place.hauteur;
    return true;
}

void lirePolices(const FichierIni& peau) {
    for (int i = 0; i < nbPolices; ++i) {
        CaractPeau& c = reglagesPeau.caract[i];
        int16_t sansEffet1 = 0, sansEffet2 = 0;
        lireNombres(lire(peau, sectionsPolices[i], "caract"),
                    {&c.colonnes, &c.lignes, &c.indiceA, &c.indiceTiret, &c.indiceAutre,
                     &c.indiceExclamation, &c.indiceQuestion, &sansEffet1, &sansEffet2,
                     &c.indiceZero, &c.indicePoint});
        chargerImage(policesBmp[i], lire(peau, sectionsPolices[i], "bmp"));
    }
}

void lireTextes(const FichierIni& peau) {
    ReglagesPeau& r = reglagesPeau;
    lireRect(lire(peau, "Joueur En Cours", "rect"), r.rectJoueurEnCours);
    lireRect(lire(peau, "Lettres Joueur En Cours", "rect"), r.rectLettresJoueurEnCours);
    lireNombres(lire(peau, "General", "Total"), {&r.posTotal.x, &r.posTotal.y});
    lirePosition(lire(peau, "Chrono", "position"), r.posChrono);
    partie.setChronoActif(r.posChrono.x + r.posChrono.y != 0);
    lirePosition(lire(peau, "Reste", "position"), r.posReste);
    r.tracerCadre = lireOuDefaut(peau, "General", "tracerCadre", "non") == "oui";
    for (int k = 0; k < nbJoueursPeau; ++k)
        lireJoueur(peau, k);
    lireZoneTexte(lire(peau, "General", "Texte1"), r.texte1, r.couleurTexte1);
    lireZoneTexte(lire(peau, "General", "Texte2"), r.texte2, r.couleurTexte2);
}

void lireCacherContour(const FichierIni& peau, bool fenetreOrdinaire) {
    reglagesPeau.cacherContour =
        !fenetreOrdinaire &&
        lireOuDefaut(peau, "General", "CacherContourFenetre", "vrai") == "vrai";
}

bool lireImagesFond(const FichierIni& peau) {
    const std::string fond = lire(peau, "General", "FondsBmp");
    const bool lu = chargerImage(imageFond, fond);
    chargerImage(imageDeplacement, lire(peau, "General", "Deplact"));
    chargerImage(imageFondLettre, lire(peau, "General", "FdsLet"));
    return fond.empty() ? !imageFond.isNull() : lu;
}

void lireCases(const FichierIni& peau) {
    for (int k = 0; k < nbCases; ++k) {
        const std::string nom = lire(peau, "Cases", std::to_string(k));
        // A square whose image could not be read shows the background, as one without image.
        reglagesPeau.caseDefinie[k] = !nom.empty() && chargerImage(imagesCases[k], nom);
    }
}

std::string lireDico(const FichierIni& peau) {
    return nomOuDefaut(peau, "Dictionnaire Utilise", "dico",
                       "Problème, vous n'avez pas renseigné le 'Dictionnaire Utilise' (on "
                       "charge mozalikf.dat par défaut)",
                       "mozalikf.dat");
}

std::string lireFichierRecords(const FichierIni& peau) {
    return nomOuDefaut(peau, "Fichier des Records", "fic",
                       "Problème, vous n'avez pas renseigné le 'Fichier des Records' (on "
                       "charge pb.bst par défaut)",
                       "pb.bst");
}

bool lireInvite(const FichierIni& peau) {
    return lireOuDefaut(peau, "General", "invite", "oui") != "non";
}

bool chargerImage(QImage& image, const std::string& nom) {
    if (nom.empty())
        return false;
    bool lue;
    if (!archivePeau.empty()) {
        const std::optional<QByteArray> octets = zipPeau.lireEntree(nom);
        lue = octets && decoderBmp(archivePeau + '\n' + nomEntreeComparable(nom), *octets, image);
    } else {
        lue = chargerFichierBmp(image, resoudreChemin(nom));
    }
    if (!lue)
        signalerImageIllisible(nom);
    return lue;
}

bool chargerFichierBmp(QImage& image, const std::string& chemin) {
    const VersionFichier version = versionFichier(chemin);
    if (imageInchangee(chemin, version, image))
        return true;
    std::string octets;
    return lireFichier(chemin, octets, tailleMaxImage) == Lecture::lu &&
           decoderBmp(chemin, octets, image, version);
}

void signalerImageIllisible(const std::string& nom) {
    ihm().afficherMessage(formater("(AffRgn) PB lors du chargement de l'image : %s", nom));
}
