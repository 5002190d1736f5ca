#!/usr/bin/env bash
# Solving mode (Ctrl+M): M, a blank as E and R set on H7 to H9 by clicks on the board, a rack
# typed into the entry zone, the search (Alt+R), the first found move chosen in the list and
# played (Alt+O); then a second search on the new board. The game record saved holds both
# moves, each the best that the search tool finds for the same position, with their scores,
# played by "Mode Résolution", on the board set by hand.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
read -r gx gy _ _ < <(outils rectangle "$peau" General Grille)
demarrer_x
lancer
aucun_message
mode_resolution

# Each square clicked asks for its letter.
poser_case 8 7 M
poser_case 8 8 e
poser_case 8 9 R
{
    echo board
    for ligne in $(seq 1 15); do
        if [ "$ligne" = 8 ]; then echo "......MeR......"; else echo "..............."; fi
    done
    echo rack
} >"$fichiers/position.pos"

# The best move for the rack on the position file's board, in the variables score, place and
# mot; the move is then laid on that board.
meilleur() {
    sed -i "\$s/.*/rack $1/" "$fichiers/position.pos"
    read -r score place mot _ < <("$meilleurcoup" "$peau" "$donnees/mozalikf.dat" "$fichiers/position.pos")
    journal "meilleur coup pour $1 : $mot en $place ($score)"
    outils poser "$fichiers/position.pos" "$place" "$mot"
}

# A search: the rack typed into the entry zone in place of what it held, Alt+R, the first found
# move chosen in the list, Alt+O, which plays it and empties the list.
jouer_premier() {
    chercher_coups "$1"
    xdotool mousemove --sync $((fx + gx + 30)) $((fy + gy + 5)) click 1 # the list's first line
    pause
    au_clavier
    insister "Alt+O joue le coup choisi et vide la liste" zone_est "$liste_vide" $gx $gy 60 10 \
        -- alt+o
    aucun_message
}

# Each rack with the text that the record gives it (its letters in order, the blank last). Two
# moves: a record is saved once more turns than players are played.
attendu=
total=0
for racks in 'TAIS? AIST?' 'LUXE ELUX'; do
    read -r rack texte_rack <<<"$racks"
    meilleur "$rack"
    jouer_premier "$rack"
    attendu+="1 0 $score $texte_rack $mot"$'\n'
    total=$((total + score))
done

recap=$fichiers/resolution.mz2
sauver_recap "$recap"
aucun_message
# The move's text lists the word and then the cross words it forms.
obtenu=$(outils historique "$recap" | cut -d' ' -f1-3,5- | sed 's/,.*//')
[ "$obtenu" = "${attendu%$'\n'}" ] || echouer "historique du récapitulatif (joueur, type, points, lettres, coup) :
$obtenu
attendu :
$attendu"
[ "$(outils nom "$recap" 1)" = "Mode Résolution" ] ||
    echouer "le joueur du récapitulatif est « $(outils nom "$recap" 1) »"
[ "$(outils score "$recap" 1)" = "$total" ] ||
    echouer "le score du récapitulatif est $(outils score "$recap" 1), attendu $total"
plateau=$(outils position "$recap" 1 | sed -n 2,16p)
[ "$plateau" = "$(sed -n 2,16p "$fichiers/position.pos")" ] || echouer "le plateau du récapitulatif :
$plateau
attendu :
$(sed -n 2,16p "$fichiers/position.pos")"

quitter
journal "réussi en $SECONDS s"
