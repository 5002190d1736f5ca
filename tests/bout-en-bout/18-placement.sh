#!/usr/bin/env bash
# The main window moved low on the screen: a click on a square of the board's bottom row opens
# the typed-move window at its left by the move log, raised so that all of it, its buttons
# included, lies on the screen. Moved back up, the window opens at its own place again.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
n=$(outils valeur "$peau" dimension valeur)
read -r _ gy _ _ < <(outils rectangle "$peau" General Grille)
graine=4
demarrer_x
lancer
read -r largeur_ecran hauteur_ecran < <(xdotool getdisplaygeometry)

# A person's turn, after the computer's first move.
joueur_en_cours=$(outils rectangle "$peau" "Joueur En Cours" rect)
nouvelle_partie Alice
repondre_message "Le deuxième joueur commence"
reponse_ordi

# Moves the main window to ($1, $2), as the X server places it.
deplacer() {
    xdotool windowmove --sync "$fenetre" "$1" "$2"
    attendre 5 "la fenêtre va en $1,$2" place_fenetre "$1,$2"
}
place_fenetre() {
    lire_geometrie_fenetre
    [ "$fx,$fy" = "$1" ]
}

# Opens the typed-move window by a click on the bottom row's middle square; reads its frame
# into qx qy ql qh (no window manager frames it here: the frame is the window).
ouvrir_coup_saisi() {
    cliquer_case "$n" $(((n + 1) / 2))
    attendre_boite "la fenêtre du coup saisi s'ouvre après le clic sur la dernière rangée"
    local infos
    infos=$(xwininfo -id "$(boite)")
    qx=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$infos")
    qy=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$infos")
    ql=$(sed -n 's/.*Width: *//p' <<<"$infos")
    qh=$(sed -n 's/.*Height: *//p' <<<"$infos")
    journal "fenêtre du coup saisi en $qx,$qy, $ql×$qh"
}

# Low enough that the window's own place (150 to the right, 55 below the log's top) would put
# its bottom, OK and Annuler under the screen's edge; the bottom row still on the screen.
read -r _ bas_rangee _ hauteur_rangee < <(rectangle_case "$n" 1)
y_bas=$((hauteur_ecran - bas_rangee - hauteur_rangee - 10))
deplacer 100 "$y_bas"
ouvrir_coup_saisi
[ $((fy + gy + 55 + qh)) -gt "$hauteur_ecran" ] ||
    echouer "la fenêtre principale en $fx,$fy ne met pas la place de la fenêtre hors de l'écran"
[ "$qx" = $((fx + 150)) ] || echouer "la fenêtre du coup saisi s'ouvre en x = $qx, pas en $((fx + 150))"
[ "$qy" -ge 0 ] && [ $((qx + ql)) -le "$largeur_ecran" ] &&
    [ $((qy + qh)) -le "$hauteur_ecran" ] ||
    echouer "la fenêtre du coup saisi ($qx,$qy, $ql×$qh) dépasse de l'écran ${largeur_ecran}×$hauteur_ecran"
[ $((qy + qh)) = "$hauteur_ecran" ] ||
    echouer "la fenêtre du coup saisi remonte plus que nécessaire : son bas en $((qy + qh))"
fermer_boite Escape
aucun_message

# Back up: the window opens at its own place.
deplacer 100 50
ouvrir_coup_saisi
[ "$qx,$qy" = "$((fx + 150)),$((fy + gy + 55))" ] ||
    echouer "la fenêtre du coup saisi s'ouvre en $qx,$qy, pas en $((fx + 150)),$((fy + gy + 55))"
fermer_boite Escape
aucun_message

commande ctrl+q "Ctrl+Q demande s'il faut arrêter la partie"
interrompre_partie
journal "réussi en $SECONDS s"
