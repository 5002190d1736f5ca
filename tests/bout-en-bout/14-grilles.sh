#!/usr/bin/env bash
# Grids the player resizes and lists followed by the keyboard. In solving mode (Ctrl+M, M, a
# blank as E and R on H7 to H9, a rack searched by Alt+R): the found-moves window (Shift+Del)
# widens a column dragged by the strip above it, and its status bar follows the arrow keys; the
# found-moves list's row moved by the Down key shows its move on the board, and Alt+O plays that
# move, as the game record saved after a second move tells. The best scores (Ctrl+V) widen a
# column and heighten a row dragged by their strips. In a duplicate game the recap (Alt+V) widens
# a column dragged by its strip. Every drag is checked on the screen: the cell under the pointer
# has moved or grown by the pixels dragged.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
read -r gx gy _ _ < <(outils rectangle "$peau" General Grille)
read -r px py _ < <(rectangle_case 1 1)
read -r qx qy ql qh < <(rectangle_case 15 15)
plateau="$px $py $((qx + ql - px)) $((qy + qh - py))"

# The box on screen, its place on the screen in bx, by and its size in bl, bh.
boite_ouverte() {
    b=$(boite) || echouer "aucune boîte ouverte"
    eval "$(xdotool getwindowgeometry --shell "$b")"
    bx=$X by=$Y bl=$WIDTH bh=$HEIGHT
}
# The digest of a rectangle of the box as the screen shows it now.
zone_boite() {
    xwd -id "$b" -silent >"$travail/boite.xwd" 2>/dev/null || return 1
    outils zone "$travail/boite.xwd" "$@"
}
zone_boite_n_est_pas() { [ "$(zone_boite "${@:2}")" != "$1" ]; }
# The grid cell under the point of the box (outils.py cellule): into cx cy cl ch, and the points
# of the strips from which rows (xb) and columns (yb) are resized.
mesurer() {
    xwd -id "$b" -silent >"$travail/boite.xwd" || return 1
    read -r cx cy cl ch xb yb < <(outils cellule "$travail/boite.xwd" "$1" "$2")
}
# A drag with the left button between two points of the box.
glisser() {
    xdotool mousemove --sync $((bx + $1)) $((by + $2)) mousedown 1 \
        mousemove --sync $((bx + ($1 + $3) / 2)) $((by + ($2 + $4) / 2)) \
        mousemove --sync $((bx + $3)) $((by + $4)) mouseup 1
    pause
}
# The cell under the point (x, y) of the box, once its edge $3 is dragged by $4 pixels from the
# strip: the left edge (gauche) moves the cell right (the grid may then cut its right part), the
# bottom edge (bas) makes it higher.
tirer_bord() {
    local x=$1 y=$2 bord=$3 pixels=$4
    mesurer "$x" "$y"
    journal "case sous ($x, $y) : $cx $cy $cl $ch, bandes en x $xb, en y $yb"
    if [ "$bord" = gauche ]; then
        glisser $((cx - 1)) "$yb" $((cx - 1 + pixels)) "$yb"
        attendre 5 "le bord gauche de la case en ($cx, $cy) tiré de $pixels pixels la déplace" \
            case_en "$x" "$y" $((cx + pixels)) "$cy" '*' "$ch"
    else
        glisser "$xb" $((cy + ch)) "$xb" $((cy + ch + pixels))
        attendre 5 "le bord bas de la case en ($cx, $cy) tiré de $pixels pixels la grandit" \
            case_en "$x" "$y" "$cx" "$cy" "$cl" $((ch + pixels))
    fi
}
# Whether the cell under the point is at x y, width and height as given (* any width).
case_en() {
    mesurer "$1" "$2" || return 1
    [ "$cx $cy $ch" = "$3 $4 $6" ] && [[ $cl == $5 ]] && return 0
    journal "case sous ($1, $2) : $cx $cy $cl $ch"
    return 1
}

demarrer_x
lancer
aucun_message
mode_resolution
poser_case 8 7 M
poser_case 8 8 e
poser_case 8 9 R
chercher_coups "TAIS?"

# The found-moves window: column 1 (80 pixels) shifted right by its left edge; then the status
# bar follows the arrow key from the cell clicked.
ouvrir_boite shift+Delete "Maj+Suppr ouvre la fenêtre des coups trouvés"
attendre_message TChx
boite_ouverte
tirer_bord 140 50 gauche 40
barre="2 $((bh - 16)) 300 12"
avant=$(zone_boite $barre)
xdotool mousemove --sync $((bx + 40)) $((by + 32)) click 1
attendre 5 "le clic sur une case change la barre d'état" zone_boite_n_est_pas "$avant" $barre
avant=$(zone_boite $barre)
xdotool key Right
attendre 5 "la flèche droite change la barre d'état" zone_boite_n_est_pas "$avant" $barre
fermer_boite Escape

# The list's first row chosen by a click, then the row below by the Down key: the board shows
# its move, which Alt+O plays.
xdotool mousemove --sync $((fx + gx + 30)) $((fy + gy + 5)) click 1
premier=$(zone_stable $plateau)
au_clavier
xdotool key Down
attendre 5 "la flèche bas montre sur le plateau le coup de la ligne suivante" \
    zone_n_est_pas "$premier" $plateau
ligne=$(copier ctrl+Insert)
journal "ligne choisie au clavier : $ligne"
mot=$(sed -E "s/.*'(.*)'.*/\1/" <<<"$ligne")
insister "Alt+O joue le coup choisi et vide la liste" zone_est "$liste_vide" $(premiere_ligne) -- alt+o
aucun_message
# A second move, so that the record is saved.
chercher_coups LUXE
xdotool mousemove --sync $((fx + gx + 30)) $((fy + gy + 5)) click 1
au_clavier
insister "Alt+O joue le second coup" zone_est "$liste_vide" $(premiere_ligne) -- alt+o
recap=$fichiers/grilles.mz2
sauver_recap "$recap"
joue=$(outils historique "$recap" | head -1 | cut -d' ' -f6- | sed 's/,.*//')
[ "$joue" = "$mot" ] || echouer "Alt+O a joué « $joue », la ligne montrée était « $ligne »"

# The best scores: column 4 shifted right by its left edge, a row made higher by its bottom edge.
ouvrir_boite ctrl+v "Ctrl+V ouvre les records"
attendre_message TFVRTesselot
boite_ouverte
tirer_bord $((bl - 100)) $((bh / 2)) gauche 40
tirer_bord $((bl - 100)) $((bh / 2)) bas 16
fermer_boite Escape
aucun_message
quitter

# A duplicate game: the recap's column 6, at the grid's first turn row, shifted right by its left
# edge.
printf '[PeauSC]\r\nDerniere=%s\r\n' "$donnees/mozalik640_480_duplicate.peau" >"$reglages"
lancer
nouvelle_partie Alice
ouvrir_boite alt+v "Alt+V ouvre le récapitulatif"
boite_ouverte
[ "$(xdotool getwindowname "$b")" = RecapDuplicate ] ||
    echouer "Alt+V ouvre « $(xdotool getwindowname "$b") »"
tirer_bord 420 35 gauche 40
fermer_boite Escape
aucun_message
# Quitting asks whether to end the game; Yes (Alt+O, "&Oui") ends it and the program.
commande ctrl+q "Ctrl+Q demande s'il faut interrompre la partie"
attendre_message "Voulez-vous vraiment l'interrompre"
fermer_boite alt+o
fin_normale
journal "réussi en $SECONDS s"
