#!/usr/bin/env bash
# First start with no settings: the shaped window, Ctrl+Q ends with status 0 and writes no
# settings. A start whose settings name a skin that is gone: the default skin, with its message.
source "$(dirname "$0")/commun.sh"

demarrer_x
lancer
aucun_message

# The skin's outline shapes the window: its rounded corner shows what lies under the window.
ecran=$(capturer premier-demarrage)
dehors=$(outils pixel "$ecran" $((fx - 2)) $((fy - 2)))
[ "$(outils pixel "$ecran" $((fx + 1)) $((fy + 1)))" = "$dehors" ] ||
    echouer "le coin de la fenêtre est dessiné : la fenêtre n'a pas la forme de sa peau"
[ "$(outils pixel "$ecran" $((fx + 320)) $((fy + 240)))" != "$dehors" ] ||
    echouer "le milieu de la fenêtre n'est pas dessiné"
# What the default skin shows above its move log (whose headings Qt may draw a little apart).
vue_defaut=$(zone 0 0 640 376)

quitter
[ ! -e "$reglages" ] || echouer "le premier démarrage a écrit les réglages $reglages"

# The settings name a skin that was deleted: the default one is used, after its message.
mkdir -p "$(dirname "$reglages")"
printf '[PeauSC]\r\nDerniere=%s\r\n' "$travail/supprimee.peau" >"$reglages"
lancer_sans_attendre
repondre_message "cette peau n'est peut-être pas pour"
repondre_message "on charge la peau par défaut"
attendre_fenetre
attendre 5 "la fenêtre montre la peau par défaut" zone_est "$vue_defaut" 0 0 640 376
quitter
journal "réussi en $SECONDS s"
