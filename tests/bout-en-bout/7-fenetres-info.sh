#!/usr/bin/env bash
# The information windows, each opened by its shortcut and closed by Return or Escape: the
# distribution, the statistics, the word check, the best scores, the About window and the game
# record's view. The window takes the next shortcut after each, shows again as it was, and
# Ctrl+Q still ends the program with status 0.
source "$(dirname "$0")/commun.sh"

read -r _ haut_grille _ < <(outils rectangle "$donnees/mozalik640_480.peau" General Grille)
au_dessus_du_journal="0 0 640 $((haut_grille - 4))"

demarrer_x
lancer
vue=$(zone_stable $au_dessus_du_journal)

# Shortcut, the class of the window it opens (as the box journal tells it), the closing key.
while read -r raccourci classe touche; do
    ouvrir_boite "$raccourci" "$raccourci ouvre sa fenêtre"
    if [ "$classe" = - ]; then
        aucun_message # the word check is not a box: it stays open beside the window
    else
        attendre_message "$classe"
    fi
    fermer_boite "$touche"
    attendre 5 "la fenêtre se montre comme avant $raccourci" zone_est "$vue" $au_dessus_du_journal
done <<'FENETRES'
ctrl+b TFAffDistrib Return
ctrl+t TFStat Escape
ctrl+d - Escape
ctrl+v TFVRTesselot Return
F1 TFAPropos Escape
ctrl+Delete TRecapitulatif Escape
FENETRES
aucun_message
quitter
journal "réussi en $SECONDS s"
