#include "platform/fichierini.h"

#include "platform/cp1252.h"
#include "platform/ecriture.h"
#include "platform/lecture.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace {

constexpr size_t longueurValeurMax = 1023;

// The result points into texte and must not outlive it.
std::string_view rogner(std::string_view texte) {
    const auto debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos)
        return {};
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// The form under which section and key names are compared.
std::string clef(std::string_view nom) {
    return minusculesAscii(rogner(nom));
}

// A value as a reader gets it: trimmed, out of its quotes, cut.
std::string valeurLue(std::string_view brute) {
    auto valeur = rogner(brute);
    // Blanks inside the quotes survive, as trimming came first. One pair goes per reading, and the
    // size test keeps a lone quote from counting as a pair.
    if (valeur.size() >= 2 && valeur.front() == valeur.back() &&
        (valeur.front() == '"' || valeur.front() == '\''))
        valeur = valeur.substr(1, valeur.size() - 2);
    return std::string(premiersCaracteres(valeur, longueurValeurMax));
}

// A name or a value as written: a control character (a line break above all) would end its
// line and start keys or sections of its own when the file is read again.
std::string sansControles(std::string_view texte) {
    std::string propre(texte);
    // Without the cast, the bytes of accented characters would be negative where char is signed,
    // and would become blanks.
    for (char& c : propre)
        if (static_cast<unsigned char>(c) < 0x20 || c == '\x7F')
            c = ' ';
    return propre;
}

std::optional<std::string_view> nomDeSection(std::string_view ligne) {
    const auto texte = rogner(ligne);
    if (texte.empty() || texte.front() != '[')
        return std::nullopt;
    // For "[abc]" the bracket is at 4, so 3 characters are taken. Without a closing bracket the
    // length is huge and substr stops at the end of the line; text after the bracket is ignored.
    return rogner(texte.substr(1, texte.find(']') - 1));
}

// nom points into the line that was parsed, while valeur is a copy.
struct LigneCle {
    std::string_view nom;
    std::string valeur;
};

std::optional<LigneCle> ligneCle(std::string_view ligne) {
    const auto texte = rogner(ligne);
    // The first '=' splits the line: "a=b=c" is key "a" with value "b=c".
    const auto egal = texte.find('=');
    if (texte.empty() || texte.front() == ';' || egal == std::string_view::npos)
        return std::nullopt;
    return LigneCle{rogner(texte.substr(0, egal)), valeurLue(texte.substr(egal + 1))};
}

} // namespace

// The files read lately, by their bytes, with what was read of them: a file read again
// unchanged (the default skin after each skin refused) is not parsed again. Only small files
// are kept, and a few of them.
struct FichierIni::Lus {
    static constexpr size_t nbMax = 4;
    static constexpr size_t octetsMax = size_t{256} << 10;
    struct Lu {
        std::string octets;
        std::shared_ptr<Contenu> contenu;
    };
    std::vector<Lu> lus; // the last read first

    std::shared_ptr<Contenu> trouver(const std::string& octets) {
        for (auto lu = lus.begin(); lu != lus.end(); ++lu) {
            if (lu->octets != octets)
                continue;
            // Moves the match to the front and keeps the others in order, [A, B, C] becoming [C,
            // A, B] for C, so that garder drops the one unused longest.
            std::rotate(lus.begin(), lu, lu + 1);
            return lus.front().contenu;
        }
        return nullptr;
    }
    void garder(std::string octets, std::shared_ptr<Contenu> contenu) {
        if (octets.size() > octetsMax)
            return;
        if (lus.size() == nbMax)
            lus.pop_back();
        lus.insert(lus.begin(), Lu{std::move(octets), std::move(contenu)});
    }
};

ErreurEcriture::ErreurEcriture(const std::string& fichier)
    : std::runtime_error("Impossible d'écrire dans " + fichier) {}

FichierIni::FichierIni(std::string chemin, Ecriture mode)
    : chemin_(std::move(chemin)), mode_(mode) {
    charger();
}

void FichierIni::charger() {
    static Lus lus;
    std::string octets;
    lecture_ = lireFichier(chemin_, octets);
    // An absent or unreadable file leaves octets empty, just like an empty file; only lecture_
    // tells them apart.
    contenu_ = lus.trouver(octets);
    if (contenu_)
        return;
    contenu_ = std::make_shared<Contenu>(analyser(decoderTexte(octets)));
    lus.garder(std::move(octets), contenu_);
}

FichierIni::Contenu FichierIni::analyser(const std::string& texte) {
    Contenu contenu;
    // This section has no entry in index, so its keys are not found by name, but its lines are
    // written back. It also means back() always has a section to work on.
    contenu.sections.assign(1, Section{}); // what comes before the first section
    size_t finCles = 0; // the section's lines up to and including its last key line
    // Splits off the lines after the last key, so that a key added later lands next to the other
    // keys and not below the closing blanks and comments. With "a=1", "; note" and an empty line,
    // finCles is 1: one line stays in lignes and two go to fin.
    const auto terminerSection = [&] {
        auto& lignes = contenu.sections.back().lignes;
        const auto fin = lignes.begin() + static_cast<std::ptrdiff_t>(finCles);
        contenu.sections.back().fin.assign(fin, lignes.end());
        lignes.erase(fin, lignes.end());
        finCles = 0;
    };
    for (size_t debut = 0; debut < texte.size();) {
        auto finLigne = texte.find('\n', debut);
        // A last line without a line break runs to the end of the text; debut then passes the size
        // and the loop stops.
        if (finLigne == std::string::npos)
            finLigne = texte.size();
        std::string_view ligne(texte.data() + debut, finLigne - debut);
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        debut = finLigne + 1;

        if (const auto nom = nomDeSection(ligne)) {
            // Must come before the push_back below, since it works on the last section.
            terminerSection();
            // emplace keeps the earlier entry when a name repeats: the later section is stored and
            // written back, but lookups do not reach it. The size is the index the new section is
            // about to take.
            contenu.index.emplace(clef(*nom), contenu.sections.size());
            contenu.sections.push_back(Section{std::string(ligne), {}, {}, {}, {}});
            continue;
        }
        auto& section = contenu.sections.back();
        section.lignes.emplace_back(ligne);
        if (auto cle = ligneCle(ligne)) {
            finCles = section.lignes.size();
            // A repeated key is refused here and left out of noms, yet its line stays in lignes
            // and is written back.
            if (section.cles.emplace(clef(cle->nom), Cle{finCles - 1, std::move(cle->valeur)})
                    .second)
                section.noms.emplace_back(cle->nom);
        }
    }
    terminerSection();
    return contenu;
}

FichierIni::Contenu& FichierIni::modifiable() {
    // Another holder may be the cache, a second FichierIni or the copy ecrireChaine keeps for
    // undoing; none of them must see the change.
    if (contenu_.use_count() > 1)
        contenu_ = std::make_shared<Contenu>(*contenu_);
    return *contenu_;
}

// The pointer leads into contenu_, so it must not be kept across a write.
const FichierIni::Cle* FichierIni::trouver(std::string_view section, std::string_view cle) const {
    const auto s = contenu_->index.find(clef(section));
    if (s == contenu_->index.end())
        return nullptr;
    const auto& cles = contenu_->sections[s->second].cles;
    const auto c = cles.find(clef(cle));
    return c == cles.end() ? nullptr : &c->second;
}

std::string FichierIni::lireChaine(std::string_view section, std::string_view cle,
                                   std::string_view defaut) const {
    const Cle* trouvee = trouver(section, cle);
    return trouvee ? trouvee->valeur : std::string(defaut);
}

int FichierIni::lireEntier(std::string_view section, std::string_view cle, int defaut) const {
    const Cle* trouvee = trouver(section, cle);
    if (!trouvee)
        return defaut;
    std::string_view texte = trouvee->valeur;
    // from_chars accepts '-' but not '+'. "+5" becomes "5", while "+-5" is left whole and so
    // refused.
    if (texte.size() > 1 && texte[0] == '+' && texte[1] != '-')
        texte.remove_prefix(1);
    int valeur;
    // The whole text must be consumed: "12px" stops at 'p' and gives defaut.
    const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    return erreur == std::errc() && fin == texte.data() + texte.size() && !texte.empty() ? valeur
                                                                                         : defaut;
}

std::vector<std::string> FichierIni::lireSection(std::string_view section) const {
    const auto s = contenu_->index.find(clef(section));
    return s == contenu_->index.end() ? std::vector<std::string>{}
                                      : contenu_->sections[s->second].noms;
}

bool FichierIni::sectionExiste(std::string_view section) const {
    return contenu_->index.contains(clef(section));
}

void FichierIni::modifier(std::string_view sectionDemandee, std::string_view cleDemandee,
                          std::string_view valeurBrute) {
    // A name the file already holds is kept as it stands; a new one loses its control
    // characters.
    const auto nomEcrit = [](bool existe, std::string_view nom) {
        return std::string(rogner(existe ? std::string(nom) : sansControles(nom)));
    };
    Contenu& contenu = modifiable();
    const std::string section =
        nomEcrit(contenu.index.contains(clef(sectionDemandee)), sectionDemandee);
    // A new name is looked up again once cleaned, because it may now match: "a", a line break and
    // "b" become "a b", which the file may already hold.
    auto [s, nouvelle] = contenu.index.emplace(clef(section), contenu.sections.size());
    if (nouvelle)
        contenu.sections.push_back(Section{"[" + section + "]", {}, {}, {}, {}});
    // Taken only after the push_back, which may move the sections in memory.
    Section& cible = contenu.sections[s->second];

    const std::string cle = nomEcrit(cible.cles.contains(clef(cleDemandee)), cleDemandee);
    const std::string valeur = sansControles(valeurBrute);
    std::string ligne = cle + "=" + valeur;
    // The index is that of the line pushed just below. The value is stored as a later reading
    // would give it: 'x' in quotes stays quoted on the line but reads as x.
    auto [c, ajoutee] = cible.cles.emplace(clef(cle), Cle{cible.lignes.size(), valeurLue(valeur)});
    if (ajoutee) {
        cible.lignes.push_back(std::move(ligne));
        cible.noms.emplace_back(cle);
    } else {
        // The line keeps its index, so the positions held by the other keys remain right.
        cible.lignes[c->second.ligne] = std::move(ligne);
        c->second.valeur = valeurLue(valeur);
    }
}

std::string FichierIni::valeurStable(std::string_view valeur) {
    std::string stable = sansControles(valeur);
    // Each pass that changes the value shortens it, so the loop ends. "'a'" in double quotes
    // becomes 'a', then a, which reads back as itself.
    for (std::string relue = valeurLue(stable); relue != stable; relue = valeurLue(stable))
        stable = std::move(relue);
    return stable;
}

void FichierIni::ecrireChaine(std::string_view section, std::string_view cle,
                              std::string_view valeur) {
    if (mode_ == Ecriture::differee) {
        modifier(section, cle, valeur);
        enAttente_ = true;
        return;
    }
    // Shared, so that the change is made on a copy of its own.
    const std::shared_ptr<Contenu> avant = contenu_;
    modifier(section, cle, valeur);
    try {
        ecrireFichier();
    } catch (...) {
        // modifier worked on a copy, so putting the old pointer back is enough to undo the change
        // in memory.
        contenu_ = avant;
        throw;
    }
}

void FichierIni::ecrireEntier(std::string_view section, std::string_view cle, int valeur) {
    ecrireChaine(section, cle, std::to_string(valeur));
}

void FichierIni::sauver() {
    if (!enAttente_)
        return;
    ecrireFichier();
    // Cleared only once the write has returned: an exception skips this line, and the next sauver
    // tries again.
    enAttente_ = false;
}

void FichierIni::ecrireFichier() const {
    std::string texte;
    const auto ajouter = [&](const std::string& ligne) {
        texte += ligne;
        texte += "\r\n";
    };
    for (const Section& section : contenu_->sections) {
        if (!section.enTete.empty())
            ajouter(section.enTete);
        for (const auto& ligne : section.lignes)
            ajouter(ligne);
        for (const auto& ligne : section.fin)
            ajouter(ligne);
    }
    const bool lisible = lecture_ == Lecture::lu || lecture_ == Lecture::absent;
    if (!lisible || !remplacerFichier(chemin_, utf8VersCp1252(texte)))
        throw ErreurEcriture(chemin_);
}
