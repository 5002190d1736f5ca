#!/usr/bin/env bash
# Seven turns fill the move log until both its scroll bars show. With the pass button hovered
# last, a click on the square between the log's scroll bars passes nothing. Quitting during the
# game asks its question in French: the Yes button answers to Alt+O ("&Oui").
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
graine=4
demarrer_x
lancer
deux_premiers_tours
for tour in 1 2; do
    commande alt+p "Alt+P passe le tour"
    reponse_ordi
done

# The pass button lights up under the pointer; the pointer then moves into the log's corner.
read -r bx by bl bh < <(outils rectangle "$peau" "Bouton Passer" coord)
read -r gx gy gl gh < <(outils rectangle "$peau" General Grille)
eteint=$(zone_stable $bx $by $bl $bh)
xdotool mousemove --sync $((fx + bx + bl / 2)) $((fy + by + bh / 2))
xdotool mousemove --sync $((fx + bx + bl / 2 + 1)) $((fy + by + bh / 2))
attendre 5 "le bouton Passer s'allume sous le pointeur" zone_n_est_pas "$eteint" $bx $by $bl $bh
xdotool mousemove --sync $((fx + gx + gl - 4)) $((fy + gy + gh - 4))
capturer coin >/dev/null # kept if the scenario fails
xdotool click 1
sleep 1 # a pass would be logged at once, and the computer would answer at the next tick
aucun_message
sauver_recap "$fichiers/partie.mz2"
[ "$(outils historique "$fichiers/partie.mz2" | wc -l)" = 7 ] ||
    echouer "le clic dans le coin du journal joue un tour :
$(outils historique "$fichiers/partie.mz2")"

commande ctrl+q "Ctrl+Q demande s'il faut arrêter la partie"
interrompre_partie
journal "réussi en $SECONDS s"
