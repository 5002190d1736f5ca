#!/usr/bin/env bash
# A person against the computer, who starts: the players chosen by keys; the person passes,
# lays a word that runs off the board (refused, the letters back), confirms a word that is not
# in the list (the turn lost), plays the best word from a square clicked, exchanges letters and
# takes the exchange back. The game record saved holds exactly those turns with their points.
# The words and squares come from the search tool on the racks that the seed deals.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
graine=4
demarrer_x
lancer

# What the person holds and the board, from a record saved now: the variables rack and
# position (a file for the search tool).
lire_jeu() {
    sauver_recap "$fichiers/$1.mz2"
    rack=$(outils reglette "$fichiers/$1.mz2" 1)
    outils position "$fichiers/$1.mz2" 1 >"$fichiers/$1.pos"
    journal "lettres d'Alice : $rack"
}

# The word typed at the square clicked, in the direction H or V; the typed-move window
# closes on Return.
taper_coup() {
    cliquer_case "$1" "$2"
    attendre_boite "la fenêtre du coup saisi s'ouvre après le clic en ($1, $2)"
    saisir "$3"
    if [ "$4" = V ]; then touches alt+v space; else touches alt+h space; fi
    fermer_boite Return
}

# Turn 1: the person passes.
deux_premiers_tours

# Turn 2: a word running off the board is refused and gives the letters back; a word that is
# not in the list (the best word's new letters in another order), confirmed, costs the turn.
lire_jeu tour2
bord=$(outils ligne_libre_au_bord "$fichiers/tour2.mz2")
taper_coup "$bord" 14 "${rack:0:3}" H
repondre_message "Vous dépassez du plateau de jeu"
read -r _ place mot _ < <("$meilleurcoup" "$peau" "$donnees/mozalikf.dat" "$fichiers/tour2.pos")
faux=$(outils mot_faux "$fichiers/tour2.mz2" "$place" "$mot") ||
    echouer "le meilleur coup $mot ne pose qu'une lettre : choisir une autre graine"
read -r ligne colonne sens < <(outils case "$place")
journal "mot faux : $faux en $place"
taper_coup "$ligne" "$colonne" "$faux" "$sens"
repondre_message "Ce coup rapporte"
repondre_message "est inexistant"
reponse_ordi

# Turn 3: the best word, on the board that the computer's answer left (the person holds the
# same letters: none was laid).
read -r mot_ordi place_ordi < <(sed -n "${lignes_lues}p" "$journal_boites" |
    sed -E "s/.*avec '([^']*)' en \(([^)]*)\).*/\1 \2/")
outils poser "$fichiers/tour2.pos" "$place_ordi" "$mot_ordi"
read -r score_attendu place mot _ < <("$meilleurcoup" "$peau" "$donnees/mozalikf.dat" "$fichiers/tour2.pos")
read -r ligne colonne sens < <(outils case "$place")
restantes=$(outils restantes "$fichiers/tour2.pos" "$place" "$mot")
journal "meilleur coup : $mot en $place ($score_attendu)"
taper_coup "$ligne" "$colonne" "$mot" "$sens"
repondre_message "Ce coup rapporte $score_attendu points"
reponse_ordi

# Turn 4: an exchange of two of the letters the word left, then taken back with the
# computer's answer.
commande alt+e "Alt+E ouvre l'échange"
attendre_message "Lettres à rejeter"
saisir "${restantes:0:2}"
fermer_boite Return
reponse_ordi
unset 'points_ordi[-1]'
au_clavier
touches alt+a

# The record: the computer's four moves, the pass, the lost turn, the word; the person holds
# again the rack that the word left.
sauver_recap "$fichiers/partie.mz2"
attendu="2 0 ${points_ordi[0]}
1 1 0
2 0 ${points_ordi[1]}
1 3 0
2 0 ${points_ordi[2]}
1 0 $score_attendu
2 0 ${points_ordi[3]}"
obtenu=$(outils historique "$fichiers/partie.mz2" | cut -d' ' -f1-3)
[ "$obtenu" = "$attendu" ] || echouer "historique du récapitulatif (joueur, type, points) :
$obtenu
attendu :
$attendu"
apres_mot=$(outils nouvelle_reglette "$fichiers/partie.mz2" 6)
[ -n "$apres_mot" ] || echouer "le récapitulatif ne dit pas ce que le mot a laissé à Alice"
[ "$(outils reglette "$fichiers/partie.mz2" 1)" = "$apres_mot" ] ||
    echouer "après le retour arrière, Alice n'a pas les lettres que son mot lui a laissées ($apres_mot)"
aucun_message
journal "réussi en $SECONDS s"
