#!/usr/bin/env bash
# Test mode (Ctrl+F10) plays a game to its end (once more if its first rack could not move);
# the best-score file then holds its best move with its points, and its score.
source "$(dirname "$0")/commun.sh"

demarrer_x
lancer
for essai in 1 2 3; do
    au_clavier
    touches ctrl+F10
    # The window takes no command until the game is over; then it saves it, once it has a turn.
    ouvrir_boite ctrl+s "Ctrl+S ouvre une boîte après la partie du mode test"
    attendre_message ""
    case $(sed -n "${lignes_lues}p" "$journal_boites") in
        *"au moins un tour complet"*) fermer_boite Return ;;
        *) break ;;
    esac
done
saisir "$fichiers/test.mz2"
fermer_boite Return
attendre 5 "le récapitulatif est écrit" test -s "$fichiers/test.mz2"

read -r _ _ points _ _ coup < <(outils historique "$fichiers/test.mz2" | sort -k3 -n | tail -1)
total=$(outils score "$fichiers/test.mz2" 1)
journal "meilleur coup $coup ($points), partie $total"
attendre 5 "le fichier des records est écrit" test -f "$records"
outils record_coup "$records" "Mode Test" "$points" "$coup" ||
    echouer "le fichier des records n'a pas le meilleur coup $coup ($points points)"
outils record_score "$records" "Mode Test" "$total" ||
    echouer "le fichier des records n'a pas le score de la partie ($total)"
quitter
journal "réussi en $SECONDS s"
