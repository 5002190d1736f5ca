#!/usr/bin/env bash
# Another shipped skin through Ctrl+C, the joker variant: a new game whose racks each hold a
# blank, and no way to take a move back (neither Alt+A nor the skin's button).
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480_joker.peau
graine=4
demarrer_x
lancer
# Typed from a folder where no other skin's name begins the same: the dialog's completion has
# nothing else to offer.
ln -s "$peau" "$fichiers/joker.peau"
ouvrir_fichier ctrl+c "$fichiers/joker.peau" QFileDialog
attendre 10 "les réglages retiennent la peau chargée" \
    test "$(outils valeur "$reglages" PeauSC Derniere 2>/dev/null)" = "$fichiers/joker.peau"

deux_premiers_tours
sauver_recap "$fichiers/partie.mz2"
outils historique "$fichiers/partie.mz2" >"$travail/historique.txt"
while read -r joueur _ _ _ lettres _; do
    case $lettres in
        *"?"*) ;;
        *) echouer "les lettres du joueur $joueur au début de son tour n'ont pas de joker : $lettres" ;;
    esac
done < <(head -2 "$travail/historique.txt")

# Taking back: Alt+A and a click on the skin's button leave the game as it is.
au_clavier
touches alt+a
read -r bx by _ < <(outils rectangle "$peau" "Bouton Annuler" coord | tr ' ' '\n' | paste -sd' ')
xdotool mousemove --sync $((fx + bx + 10)) $((fy + by + 10)) click 1
sauver_recap "$fichiers/apres.mz2"
cmp -s "$fichiers/partie.mz2" "$fichiers/apres.mz2" ||
    echouer "un retour arrière a changé la partie à joker :
$(diff "$fichiers/partie.mz2" "$fichiers/apres.mz2")"
aucun_message
journal "réussi en $SECONDS s"
