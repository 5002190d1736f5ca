#!/usr/bin/env bash
# Game records whose skin cannot be used, opened during a game (Ctrl+O): a skin that is missing
# and one that is a FIFO. Each record is refused at once, with no question about the game in
# progress before the refusal, and the game goes on: the person passes and the computer answers;
# quitting still finds the game running.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
graine=4

# A sound record of a finished game of two, naming the skin $1; written into $2.
ecrire_recap() {
    {
        printf '[General]\r\nVersion=27\r\n[Plateau]\r\n'
        for ligne in $(seq 1 15); do printf '%s=...............\r\n' "$ligne"; done
        printf '[Scores finaux (tiennent compte du r\xe9ajustement)]\r\n'
        printf 'Joueur 1=0,0\r\nNom Joueur 1=Un\r\nJoueur 2=4,0\r\nNom Joueur 2=Deux\r\n'
        printf '[Partie]\r\nNb Joueurs=2\r\nNb Enreg. Recap=0\r\nFichier Parametre=%s\r\n' "$1"
    } >"$2"
}
ecrire_recap "$fichiers/absente.peau" "$fichiers/absente.mz2"
mkfifo "$fichiers/tube.peau"
ecrire_recap "$fichiers/tube.peau" "$fichiers/tube.mz2"

demarrer_x
lancer
joueur_en_cours=$(outils rectangle "$peau" "Joueur En Cours" rect)
nouvelle_partie Alice
repondre_message "Le deuxième joueur commence"
reponse_ordi

# The skin's own box names it, then the record is refused: the next box after the file dialog
# is never the question that ends the game.
for nom in absente tube; do
    ouvrir_fichier ctrl+o "$fichiers/$nom.mz2" QFileDialog
    repondre_message "$nom.peau"
    repondre_message "Récapitulatif invalide"
done
aucun_message

# The game goes on where it was: the person's pass, the computer's answer.
commande alt+p "Alt+P passe le tour"
reponse_ordi
aucun_message
commande ctrl+q "Ctrl+Q demande s'il faut arrêter la partie"
interrompre_partie
journal "réussi en $SECONDS s"
