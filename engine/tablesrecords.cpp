#include "engine/tablesrecords.h"

#include "engine/dates.h"
#include "engine/formater.h"
#include "engine/ihm.h"
#include "engine/partie.h"
#include "engine/reglages.h"
#include "engine/traduire.h"
#include "platform/chemins.h"
#include "platform/cp1252.h"
#include "platform/ecriture.h"
#include "platform/lecture.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <type_traits>

namespace {

constexpr int nbLignes = TablesRecords::nbLignes;

// Every text of a row is stored through here: a control character would break its line in the
// file and shift every value after it.
template <std::size_t N>
void copierTexte(char (&champ)[N], std::string_view texte, std::size_t largeur) {
    copierChamp(champ, sansControles(texte), largeur);
}

RecordPartie rangeePartie(int16_t total, std::string_view joueurs, std::string_view date) {
    RecordPartie r;
    r.total = total;
    copierTexte(r.joueurs, joueurs, largeurJoueurs);
    copierTexte(r.date, date, largeurDate);
    return r;
}

RecordScore rangeeScore(int16_t score, std::string_view texte, std::string_view date) {
    RecordScore r;
    r.score = score;
    copierTexte(r.texte, texte, largeurTexte);
    copierTexte(r.date, date, largeurDate);
    return r;
}

RecordCoup rangeeCoup(int16_t score, std::string_view joueur, std::string_view date,
                      std::string_view coup) {
    RecordCoup r;
    r.score = score;
    copierTexte(r.joueur, joueur, largeurTexte);
    copierTexte(r.date, date, largeurDate);
    copierTexte(r.coup, coup, largeurCoup);
    return r;
}

// ---- The file: 700 lines, one value a line, the rows of every table in a fixed order.

// The values of one row, in the order of its lines.
template <class Rangee, class Visiteur> void champs(Rangee& r, Visiteur& v) {
    using Type = std::remove_const_t<Rangee>;
    if constexpr (std::is_same_v<Type, RecordPartie>) {
        v.nombre(r.total);
        v.texte(r.joueurs, largeurJoueurs);
        v.texte(r.date, largeurDate);
    } else if constexpr (std::is_same_v<Type, RecordScore>) {
        v.texte(r.texte, largeurTexte);
        v.nombre(r.score);
        v.texte(r.date, largeurDate);
    } else {
        static_assert(std::is_same_v<Type, RecordCoup>);
        v.texte(r.joueur, largeurTexte);
        v.nombre(r.score);
        v.texte(r.date, largeurDate);
        v.texte(r.coup, largeurCoup);
    }
}

// Calls f on every row in file order while it returns true; false when f stopped.
template <class Tables, class F> bool parcourirRangees(Tables& t, F f) {
    const auto table = [&](auto& rangees) {
        return std::all_of(std::begin(rangees), std::end(rangees), [&](auto& r) { return f(r); });
    };
    const auto tables = [&](auto& groupe) {
        return std::all_of(std::begin(groupe), std::end(groupe), table);
    };
    return tables(t.scoresHumains) && table(t.coupsHumains) && tables(t.scoresOrdinateur) &&
           table(t.coupsOrdinateur) && table(t.meilleuresParties);
}

class Ecrivain {
public:
    template <std::size_t N> void texte(const char (&champ)[N], std::size_t) {
        ligne(texteChamp(champ));
    }
    void nombre(int16_t n) { ligne(std::to_string(n)); }
    const std::string& contenu() const { return contenu_; }

private:
    void ligne(std::string_view valeur) {
        contenu_ += valeur;
        contenu_ += "\r\n";
    }
    std::string contenu_;
};

std::string texteFichier(const TablesRecords& t) {
    Ecrivain e;
    parcourirRangees(t, [&](const auto& r) {
        champs(r, e);
        return true;
    });
    return e.contenu();
}

// An integer as the C library reads one: blanks, a sign, then decimal, "0x" hexadecimal or
// "0" octal; what follows the digits is ignored. Only its low 16 bits are kept.
std::optional<int16_t> lireNombre(std::string_view ligne) {
    const std::string texte(ligne);
    char* fin = nullptr;
    errno = 0;
    const long long n = std::strtoll(texte.c_str(), &fin, 0);
    if (fin == texte.c_str() || errno == ERANGE)
        return std::nullopt;
    return static_cast<int16_t>(static_cast<uint16_t>(n));
}

// Takes the lines of a text one by one; a line ends with LF or CR LF.
class Lecteur {
public:
    explicit Lecteur(std::string_view texte) : reste_(texte) {}

    template <std::size_t N> void texte(char (&champ)[N], std::size_t largeur) {
        if (const auto l = ligne())
            copierTexte(champ, *l, largeur);
    }
    void nombre(int16_t& n) {
        if (const auto l = ligne()) {
            const auto lu = lireNombre(*l);
            ok_ = lu.has_value();
            n = lu.value_or(n);
        }
    }
    // False once a line was missing or a number line held no number.
    bool ok() const { return ok_; }

private:
    std::optional<std::string_view> ligne() {
        if (!ok_ || reste_.empty()) {
            ok_ = false;
            return std::nullopt;
        }
        const auto fin = std::min(reste_.find('\n'), reste_.size());
        std::string_view l = reste_.substr(0, fin);
        reste_.remove_prefix(std::min(fin + 1, reste_.size()));
        if (!l.empty() && l.back() == '\r')
            l.remove_suffix(1);
        return l;
    }

    std::string_view reste_;
    bool ok_ = true;
};

// Fills the rows from the file's text, row after row; a row whose lines are missing or wrong
// keeps what it held, and so does every row after it. False when that happened.
bool lireRangees(TablesRecords& t, std::string_view texte) {
    Lecteur lecteur(texte);
    return parcourirRangees(t, [&](auto& r) {
        auto lue = r;
        champs(lue, lecteur);
        if (lecteur.ok())
            r = lue;
        return lecteur.ok();
    });
}

// The file in the save folder, whether or not the folder was typed with its final '/'.
std::string cheminSauve() {
    return dansDossier(cheminSauvegarde, partie.fichierRecords);
}

// Where the file is tried first: the current directory when the settings say so.
std::string premierChemin() {
    return utiliserRepCourant ? partie.fichierRecords : cheminSauve();
}

// The versions of both files when the rows were last read or written.
std::pair<VersionFichier, VersionFichier>& versionsConnues() {
    static std::pair<VersionFichier, VersionFichier> versions;
    return versions;
}

std::pair<VersionFichier, VersionFichier> versionsActuelles() {
    const std::string premier = premierChemin();
    const std::string sauve = cheminSauve();
    const VersionFichier version = versionFichier(premier);
    // Without the current directory both are the one file: it is looked at once.
    return {version, sauve == premier ? version : versionFichier(sauve)};
}

// ---- Insertion

template <class Rangee> int16_t valeurDe(const Rangee& r) {
    if constexpr (std::is_same_v<Rangee, RecordPartie>)
        return r.total;
    else
        return r.score;
}

// The first row that scores less: rows of equal score keep their order. The end when every
// row scores as much or more.
template <class Rangee> Rangee* placeDe(Rangee (&table)[nbLignes], const Rangee& nouvelle) {
    return std::find_if(std::begin(table), std::end(table),
                        [&](const Rangee& r) { return valeurDe(r) < valeurDe(nouvelle); });
}

// False when the row does not enter.
template <class Rangee> bool insererRangee(Rangee (&table)[nbLignes], const Rangee& nouvelle) {
    Rangee* const fin = std::end(table);
    Rangee* const place = placeDe(table, nouvelle);
    if (place == fin)
        return false;
    std::move_backward(place, fin - 1, fin);
    *place = nouvelle;
    return true;
}

// Whether another instance has written the file since its rows were read.
bool aRelire(const TablesRecords& t) {
    return t.etat == EtatRecords::aJour && versionsActuelles() != versionsConnues();
}

// Reads the file into the tables; no box. A file that exists but could not be read whole leaves
// them incomplet: it is replaced only with the user's agreement. True when it was read only in
// part, which is told.
bool lireFichierRecords(TablesRecords& t) {
    std::string octets;
    auto lecture = lireFichier(premierChemin(), octets);
    if (lecture != Lecture::lu) {
        octets.clear();
        const auto seconde = lireFichier(cheminSauve(), octets);
        lecture = seconde == Lecture::absent ? lecture : seconde;
    }
    versionsConnues() = versionsActuelles();
    const bool enPartie = lecture == Lecture::lu && !lireRangees(t, decoderTexte(octets));
    t.etat = (lecture == Lecture::lu || lecture == Lecture::absent) && !enPartie
                 ? EtatRecords::aJour
                 : EtatRecords::incomplet;
    return enPartie;
}

void signalerLectureIncomplete() {
    ihm().afficherMessage(traduire("PB lors du chargement des records"));
}

// Whether the tables may be written now. A file read only in part is replaced only once the
// user agrees, asked here: never under the folders' lock, which a box would hold for as long as
// it stays open, freezing every other instance's writes there.
bool pretAEcrire(TablesRecords& t) {
    // No file is named while the only name given was refused.
    if (partie.duplicate || partie.fichierRecords.empty())
        return false;
    if (t.etat == EtatRecords::incomplet)
        t.etat =
            ihm().confirmer(formater("Le fichier des records %s n'a pas pu être lu en entier.\n"
                                     "Le remplacer par les records actuels ?",
                                     partie.fichierRecords))
                ? EtatRecords::aJour
                : EtatRecords::garde;
    return t.etat != EtatRecords::garde;
}

void noterEcrit(TablesRecords& t) {
    versionsConnues() = versionsActuelles();
    t.echecsSignales.erase(premierChemin());
    t.echecsSignales.erase(cheminSauve());
}

// Writes the tables in the first place that takes them; no box. The data folder is made when
// the file is first written into it.
bool ecrireFichierRecords(TablesRecords& t) {
    const std::string octets = utf8VersCp1252(texteFichier(t));
    if (!remplacerFichier(premierChemin(), octets)) {
        assurerDossierDonnees(cheminSauvegarde);
        if (!remplacerFichier(cheminSauve(), octets))
            return false;
    }
    noterEcrit(t);
    return true;
}

// A write that failed in both places, with no lock held: told once per full path and run (again
// once a write there has gone through), through the directory window, whose OK may give another
// folder where the file is written once more.
void signalerEchec(TablesRecords& t) {
    if (!t.echecsSignales.insert(cheminSauve()).second)
        return;
    ihm().choisirRepertoire();
    const std::string chemin = cheminSauve();
    if (remplacerFichier(chemin, utf8VersCp1252(texteFichier(t))))
        return noterEcrit(t);
    t.echecsSignales.insert(chemin);
    ihm().afficherMessage(formater("Impossible d'écrire dans %s", chemin));
}

// Another instance may have written the file since it was read: under the lock of its folders,
// its rows are read again before the new one goes in and the file is written, so that every
// instance's rows survive. What is to be asked is asked before the lock and what is to be told
// after it. Rows that could not be written stay while no one else writes the file.
template <class Rangee>
void inserer(TablesRecords& t, Rangee (&table)[nbLignes], const Rangee& nouvelle) {
    // Most rows enter no table: with nothing to read again, the locks would change nothing.
    if (placeDe(table, nouvelle) == std::end(table) && !aRelire(t))
        return;
    if (!pretAEcrire(t)) {
        insererRangee(table, nouvelle);
        return;
    }
    bool enPartie = false;
    bool entree = false;
    bool ecrit = true;
    {
        const VerrouEcriture premier(premierChemin());
        const VerrouEcriture sauve(cheminSauve());
        if (aRelire(t))
            enPartie = lireFichierRecords(t);
        entree = insererRangee(table, nouvelle);
        if (entree && t.etat == EtatRecords::aJour)
            ecrit = ecrireFichierRecords(t);
    }
    if (enPartie)
        signalerLectureIncomplete();
    // Read again, the file is no longer whole: the question comes now, out of the lock.
    if (t.etat == EtatRecords::incomplet && entree)
        t.sauverRecords();
    else if (!ecrit)
        signalerEchec(t);
}

std::string nomDe(int e) {
    return std::string(texteChamp(partie.joueurs.resultats[e].nom));
}

bool estHumain(int e) {
    return partie.joueurs.niveaux[e] == niveauHumain;
}

int16_t scoreDe(int e) {
    return partie.joueurs.resultats[e].score;
}

// A person's game-score text: the name, then each other player as ", (name,score)" for a
// person and ", (kind,score)" for a computer.
std::string texteScoreHumain(int e) {
    std::string texte = nomDe(e);
    for (int j = 0; j < partie.nbJoueurs; ++j) {
        if (j == e)
            continue;
        const std::string qui = estHumain(j) ? nomDe(j) : std::to_string(partie.joueurs.niveaux[j]);
        texte += ", (" + qui + "," + std::to_string(scoreDe(j)) + ")";
    }
    return texte;
}

// The players of a best game: "name (score)" for a person, "name [kind] (score)" for a
// computer, joined by ", ".
std::string texteJoueurs() {
    std::string texte;
    for (int j = 0; j < partie.nbJoueurs; ++j) {
        if (j > 0)
            texte += ", ";
        texte += nomDe(j);
        if (!estHumain(j))
            texte += " [" + std::to_string(partie.joueurs.niveaux[j]) + "]";
        texte += " (" + std::to_string(scoreDe(j)) + ")";
    }
    return texte;
}

} // namespace

void TablesRecords::remplirParDefaut(const std::string& date) {
    // The rows differ by their score only: each is made once, then given its scores.
    RecordScore humain = rangeeScore(0, "Initialisation", date);
    RecordScore ordinateur = rangeeScore(0, "Ordi0", date);
    RecordCoup coupHumain = rangeeCoup(0, "Initialisation", date, "----");
    RecordCoup coupOrdinateur = rangeeCoup(0, "Ordi0", date, "----");
    RecordPartie meilleurePartie = rangeePartie(0, "----", date);
    for (int i = 0; i < nbLignes; ++i) {
        const auto score = static_cast<int16_t>(nbLignes - i);
        humain.score = ordinateur.score = coupHumain.score = coupOrdinateur.score = score;
        meilleurePartie.total = score;
        for (auto& table : scoresHumains)
            table[i] = humain;
        for (auto& table : scoresOrdinateur)
            table[i] = ordinateur;
        coupsHumains[i] = coupHumain;
        coupsOrdinateur[i] = coupOrdinateur;
        meilleuresParties[i] = meilleurePartie;
    }
}

void TablesRecords::chargerRecords() {
    if (partie.duplicate) {
        etat = EtatRecords::nonLu;
        return;
    }
    if (lireFichierRecords(*this))
        signalerLectureIncomplete();
}

void TablesRecords::sauverRecords() {
    if (!pretAEcrire(*this))
        return;
    if (!ecrireFichierRecords(*this))
        signalerEchec(*this);
}

void TablesRecords::noterRecordCoup(short score, const std::string& texte) {
    if (partie.duplicate || partie.modeResolution)
        return;
    const int p = partie.joueurCourant;
    const RecordCoup r = rangeeCoup(score, nomDe(p), dateHeureTexte(), texte);
    inserer(*this, estHumain(p) ? coupsHumains : coupsOrdinateur, r);
}

void TablesRecords::noterRecordsPartie() {
    const int n = partie.nbJoueurs;
    if (partie.duplicate || partie.modeResolution || n < 1 || n > maxJoueurs)
        return;
    const std::string date = dateHeureTexte();
    for (int e = 0; e < n; ++e)
        if (estHumain(e))
            inserer(*this, scoresHumains[n - 1],
                    rangeeScore(scoreDe(e), texteScoreHumain(e), date));
    for (int e = 0; e < n; ++e)
        if (!estHumain(e))
            inserer(*this, scoresOrdinateur[n - 1], rangeeScore(scoreDe(e), nomDe(e), date));
    if (partie.partieEnCours || partie.sansHumain)
        return;
    int total = 0;
    for (const ResultatJoueur& r : partie.joueurs.resultats)
        total += r.score;
    inserer(*this, meilleuresParties,
            rangeePartie(static_cast<int16_t>(total), texteJoueurs(), date));
}
