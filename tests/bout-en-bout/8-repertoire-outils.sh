#!/usr/bin/env bash
# The save folder typed in its window (Ctrl+F7) without its final "/", with the option to use
# it always: the settings keep it as typed, and the best-score file of a test-mode game
# (Ctrl+F10) is written inside it, nowhere else. The word-list compiler (F3) on a small list of
# the current folder writes "fic_compress.dat" there.
source "$(dirname "$0")/commun.sh"

sauvegarde=$fichiers/sauvegarde
mkdir "$sauvegarde"
nom_records=$(basename "$records")
demarrer_x
lancer

ouvrir_boite ctrl+F7 "Ctrl+F7 ouvre la fenêtre du répertoire de sauvegarde"
attendre_message "Répertoire de sauvegarde"
saisir "$sauvegarde"
# The options' group, in the window's own coordinates: Alt+T is sent until it shows the choice.
options() { xwd -id "$1" -silent >"$travail/boite.xwd" && outils zone "$travail/boite.xwd" 16 48 403 65; }
options_changees() { [ "$(options "$1")" != "$2" ]; }
choix=$(boite)
insister "Alt+T choisit « toujours utiliser le répertoire saisi »" \
    options_changees "$choix" "$(options "$choix")" -- alt+t
fermer_boite Return
attendre 5 "les réglages gardent le répertoire saisi" \
    test "$(outils valeur "$reglages" Chemin Rep)" = "$sauvegarde"
[ "$(outils valeur "$reglages" RepCourant Courant)" = non ] ||
    echouer "les réglages ne disent pas « toujours utiliser le répertoire saisi »"

au_clavier
touches ctrl+F10
attendre 20 "le fichier des records s'écrit dans $sauvegarde" test -s "$sauvegarde/$nom_records"
[ ! -e "$records" ] || echouer "le fichier des records s'écrit aussi dans le dossier des données"
[ ! -e "$sauvegarde$nom_records" ] || echouer "le fichier des records s'écrit à côté du répertoire"

# The compiler asks for a file of the current folder (the data folder here).
printf 'abc\nabd\nbbc\n' >"$donnees/petit.txt"
ouvrir_boite F3 "F3 demande le fichier à coder"
attendre_message "Nom du fichier à coder"
saisir petit.txt
fermer_boite Return
repondre_message "Le fichier 'fic_compress.dat' a été créé"
[ -s "$donnees/fic_compress.dat" ] || echouer "F3 n'écrit pas fic_compress.dat"
aucun_message
quitter
journal "réussi en $SECONDS s"
