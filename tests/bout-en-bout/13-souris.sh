#!/usr/bin/env bash
# The mouse over the real window. The square under the pointer changes on screen, and only it;
# the square left shows again as before. A lit skin button goes out when the pointer leaves the
# window from it, or goes from it straight into the move log. The background dragged with the
# left button moves the window by the pointer's travel, as the X server places it; then a click
# on a square opens the typed-move window by the window's new place, and the quit button
# answers at its new place.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
n=$(outils valeur "$peau" dimension valeur)
read -r px py _ < <(rectangle_case 1 1)
plateau="$px $py $((n * (largeur_case + ecart_x) - ecart_x)) $((n * (hauteur_case + ecart_y) - ecart_y))"
fond="6 300" # the board's frame: no square, no button, no child widget
graine=4
demarrer_x
lancer

# The window as the screen shows it, kept as $travail/$1.xwd.
cliche() { xwd -id "$fenetre" -silent >"$travail/$1.xwd"; }
# Where the shots $1 and $2 differ on the board: x y width height, nothing when nowhere.
ecarts() { outils differences "$travail/$1.xwd" "$travail/$2.xwd" $plateau; }
# Status 0 when the rectangle $1 lies inside the rectangle $2 (x y width height each).
dedans() {
    local a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    [ "${a[0]}" -ge "${b[0]}" ] && [ "${a[1]}" -ge "${b[1]}" ] &&
        [ $((a[0] + a[2])) -le $((b[0] + b[2])) ] && [ $((a[1] + a[3])) -le $((b[1] + b[3])) ]
}

# The pointer on a square, then straight on to the next one, then off the board; on row 7,
# which the welcome banner leaves empty (a square left shows as the board draws it, and the
# banner is only drawn).
pointer_fenetre $fond
zone_stable $plateau >/dev/null
cliche avant
for c in 8 9; do
    carre=$(rectangle_case 7 $c)
    ancien=$(zone $carre)
    pointer_case 7 $c
    attendre 5 "la case (7, $c) change sous le pointeur" zone_n_est_pas "$ancien" $carre
    zone_stable $plateau >/dev/null
    cliche survol$c
    ecart=$(ecarts avant survol$c)
    [ -n "$ecart" ] && dedans "$ecart" "$carre" ||
        echouer "la case (7, $c) survolée, ($carre), l'écran change ailleurs : ($ecart)"
done
pointer_fenetre $fond
zone_stable $plateau >/dev/null
cliche apres
[ -z "$(ecarts avant apres)" ] || echouer "hors du plateau, la case quittée reste changée : ($(ecarts avant apres))"

# A lit skin button goes out when the pointer leaves it for somewhere the window sees no
# motion: $1 the button's section, $2 $3 where the pointer goes (window coordinates).
bouton_quitte() {
    local rect eteint
    rect=$(outils rectangle "$peau" "$1" coord)
    eteint=$(zone_stable $rect)
    read -r bx by bl bh <<<"$rect"
    pointer_fenetre $((bx + bl / 2)) $((by + bh / 2))
    attendre 5 "le bouton « $1 » s'allume sous le pointeur" zone_n_est_pas "$eteint" $rect
    xdotool mousemove --sync $((fx + $2)) $((fy + $3))
    attendre 5 "le bouton « $1 » s'éteint quand le pointeur part en ($2, $3)" zone_est "$eteint" $rect
}
bouton_quitte "Bouton Quitter" 700 20 # out of the window, on the right

# A person's turn, the pass button active: from it straight into the move log.
joueur_en_cours=$(outils rectangle "$peau" "Joueur En Cours" rect)
nouvelle_partie Alice
repondre_message "Le deuxième joueur commence"
reponse_ordi
read -r gx gy gl gh < <(outils rectangle "$peau" General Grille)
bouton_quitte "Bouton Passer" $((gx + gl / 2)) $((gy + gh / 2))

# The drag, in steps: the window follows the pointer's travel and keeps its size.
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
largeur=$WIDTH hauteur=$HEIGHT depart_x=$fx depart_y=$fy
dx=90 dy=-70
pointer_fenetre $fond
eval "$(xdotool getmouselocation --shell)"
px=$X py=$Y
xdotool mousedown 1
for k in 1 2 3 4; do
    xdotool mousemove --sync $((px + dx * k / 4)) $((py + dy * k / 4))
    sleep 0.05
done
xdotool mouseup 1
place_attendue() {
    lire_geometrie_fenetre
    [ "$fx,$fy" = "$((depart_x + dx)),$((depart_y + dy))" ]
}
attendre 5 "la fenêtre glisse de ($dx, $dy) avec le pointeur" place_attendue
eval "$(xdotool getwindowgeometry --shell "$fenetre")"
[ "$WIDTH $HEIGHT" = "$largeur $hauteur" ] ||
    echouer "la fenêtre glissée passe de $largeur×$hauteur à $WIDTH×$HEIGHT"
journal "fenêtre glissée en $fx,$fy"

# A click on a square at the new place: the typed-move window opens by the window's new place.
cliquer_case 8 8
attendre_boite "la fenêtre du coup saisi s'ouvre après le clic en (8, 8)"
eval "$(xdotool getwindowgeometry --shell "$(boite)")"
attendue="$((fx + 150)),$((fy + gy + 55))" # by the found-moves list, which lies where the log is
[ "$X,$Y" = "$attendue" ] || echouer "la fenêtre du coup saisi s'ouvre en $X,$Y, pas en $attendue"
fermer_boite Escape
aucun_message

# The quit button at its new place asks whether to end the game.
read -r bx by bl bh < <(outils rectangle "$peau" "Bouton Quitter" coord)
pointer_fenetre $((bx + bl / 2)) $((by + bh / 2))
xdotool click 1
interrompre_partie
journal "réussi en $SECONDS s"
