/*
 * Builds, byte by byte, binary game records and parameter sets in several format versions, for
 * tests to read back. The writer appends to one buffer and returns itself, so calls chain in the
 * order of the fields, and that order is the format. The game record is taken from the global game
 * state, which must be filled in beforehand, whereas the parameter set uses fixed patterns and its
 * arguments. The version number comes first and decides which later blocks are present.
 */
#include "ecrivainbinaire.h"

#include "engine/dicopartie.h"
#include "engine/historique.h"
#include "engine/lst.h"
#include "engine/partie.h"
#include "platform/cp1252.h"
#include "records/colonnesrecap.h"

#include <cstdlib>

// Writes four bytes: the low 16 bits of the value, then haut, each with its low byte first. The
// upper half of the value itself is dropped, so entier(258, 0x5A5A) gives 02 01 5A 5A.
EcrivainBinaire& EcrivainBinaire::entier(int valeur, uint16_t haut) {
    const auto bas = static_cast<uint16_t>(valeur);
    for (uint16_t moitie : {bas, haut}) {
        contenu_ += static_cast<char>(moitie & 0xFF);
        contenu_ += static_cast<char>(moitie >> 8);
    }
    return *this;
}

EcrivainBinaire& EcrivainBinaire::octet(uint8_t valeur) {
    contenu_ += static_cast<char>(valeur);
    return *this;
}

EcrivainBinaire& EcrivainBinaire::octets(std::string_view valeur) {
    contenu_ += valeur;
    return *this;
}

// The length written first counts Windows-1252 bytes, not UTF-8 ones: é counts for 1.
EcrivainBinaire& EcrivainBinaire::texte(std::string_view utf8) {
    const std::string octets = utf8VersCp1252(utf8);
    entier(static_cast<int>(octets.size()));
    contenu_ += octets;
    return *this;
}

namespace {
// Character k of a text padded with zero bytes.
char caractere(std::string_view texte, std::size_t k) {
    return k < texte.size() ? texte[k] : '\0';
}

// Writes a history entry of constant size: 8 slots of 12 bytes, 9 more text bytes and 5 integers,
// so 96 + 9 + 20 = 125 bytes. Shorter texts are filled with zero bytes. The first 8 characters of
// the text are spread over the slots, and characters 8 to 16 follow them.
void entreeFixe(EcrivainBinaire& w, const c_historique& e) {
    const std::string reglette = utf8VersCp1252(texteChamp(e.valreglette));
    const std::string position = utf8VersCp1252(texteChamp(e.ValSens));
    const std::string texte = utf8VersCp1252(texteChamp(e.MotVlx));
    for (std::size_t k = 0; k < 8; ++k) {
        w.entier(e.X[k]).entier(e.Y[k], 0x5A5A);
        w.octet(static_cast<uint8_t>(caractere(reglette, k)));
        w.octet(static_cast<uint8_t>(e.lettre[k]));
        w.octet(static_cast<uint8_t>(caractere(position, k)));
        w.octet(static_cast<uint8_t>(caractere(texte, k)));
    }
    for (std::size_t k = 8; k < 17; ++k)
        w.octet(static_cast<uint8_t>(caractere(texte, k)));
    // The direction is stored inverted: 0 when Horiz is 1, otherwise 1.
    w.entier(e.J).entier(e.Pts).entier(e.nbPlaces).entier(e.Type).entier(e.Horiz == 1 ? 0 : 1);
}
} // namespace

std::string recapBinaireDeLaPartie(int version) {
    EcrivainBinaire w;
    w.entier(version);
    for (int l = 1; l <= 15; ++l)
        for (int c = 1; c <= 15; ++c)
            w.octet(dicoPartie.plateauH[l][c]);
    w.texte("pas lu");
    const Joueurs& js = partie.joueurs;
    w.entier(partie.nbJoueurs);
    int total = 0;
    for (int i = 0; i < partie.nbJoueurs; ++i) {
        // The upper half of each score is filled with 0xFFFF, so a reader gets the right score
        // only from the low 16 bits.
        w.entier(js.niveaux[i]).entier(js.scores[i], 0xFFFF).texte(texteChamp(js.resultats[i].nom));
        total += js.scores[i];
    }
    w.entier(total);
    // Version 10 stores the rows of the grid instead of the history and ends there. The count
    // includes row 0, but writing starts at row 1: a count of 5 is followed by 4 rows.
    if (version == 10) {
        w.entier(grilleLST.nbLignes());
        for (int r = 1; r < grilleLST.nbLignes(); ++r) {
            const LigneLST& l = grilleLST.lignes[r];
            w.texte(l[1])
                .entier(std::atoi(l[2].c_str()))
                .texte(l[3])
                .entier(std::atoi(l[4].c_str()));
            w.texte(l[5]).texte(l[6]);
        }
        return w.contenu();
    }
    // This is the last index and not the number of entries: with 5 entries it writes 4, and the
    // loop still writes all 5.
    w.entier(static_cast<int>(historique.size()) - 1);
    for (std::size_t i = 0; i < historique.size(); ++i) {
        // Version 20 stores each entry as texts with their lengths, one per column and numbered
        // from 1. The other versions that get here use the fixed layout.
        if (version != 20) {
            entreeFixe(w, historique[i]);
            continue;
        }
        for (int16_t k = 1; k <= nbColonnesRecap; ++k)
            w.texte(texteChampRecap(k, static_cast<int16_t>(i)));
    }
    // Each player has exactly nbLettres bytes, with no length before them, so an empty place must
    // be written as a space.
    if (version >= 16)
        for (int i = 0; i < partie.nbJoueurs; ++i)
            for (int k = 0; k < partie.nbLettres; ++k)
                w.octet(js.reglettesTexte[i][k] ? js.reglettesTexte[i][k] : ' ');
    // The text has its length before it, but the time is raw bytes, eight of them for indices 0 to
    // 9.
    if (version == 17)
        for (std::size_t i = 0; i < historique.size(); ++i)
            w.texte("texte " + std::to_string(i)).octets("00:00:0" + std::to_string(i));
    if (version == 20)
        w.texte("vokalfr");
    return w.contenu();
}

std::string jeuParametres(int version, const std::string& nom, const std::string& dico,
                          bool joker) {
    EcrivainBinaire w;
    w.entier(version);
    for (int k = 0; k < 10; ++k)
        w.entier(k);
    // Two bytes per cell of a 17 by 17 board. Row 1 holds 2 and 3 while the other cells hold 1 and
    // 1, so swapped rows and columns or swapped bytes would show.
    for (int l = 0; l < 17; ++l)
        for (int c = 0; c < 17; ++c)
            w.octet(l == 1 ? 2 : 1).octet(l == 1 ? 3 : 1);
    // There are 28 pairs, and the first byte is forced to 0 at both ends: pair 13 is 3 and 3, pair
    // 27 is 0 and 7.
    for (int i = 0; i < 28; ++i)
        w.octet(i == 0 || i == 27 ? 0 : i % 5).octet(static_cast<uint8_t>(i % 10));
    w.texte(nom).entier(7).entier(7);
    if (version >= 11)
        w.texte(dico);
    // The flag is stored inverted: 0 means that joker is true.
    if (version == 20)
        w.entier(joker ? 0 : 1);
    return w.contenu();
}
