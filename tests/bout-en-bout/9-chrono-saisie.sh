#!/usr/bin/env bash
# The person's clock runs out while the typed-move window is open: the window closes, the turn
# is passed (a pass in the game record, after the whole clock) and the computer plays on.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480.peau
lire_plateau "$peau"
joueur_en_cours=$(outils rectangle "$peau" "Joueur En Cours" rect)
graine=4
secondes=8
# The players window shows the clock of the settings: seat 1 gets a short one.
mkdir -p "$(dirname "$reglages")"
printf '[Chrono]\r\nC1=%s\r\n' "$secondes" >"$reglages"
demarrer_x
lancer
nouvelle_partie Alice
repondre_message "Le deuxième joueur commence"
reponse_ordi

# A square in a corner, which the computer's first word cannot reach.
cliquer_case 1 1
attendre_boite "la fenêtre du coup saisi s'ouvre"
saisie=$(boite)
debut=$SECONDS
attendre $((secondes + 5)) "la fenêtre du coup saisi se ferme quand le temps est écoulé" partie "$saisie"
journal "fenêtre fermée au bout de $((SECONDS - debut)) s"
# The record is saved at once, well within the person's next clock.
attendre_message "Ordi1 fait"
fermer_boite Return
sauver_recap "$fichiers/partie.mz2"
attendu="2 0
1 1
2 0"
obtenu=$(outils historique "$fichiers/partie.mz2" | cut -d' ' -f1-2)
[ "$obtenu" = "$attendu" ] || echouer "historique du récapitulatif (joueur, type) :
$obtenu
attendu :
$attendu"
grep -q "^2=1|0|0|.*|00:00:0$((secondes + 1))|passe|" "$fichiers/partie.mz2" ||
    echouer "le récapitulatif ne dit pas le tour passé au bout de $((secondes + 1)) s :
$(grep '^2=' "$fichiers/partie.mz2")"
aucun_message
journal "réussi en $SECONDS s"
