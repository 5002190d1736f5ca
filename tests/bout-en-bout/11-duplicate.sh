#!/usr/bin/env bash
# A duplicate game with the shipped duplicate skin, a person against the computer, a clock of
# 4 s a turn. Turn 0 runs out while the entry window, opened by skin button 0, is open: the
# window closes by itself. The recap, opened by Alt+V between turns, gives turn 0's draw and top;
# the entry of turn 1, typed through Alt+J, is the best word of the letters that top left, on the
# board it made. The recap from skin button 2 shows turn 0 "Temps écoulé" beside its top and the
# entry judged correct, with its share of the turn's kept move; turn 2 runs out while that recap
# is open, which stays. Every other turn is closed at once by an empty entry ("Position erronée")
# up to the end of the game: then no entry opens, the message area no longer tells whose turn it
# is, the recap still opens from button 2 with every turn's verdict and the last turn without a
# top, and Ctrl+Q ends the program without a question.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480_duplicate.peau
graine=1
secondes=4
mkdir -p "$(dirname "$reglages")"
printf '[PeauSC]\r\nDerniere=%s\r\n[Chrono]\r\nC1=%s\r\n' "$peau" "$secondes" >"$reglages"

# The program's visible dialog with this title: SaisieDuplicate (the entry), RecapDuplicate.
dialogue() {
    local w
    for w in $(fenetres_dialogue); do
        [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "$1" ] && echo "$w" && return 0
    done
    return 1
}

# Repeats the command every 0.3 s until the dialog $1 shows, for at most $2 seconds (a turn
# starts at the next tick of the turn driver); status 1 when it does not.
ouvrir() {
    local nom=$1 fin=$(($(date +%s%N) + $2 * 1000000000))
    shift 2
    while [ "$(date +%s%N)" -lt "$fin" ]; do
        "$@"
        local essai=$(($(date +%s%N) + 300000000))
        while [ "$(date +%s%N)" -lt "$essai" ]; do
            dialogue "$nom" >/dev/null && return 0
            sleep 0.03
        done
    done
    return 1
}
touche() {
    au_clavier
    xdotool key "$1"
}
# A click in the middle of skin button $1 (0 the entry, 2 the recap), hovered first: the skin
# takes a click for the button under the pointer.
sections_boutons=("Bouton Passer" "Bouton Echanger" "Bouton Annuler")
bouton() {
    local bx by bl bh
    read -r bx by bl bh < <(outils rectangle "$peau" "${sections_boutons[$1]}" coord)
    local x=$((fx + bx + bl / 2)) y=$((fy + by + bh / 2))
    xdotool mousemove --sync "$x" "$y" mousemove --sync "$((x + 1))" "$y" click 1
}

# The recap's current cell, copied by Ctrl+C.
cellule() { copier ctrl+c; }
# Cells $2 to $3 (from 0) of the recap's row $1 (row 0 the headings, row n+1 turn n), one line
# each.
cases_recap() {
    local k
    xdotool key ctrl+Home
    for ((k = 0; k < $1; k++)); do xdotool key Down; done
    for ((k = 0; k < $2; k++)); do xdotool key Right; done
    for ((k = $2; k <= $3; k++)); do
        cellule
        xdotool key Right
    done
}
# Fails unless cell $2 of the row read into the array $1 is $3.
verifier_case() {
    local -n l=$1
    [ "${l[$2]:-}" = "$3" ] || echouer "$4 : « ${l[$2]:-} » au lieu de « $3 »"
}
fermer() {
    local w
    w=$(dialogue "$1") || echouer "la fenêtre $1 n'est pas ouverte"
    insister "la fenêtre $1 se ferme ($2)" partie "$w" -- "$2"
}

demarrer_x
lancer
nouvelle_partie Alice

# Turn 0: the clock runs out while the entry window is open.
ouvrir SaisieDuplicate 5 bouton 0 || echouer "le bouton 0 de la peau n'ouvre pas la saisie"
saisie=$(dialogue SaisieDuplicate)
attendre $((secondes + 3)) "la saisie se ferme quand le temps est écoulé" partie "$saisie"
journal "temps écoulé au tour 0"

# The recap, between turns: the draw and the top of turn 0, the board's first word. Turn 1 has
# started or will at the next tick, and its clock counts: what it needs is read first.
ouvrir RecapDuplicate 3 touche alt+v || echouer "Alt+V n'ouvre pas le récapitulatif"
{ read -r tirage && read -r place_top && read -r mot_top; } < <(cases_recap 1 1 3)
fermer RecapDuplicate Return

# Turn 1: the best word of what the top left, on the board it made.
position=$fichiers/tour1.pos
{
    echo board
    for ((k = 0; k < 15; k++)); do echo ...............; done
    echo "rack $tirage"
} >"$position"
restantes=$(outils restantes "$position" "$place_top" "$mot_top")
outils poser "$position" "$place_top" "$mot_top"
sed -i "s/^rack .*/rack $restantes/" "$position"
read -r valeur place mot _ < <("$meilleurcoup" "$peau" "$donnees/mozalikf.dat" "$position")
case $mot in
    *[!A-Z]*)
        echouer "le coup « $mot » des lettres restantes $restantes n'est pas fait de lettres :" \
            "choisir une autre graine"
        ;;
esac
journal "tirage $tirage, top $mot_top en $place_top ; reste $restantes : $mot en $place, $valeur"
ouvrir SaisieDuplicate 5 touche alt+j || echouer "Alt+J n'ouvre pas la saisie"
saisir "$mot"
xdotool key Tab
saisir "$place"
xdotool key Tab
saisir "$valeur"
fermer SaisieDuplicate Return
saisie_donnee=$(date +%s%N)
journal "saisie du tour 1 donnée"

# The recap from skin button 2: the entry is correct, its share is of the turn's kept move; the
# clock of turn 2 runs out while the recap is open, which stays.
ouvrir RecapDuplicate 3 bouton 2 || echouer "le bouton 2 de la peau n'ouvre pas le récapitulatif"
mapfile -t tour0 < <(cases_recap 1 0 7)
mapfile -t tour1 < <(cases_recap 2 0 7)
journal "tour 0 : ${tour0[*]}"
journal "tour 1 : ${tour1[*]}"
verifier_case tour0 0 0 "numéro du tour 0"
verifier_case tour0 1 "$tirage" "tirage du tour 0"
verifier_case tour0 4 "${tour0[4]%% *} (100 %)" "top du tour 0, le coup retenu"
verifier_case tour0 5 "||0" "saisie du tour 0"
verifier_case tour0 6 "Temps écoulé" "verdict du tour 0"
verifier_case tour0 7 "0 (0 %)" "valeur saisie au tour 0"
verifier_case tour1 5 "$place" "position saisie au tour 1"
verifier_case tour1 6 "$mot" "mot saisi au tour 1 (le verdict)"
top1=${tour1[4]%% *}
retenu=$((top1 > valeur ? top1 : valeur))
verifier_case tour1 7 "$valeur ($((valeur * 100 / retenu)) %)" "valeur saisie au tour 1"
verifier_case tour1 4 "$top1 ($((top1 * 100 / retenu)) %)" "top du tour 1"
# Turn 2 starts at most a tick after the entry and runs out secondes + 1 ticks later: the recap
# stays open a second and a half beyond.
reste=$(((saisie_donnee - $(date +%s%N)) / 1000000 + (secondes + 3) * 1000 + 500))
[ "$reste" -le 0 ] || sleep "$(printf '%d.%03d' $((reste / 1000)) $((reste % 1000)))"
dialogue RecapDuplicate >/dev/null || echouer "le temps écoulé a fermé le récapitulatif"
fermer RecapDuplicate Escape

# The message area during a turn, the pointer away from the window (over a button or a square it
# would show their hints).
xdotool mousemove --sync 5 5
read -r tx ty tl th < <(outils rectangle "$peau" General Texte1)
pendant_tour=$(zone_stable "$tx" "$ty" "$tl" "$th")

# Every other turn closed by an empty entry, until none opens: the game is over.
tours=3
while ouvrir SaisieDuplicate 3 touche alt+j; do
    fermer SaisieDuplicate Return
    tours=$((tours + 1))
    [ "$tours" -le 60 ] || echouer "la partie ne finit pas"
done
journal "fin de la partie après $tours tours ($SECONDS s)"
[ "$(zone_stable "$tx" "$ty" "$tl" "$th")" != "$pendant_tour" ] ||
    echouer "après la partie, le message dit encore à qui de jouer"

# After the game: the recap still opens from skin button 2, with every turn.
ouvrir RecapDuplicate 3 bouton 2 ||
    echouer "après la partie, le bouton 2 n'ouvre pas le récapitulatif"
verdicts=$(
    xdotool key ctrl+Home Right Right Right Right Right Right
    for ((k = 1; k <= tours; k++)); do
        xdotool key Down
        cellule
    done
)
attendu=$(
    echo "Temps écoulé"
    echo "$mot"
    echo "Temps écoulé"
    for ((k = 3; k < tours; k++)); do echo "Position erronée"; done
)
[ "$verdicts" = "$attendu" ] || echouer "verdicts du récapitulatif :
$verdicts
attendus :
$attendu"
mapfile -t dernier < <(cases_recap "$tours" 0 7)
journal "dernier tour : ${dernier[*]}"
verifier_case dernier 0 $((tours - 1)) "numéro du dernier tour"
verifier_case dernier 3 "" "top du dernier tour"
verifier_case dernier 4 "0 (—)" "valeur du top du dernier tour"
[ -z "$(cases_recap $((tours + 1)) 0 0)" ] ||
    echouer "le récapitulatif ne finit pas par une ligne vide"
fermer RecapDuplicate Return
aucun_message
quitter
journal "réussi en $SECONDS s"
