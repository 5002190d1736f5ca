#include "partiedetest.h"

#include "engine/dicopartie.h"
#include "engine/etatpartie.h"
#include "engine/globales.h"
#include "engine/hasard.h"
#include "engine/reglages.h"
#include "engine/sac.h"
#include "platform/horloge.h"
#include "records/recapini.h"

#include <algorithm>
#include <cstring>

namespace {
void majTexte(int joueur) {
    regletteEnTexte(partie.reglettes[joueur]);
    char* texte = partie.joueurs.reglettesTexte[joueur];
    std::fill(texte, texte + nbIndices, '\0');
    std::memcpy(texte, partie.texteReglette, std::strlen(partie.texteReglette));
}

void nommer(int joueur, const std::string& nom, int16_t niveau) {
    partie.joueurs.setNom(static_cast<int16_t>(joueur), nom);
    copierChamp(partie.joueurs.resultats[joueur].nom, nom, 29);
    partie.joueurs.niveaux[joueur] = niveau;
}

// Every letter 4 times, two blanks, racks of 7 on a board of 15.
void reglesDeLaPeau() {
    partie.nbLettres = 7;
    partie.dimension = 15;
    partie.valBonus = 50;
    partie.caseDepart = Case{8, 8};
    for (int i = 1; i < indiceJoker; ++i) {
        partie.distribution[i] = 4;
        partie.valeurs[i] = 1;
    }
    partie.distribution[indiceJoker] = 2;
    partie.cheminPeau = "/peaux/essai.peau";
    partie.nomParametres = "vokalfr";
    partie.fichierParametres = "defaut.mzd";
}
} // namespace

void comparerEntrees(const c_historique& a, const c_historique& b) {
    EXPECT_EQ(a.J, b.J);
    EXPECT_EQ(a.Pts, b.Pts);
    EXPECT_EQ(a.Type, b.Type);
    EXPECT_EQ(a.nbPlaces, b.nbPlaces);
    EXPECT_EQ(a.Horiz, b.Horiz);
    for (int k = 0; k < 16; ++k) {
        EXPECT_EQ(a.X[k], b.X[k]) << "X " << k;
        EXPECT_EQ(a.Y[k], b.Y[k]) << "Y " << k;
        EXPECT_EQ(a.lettre[k], b.lettre[k]) << "lettre " << k;
    }
    EXPECT_EQ(texteChamp(a.valreglette), texteChamp(b.valreglette));
    EXPECT_EQ(texteChamp(a.ValNouvReglette), texteChamp(b.ValNouvReglette));
    EXPECT_EQ(texteChamp(a.MotVlx), texteChamp(b.MotVlx));
    EXPECT_EQ(texteChamp(a.Best), texteChamp(b.Best));
    EXPECT_EQ(texteChamp(a.ValSens), texteChamp(b.ValSens));
    EXPECT_EQ(texteChamp(a.Duree), texteChamp(b.Duree));
    EXPECT_EQ(texteChamp(a.LettresRejetees), texteChamp(b.LettresRejetees));
    EXPECT_EQ(texteChamp(a.valcoup), texteChamp(b.valcoup));
}

void comparerParties(const EtatDuJeu& a, const EtatDuJeu& b) {
    EXPECT_TRUE(a.plateaux == b.plateaux);
    const Partie& p = a.partie;
    const Partie& q = b.partie;
    ASSERT_EQ(p.nbJoueurs, q.nbJoueurs);
    for (int i = 0; i < p.nbJoueurs; ++i) {
        EXPECT_EQ(p.joueurs.noms[i], q.joueurs.noms[i]);
        EXPECT_STREQ(p.joueurs.resultats[i].nom, q.joueurs.resultats[i].nom);
        EXPECT_EQ(p.joueurs.niveaux[i], q.joueurs.niveaux[i]);
        EXPECT_EQ(p.joueurs.scores[i], q.joueurs.scores[i]);
        EXPECT_EQ(std::memcmp(p.joueurs.reglettesTexte[i], q.joueurs.reglettesTexte[i], nbIndices),
                  0)
            << "réglette " << i;
        EXPECT_EQ(std::memcmp(p.reglettes[i], q.reglettes[i], nbIndices), 0) << "réglette " << i;
    }
    EXPECT_EQ(std::memcmp(p.sac, q.sac, sizeof p.sac), 0);
    EXPECT_EQ(p.totalSac, q.totalSac);
    EXPECT_EQ(p.joker, q.joker);
    ASSERT_EQ(a.historique.size(), b.historique.size());
    for (std::size_t k = 0; k + 1 < a.historique.size(); ++k) {
        SCOPED_TRACE("entrée " + std::to_string(k));
        comparerEntrees(a.historique[k], b.historique[k]);
    }
}

AvecPartie::AvecPartie() {
    initGlobales();
    fixerHorloge([] { return std::time_t{1709629500}; });
    initHasard();
    cheminSauvegarde = dossier.chemin();
    reglesDeLaPeau();
    reinitialiserEtatPartie();
    fenetre.appels.clear();
    fenetre.messages.clear();
}

AvecPartie::~AvecPartie() {
    fixerHorloge({});
    initGlobales();
}

void donner(int joueur, const std::string& lettres) {
    for (char c : lettres)
        lettreVersReglette(indiceLettre(c), partie.reglettes[joueur]);
    majTexte(joueur);
}

void retirer(int joueur, const std::string& lettres) {
    for (char c : lettres)
        --partie.reglettes[joueur][indiceLettre(c)];
    majTexte(joueur);
}

void poser(int ligne, int colonne, char lettre) {
    dicoPartie.ecrireCase(ligne, colonne, static_cast<uint8_t>(lettre));
}

std::string texteReglette(int joueur) {
    return std::string(texteChamp(partie.joueurs.reglettesTexte[joueur]));
}

void AvecPartie::jouerPartie() {
    partie.nbJoueurs = 2;
    nommer(0, "Ordi", niveauBon);
    nommer(1, "Bérénice", niveauHumain);
    donner(0, "CAGE?TE");
    donner(1, "AEIMNRU");

    // The computer lays C, A, G, E and a blank as S across from H8.
    c_historique* e = &entreeOuverte();
    copierChamp(e->valreglette, texteReglette(0), largeurReglette);
    const char mot[] = "CAGEs";
    for (int k = 1; k <= 5; ++k) {
        poser(8, 7 + k, mot[k - 1]);
        e->X[k] = static_cast<int16_t>(7 + k);
        e->Y[k] = 8;
        e->lettre[5 - k] = mot[k - 1];
    }
    e->X[0] = 7;
    e->Y[0] = 8;
    e->J = 1;
    e->Pts = 22;
    e->Type = typeCoup;
    e->nbPlaces = 5;
    e->Horiz = 1;
    copierChamp(e->MotVlx, "CAGES", largeurMotVlx);
    copierChamp(e->valcoup, "CAGES", largeurValcoup);
    copierChamp(e->ValSens, "H8", largeurValSens);
    copierChamp(e->Duree, "00:00:03", largeurDuree);
    retirer(0, "CAGE?");
    tirage(partie.reglettes[0]);
    donner(0, "");
    copierChamp(e->ValNouvReglette, texteReglette(0), largeurReglette);
    partie.joueurs.scores[0] = 22;
    ajouterHistorique();

    // The person gives A, E and I back.
    e = &entreeOuverte();
    copierChamp(e->valreglette, texteReglette(1), largeurReglette);
    copierChamp(e->Best, "14 pts avec 'MINER' en (9H)", largeurBest);
    copierChamp(e->Duree, "00:01:10", largeurDuree);
    retirer(1, "AEI");
    tirage(partie.reglettes[1]);
    donner(1, "");
    for (char c : std::string("AEI")) {
        partie.sac[indiceLettre(c)]++;
        partie.totalSac++;
    }
    copierChamp(e->ValNouvReglette, texteReglette(1), largeurReglette);
    historiqueEchange("échange 'AEI'", typeEchange, 2, "AEI");

    // The computer passes.
    e = &entreeOuverte();
    copierChamp(e->valreglette, texteReglette(0), largeurReglette);
    copierChamp(e->Duree, "00:00:00", largeurDuree);
    historiquePasse("passe", typePasse, 1);

    // The person's turn.
    partie.joueurCourant = 1;
    partie.joueurPrecedent = 1;
    partie.partieEnCours = true;
    partie.sansHumain = false;
    copierChamp(entreeOuverte().valreglette, texteReglette(1), largeurReglette);
}

std::string AvecPartie::sauver(const std::string& nom) {
    fenetre.fichiers.push_back(fichier(nom));
    ecrireRecap();
    return lireOctets(fichier(nom));
}

void AvecPartie::ouvrir(const std::string& chemin) {
    reinitialiserEtatPartie();
    partie.partieEnCours = false;
    fenetre.appels.clear();
    fenetre.messages.clear();
    lireRecapIni(chemin);
}
