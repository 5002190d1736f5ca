#!/usr/bin/env bash
# The direction of a typed move chosen by its shortcut counts at once: the person types the best
# word, then the shortcut of its direction and Return with no pause between them, the window
# holding the other direction from before; the word is played in the direction typed.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
graine=4
demarrer_x
lancer
deux_premiers_tours

# The best word from the person's letters, on the board as the computer's two words left it.
sauver_recap "$fichiers/tour2.mz2"
outils position "$fichiers/tour2.mz2" 1 >"$fichiers/tour2.pos"
read -r score place mot _ < <("$meilleurcoup" "$peau" "$donnees/mozalikf.dat" "$fichiers/tour2.pos")
[ "$mot" = "$(tr a-z A-Z <<<"$mot")" ] || echouer "le meilleur mot $mot pose un blanc : choisir une autre graine"
read -r ligne colonne sens < <(outils case "$place")
journal "meilleur coup : $mot en $place ($score)"
if [ "$sens" = H ]; then touche=alt+h autre=alt+v; else touche=alt+v autre=alt+h; fi

# The window is left holding the other direction: chosen, then the window closed.
cliquer_case "$ligne" "$colonne"
attendre_boite "la fenêtre du coup saisi s'ouvre"
touches "$autre" space
fermer_boite Escape

cliquer_case "$ligne" "$colonne"
attendre_boite "la fenêtre du coup saisi s'ouvre à nouveau"
saisir "$mot"
xdotool key --delay 0 "$touche" Return
repondre_message "Ce coup rapporte $score points"
reponse_ordi

# The word stands on the board from the square clicked, in its direction.
sauver_recap "$fichiers/partie.mz2"
plateau=$(outils position "$fichiers/partie.mz2" 1 | sed -n 2,16p)
for ((k = 0; k < ${#mot}; k++)); do
    if [ "$sens" = H ]; then l=$ligne c=$((colonne + k)); else l=$((ligne + k)) c=$colonne; fi
    [ "$(sed -n "${l}p" <<<"$plateau" | cut -c"$c")" = "${mot:k:1}" ] ||
        echouer "la lettre $((k + 1)) de $mot n'est pas en ($l, $c) :
$plateau"
done
aucun_message
journal "réussi en $SECONDS s"
