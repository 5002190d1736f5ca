#!/usr/bin/env bash
# Bad files chosen in the real dialogs: a game record cut in its board (Ctrl+O) and a skin whose
# background is missing (Ctrl+C). Each gives its message; the program stays up, shows what it
# showed, and no file changes.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
plateau="$x0 $y0 $((15 * (largeur_case + ecart_x) + 1)) $((15 * (hauteur_case + ecart_y) + 1))"
printf '[General]\r\nVersion=27\r\n[Plateau]\r\n1=ABC\r\n' >"$fichiers/coupe.mz2"
sed 's/^FondsBmp=.*/FondsBmp=absent\\fond.bmp/' "$peau" >"$fichiers/sansfond.peau"
mkdir -p "$(dirname "$reglages")"
# The settings name the default skin as the last one: a skin that fails gives way to it.
printf '[PeauSC]\r\nDerniere=%s\r\n' "$peau" >"$reglages"
(cd "$fichiers" && sha1sum coupe.mz2 sansfond.peau "$reglages") >"$travail/empreintes.txt"

demarrer_x
lancer
depart=$(zone_stable $plateau)

# Opening a record clears the board first: the board to keep is the one a cancelled opening
# leaves.
ouvrir_boite ctrl+o "Ctrl+O ouvre la boîte d'ouverture"
attendre_message QFileDialog
fermer_boite Escape
vue=$(zone_stable $plateau)
ouvrir_fichier ctrl+o "$fichiers/coupe.mz2" QFileDialog
repondre_message "Récapitulatif invalide"
attendre 5 "le plateau reste le même après le récapitulatif refusé" zone_est "$vue" $plateau

ouvrir_fichier ctrl+c "$fichiers/sansfond.peau" QFileDialog
repondre_message 'absent\fond.bmp'
repondre_message "on charge la peau par défaut"
attendre 5 "la peau par défaut montre son plateau d'accueil après la peau refusée" \
    zone_est "$depart" $plateau

# The program is still up and takes commands; no file changed, none was written beside them.
ouvrir_boite ctrl+o "Ctrl+O ouvre encore la boîte d'ouverture"
attendre_message QFileDialog
fermer_boite Escape
aucun_message
(cd "$fichiers" && sha1sum -c --quiet "$travail/empreintes.txt") ||
    echouer "un fichier a changé"
[ "$(ls "$fichiers")" = "$(printf 'coupe.mz2\nsansfond.peau')" ] || echouer "fichiers écrits : $(ls "$fichiers")"
[ ! -e "$records" ] || echouer "le fichier des records a été écrit"
quitter
journal "réussi en $SECONDS s"
