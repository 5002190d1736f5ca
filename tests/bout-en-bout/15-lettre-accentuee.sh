#!/usr/bin/env bash
# A word with an accented letter typed as a move, the letter after one the rack holds: the
# refusal names the accented letter as it was typed, the whole character.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
graine=1
demarrer_x
lancer
nouvelle_partie Alice
repondre_message "Le premier joueur commence"

# Alice's turn starts at the turn driver's next tick: a click before it opens nothing.
fin=$((SECONDS + 10))
until boite >/dev/null 2>&1; do
    [ "$SECONDS" -lt "$fin" ] ||
        echouer "au bout de 10 s : un clic au centre n'ouvre pas la fenêtre du coup saisi"
    cliquer_case 8 8
    for _ in $(seq 20); do boite >/dev/null 2>&1 && break; sleep 0.05; done
done
saisir "TÉTÉ"
fermer_boite Return
# The T is laid (a tile or the blank), so that the É is the letter refused.
attendre_message "Vous ne pouvez jouer la lettre"
refus=$(sed -n "${lignes_lues}p" "$journal_boites")
case $refus in
    *"Vous ne pouvez jouer la lettre 'É'") ;;
    *"'T'") echouer "Alice n'a ni T ni joker : choisir une autre graine" ;;
    *) echouer "la lettre refusée n'est pas 'É' : « $refus »" ;;
esac
fermer_boite Return
aucun_message
journal "réussi en $SECONDS s"
