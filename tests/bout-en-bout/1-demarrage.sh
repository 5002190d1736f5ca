#!/usr/bin/env bash
# First start with no settings: the shaped window, Ctrl+Q ends with status 0 and writes no
# settings. A start whose settings name a skin that is gone: the default skin, with its message.
source "$(dirname "$0")/commun.sh"

read -r _ haut_grille _ < <(outils rectangle "$donnees/mozalik640_480.peau" General Grille)
au_dessus_du_journal="0 0 640 $((haut_grille - 4))"

demarrer_x
lancer
aucun_message

# What the default skin shows above its move log (whose headings Qt may draw a little apart),
# once drawn.
vue_defaut=$(zone_stable $au_dessus_du_journal)

# The skin's outline shapes the window: its rounded corner shows what lies under the window.
ecran=$(capturer premier-demarrage)
dehors=$(outils pixel "$ecran" $((fx - 2)) $((fy - 2)))
[ "$(outils pixel "$ecran" $((fx + 1)) $((fy + 1)))" = "$dehors" ] ||
    echouer "le coin de la fenêtre est dessiné : la fenêtre n'a pas la forme de sa peau"
[ "$(outils pixel "$ecran" $((fx + 320)) $((fy + 240)))" != "$dehors" ] ||
    echouer "le milieu de la fenêtre n'est pas dessiné"

quitter
[ ! -e "$reglages" ] || echouer "le premier démarrage a écrit les réglages $reglages"

# The settings name a skin that was deleted: the default one is used, after its message.
mkdir -p "$(dirname "$reglages")"
printf '[PeauSC]\r\nDerniere=%s\r\n' "$travail/supprimee.peau" >"$reglages"
lancer_sans_attendre
repondre_message "supprimee.peau" # the message names the missing skin
attendre_fenetre
attendre 5 "la fenêtre montre la peau par défaut" zone_est "$vue_defaut" $au_dessus_du_journal
quitter
journal "réussi en $SECONDS s"
