#!/usr/bin/env bash
# A game record saved at the person's turn reopens in a second start (Ctrl+O): saved again it
# gives the same bytes, and the game goes on from the same player with the same racks (the
# computer answers a pass as it did before the record was closed).
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
graine=4
demarrer_x
lancer
deux_premiers_tours
sauver_recap "$fichiers/partie.mz2"
commande alt+p "Alt+P passe le tour"
attendre_message "Ordi1 fait"
reponse=$(sed -n "${lignes_lues}p" "$journal_boites")
fermer_boite Return

# Quitting ends the running game: its question, answered Yes, then the winner.
commande ctrl+q "Ctrl+Q demande s'il faut arrêter la partie"
attendre_message "Voulez-vous vraiment l'interrompre"
fermer_boite Return
repondre_message "Le vainqueur est"
fin_normale

# A second start opens the record; saved again, it is the same file.
lancer
ouvrir_fichier ctrl+o "$fichiers/partie.mz2" QFileDialog
sauver_recap "$fichiers/rouverte.mz2"
cmp -s "$fichiers/partie.mz2" "$fichiers/rouverte.mz2" ||
    echouer "le récapitulatif rouvert puis sauvé diffère :
$(diff "$fichiers/partie.mz2" "$fichiers/rouverte.mz2")"

# The person's turn goes on: a pass, and the computer answers from the same rack and board.
commande alt+p "Alt+P passe le tour"
attendre_message "Ordi1 fait"
[ "$(sed -n "${lignes_lues}p" "$journal_boites")" = "$reponse" ] ||
    echouer "la partie rouverte ne continue pas comme l'autre : « $reponse » attendu"
fermer_boite Return
aucun_message
journal "réussi en $SECONDS s"
