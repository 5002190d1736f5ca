# What every end-to-end scenario shares; sourced by each scenario script.
#
# A scenario runs the built program from its data folder on a private X server (Xvfb) with a
# private home, drives it with real X input (xdotool) and checks what it writes and shows.
# Usage: SCENARIO.sh [BUILD_FOLDER]  (default: the repository's build/)
# MOZALIK_ECRAN=:0 runs it on that display instead of Xvfb; MOZALIK_PAUSE=0.5 waits that many
# seconds after each action, to watch it.
set -euo pipefail

racine_tests=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
construction=$(cd "${1:-$racine_tests/../../build}" && pwd)
scenario=$(basename "$0" .sh)
programme=$construction/mozalik
meilleurcoup=$construction/bench/meilleurcoup
travail=$construction/bout-en-bout/$scenario
outils() { python3 "$racine_tests/outils.py" "$@"; }

rm -rf "$travail"
# The program runs in a folder of links to the data folder's files: what it writes beside them
# (the best-score file) stays the scenario's, and no shipped file can change.
mkdir -p "$travail/data"
ln -s "$construction/data/"* "$travail/data/"
donnees=$travail/data
records=$donnees/$(outils valeur "$donnees/mozalik640_480.peau" "Fichier des Records" fic)
rm -f "$records" # the best scores of a game played there, if any
mkdir -p "$travail/home/.config" "$travail/home/.local/share" "$travail/runtime" "$travail/fichiers"
chmod 700 "$travail/runtime"
export HOME=$travail/home XDG_CONFIG_HOME=$travail/home/.config
export XDG_DATA_HOME=$travail/home/.local/share XDG_RUNTIME_DIR=$travail/runtime
reglages=$XDG_CONFIG_HOME/mozalik/mozalik.ini
# The files the scenario saves and opens lie in its folder; a short link to it keeps the paths
# typed into the file dialogs short.
fichiers=$(mktemp -u /tmp/mzXXXXXX)
ln -s "$travail/fichiers" "$fichiers"
pid_x=
pid_programme=
statut_programme=

journal() { echo "[$scenario $(date +%T.%N | cut -c1-12)] $*"; }

terminer() {
    local statut=$?
    set +e
    if [ -n "$pid_programme" ] && kill "$pid_programme" 2>/dev/null; then
        # A signal ends the program within moments, whatever box is open: 5 s, then no choice.
        local fin=$((SECONDS + 5))
        while kill -0 "$pid_programme" 2>/dev/null && [ "$SECONDS" -lt "$fin" ]; do sleep 0.05; done
        kill -KILL "$pid_programme" 2>/dev/null
        wait "$pid_programme" 2>/dev/null
    fi
    [ -n "$pid_x" ] && kill "$pid_x" 2>/dev/null
    rm -f "$fichiers"
    if [ "$statut" -eq 0 ]; then
        rm -rf "$travail"
    else
        echo "Artefacts (captures d'écran, sortie du programme) : $travail" >&2
    fi
    exit "$statut"
}
trap terminer EXIT
trap 'exit 143' TERM INT # through terminer: the X server and the program do not outlive it

# Fails the scenario with the message, after a screenshot of the screen.
echouer() {
    echo "ÉCHEC [$scenario] : $*" >&2
    capturer echec >/dev/null 2>&1 || true
    exit 1
}

# Waits until the command succeeds, for at most $1 seconds; fails with $2 otherwise.
attendre() {
    local limite=$1 quoi=$2
    shift 2
    local fin=$((SECONDS + limite))
    until "$@" >/dev/null 2>&1; do
        [ "$SECONDS" -ge "$fin" ] && echouer "au bout de ${limite} s : $quoi"
        sleep 0.05
    done
}

pause() { [ -z "${MOZALIK_PAUSE:-}" ] || sleep "$MOZALIK_PAUSE"; }

# A private X server on a free display: one that no lock or socket names (other servers may
# have left theirs), answering before the program starts.
demarrer_x() {
    if [ -n "${MOZALIK_ECRAN:-}" ]; then
        export DISPLAY=$MOZALIK_ECRAN
        return
    fi
    local essai n fin
    for essai in 1 2 3 4 5; do
        n=$((200 + RANDOM % 800))
        [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] && continue
        # -noreset: the server would refuse connections a moment after its last client left,
        # while it resets, and a scenario starts the program again.
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset >>"$travail/xvfb.txt" 2>&1 &
        pid_x=$!
        export DISPLAY=:$n
        fin=$((SECONDS + 10))
        while kill -0 "$pid_x" 2>/dev/null && [ "$SECONDS" -lt "$fin" ]; do
            xprop -root >/dev/null 2>&1 && return 0
            sleep 0.05
        done
        kill "$pid_x" 2>/dev/null
        pid_x=
    done
    echouer "aucun serveur X ne démarre (voir xvfb.txt)"
}

# Starts the program in its data folder with the scenario's seed (variable graine); waits for
# its window.
lancer() {
    lancer_sans_attendre
    attendre_fenetre
}

# Waits for the main window to show (a box may come first when the start goes wrong).
attendre_fenetre() {
    attendre 15 "la fenêtre du programme s'affiche" fenetre_principale
    fenetre=$(fenetre_principale)
    lire_geometrie_fenetre
    journal "fenêtre $fenetre à $fx,$fy"
}

# Starts the program without waiting for its window.
lancer_sans_attendre() {
    (cd "$donnees" && exec env MOZALIK_GRAINE="${graine:-1}" MOZALIK_JOURNAL="$journal_boites" \
        "$programme") \
        >>"$travail/sortie.txt" 2>&1 &
    pid_programme=$!
    statut_programme=
}

# The program's visible windows; Qt marks every box as a dialog, the main window not.
fenetres() { xdotool search --onlyvisible --pid "$pid_programme" 2>/dev/null; }
fenetres_dialogue() {
    local w
    for w in $(fenetres); do
        xprop -id "$w" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG &&
            echo "$w"
    done
    return 0
}
fenetre_principale() { fenetres | grep -vxF -f <(fenetres_dialogue; echo x) | head -1 | grep .; }

lire_geometrie_fenetre() {
    eval "$(xdotool getwindowgeometry --shell "$fenetre")"
    fx=$X fy=$Y
}

# The box or dialog shown over the main window.
boite() { fenetres_dialogue | head -1 | grep .; }
attendre_boite() { attendre 10 "${1:-une boîte apparaît}" boite; }

# Qt takes a window's keyboard focus a moment after the X server gives it: a key that must
# reach a box is sent again until what it does is seen (every 2 s, at most 10 s).
# Usage: insister QUOI CONDITION... -- KEYS...
insister() {
    local quoi=$1
    shift
    local condition=()
    while [ "$1" != -- ]; do condition+=("$1"); shift; done
    shift
    local fin=$((SECONDS + 10)) essai
    while :; do
        xdotool key --delay 30 "$@"
        pause
        essai=$((SECONDS + 2))
        while [ "$SECONDS" -lt "$essai" ]; do
            "${condition[@]}" >/dev/null 2>&1 && return 0
            sleep 0.05
        done
        [ "$SECONDS" -ge "$fin" ] && echouer "au bout de 10 s : $quoi"
    done
}

# Gives the main window the keyboard (no window manager does it here).
au_clavier() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$fenetre" ] ||
        xdotool windowfocus --sync "$fenetre" 2>/dev/null || true
}

# Sends the window's shortcut $1 until the box it opens shows.
ouvrir_boite() {
    au_clavier
    insister "${2:-$1 ouvre une boîte}" boite -- "$1"
}

# Sends the window's shortcut $1 until the program tells a box ($2 says what is awaited).
commande() {
    au_clavier
    insister "$2" nouvelle_ligne -- "$1"
}

# Sends keys to the box on screen until that box closes (another may open at once).
fermer_boite() {
    local w
    w=$(boite) || echouer "aucune boîte à fermer par $*"
    insister "la boîte se ferme ($*)" partie "$w" -- "$@"
}
partie() { ! fenetres | grep -qx "$1"; }

touches() { xdotool key --delay 30 "$@"; pause; }

# The text of the focused entry field, through the clipboard. The keys are not Ctrl+A and
# Ctrl+C: the main window's entry zone leaves those to the window's shortcuts.
texte_champ() {
    xdotool key --delay 30 End shift+Home ctrl+Insert
    sleep 0.1
    xclip -o -selection clipboard 2>/dev/null
}

# Types the text into the focused entry field (of a box, or the main window's entry zone),
# replacing what it holds, until it shows it.
saisir() {
    local fin=$((SECONDS + 10))
    while :; do
        xdotool key --delay 30 End shift+Home BackSpace
        xdotool type --delay 8 "$1"
        pause
        [ "$(texte_champ)" = "$1" ] && return 0
        [ "$SECONDS" -ge "$fin" ] && echouer "le champ de saisie ne prend pas « $1 »"
    done
}

# The text that the key $1 copies from the focused list or grid: its current line or cell (the
# key is sent again every half second until the clipboard no longer holds the mark put there
# before).
copier() {
    printf '#' | xclip -selection clipboard -i >/dev/null 2>&1
    local fin=$((SECONDS + 5)) texte k
    while [ "$SECONDS" -lt "$fin" ]; do
        xdotool key "$1"
        for k in 1 2 3 4 5 6 7 8 9 10; do
            texte=$(xclip -o -selection clipboard 2>/dev/null) || texte='#'
            [ "$texte" != '#' ] && printf '%s\n' "$texte" && return 0
            sleep 0.05
        done
    done
    echouer "$1 ne copie rien"
}

# The boxes the program opened, one line each, as it tells them in MOZALIK_JOURNAL.
journal_boites=$travail/boites.txt
lignes_lues=0
nouvelle_ligne() { [ -f "$journal_boites" ] && [ "$(wc -l <"$journal_boites")" -gt "$lignes_lues" ]; }

# Waits for the next box the program tells; fails unless its text holds $1. Leaves it open.
attendre_message() {
    attendre 15 "le message « $1 » s'affiche" nouvelle_ligne
    lignes_lues=$((lignes_lues + 1))
    local ligne
    ligne=$(sed -n "${lignes_lues}p" "$journal_boites")
    case $ligne in
        *"$1"*) journal "boîte : $ligne" ;;
        *) echouer "message attendu « $1 », affiché : « $ligne »" ;;
    esac
    attendre_boite "la boîte « $1 » s'affiche"
}

# Waits for the message, then closes it with the key $2 (Return by default: OK, or Yes).
repondre_message() {
    attendre_message "$1"
    fermer_boite "${2:-Return}"
}

# Checks that no box was told since the last one read.
aucun_message() {
    nouvelle_ligne && echouer "message inattendu : $(sed -n "$((lignes_lues + 1))p" "$journal_boites")"
    return 0
}

# The skin's board geometry, read from the skin file the window uses.
lire_plateau() {
    read -r x0 y0 largeur_case hauteur_case ecart_x ecart_y < <(outils geometrie "$1")
}

# The rectangle of the board square (row, column), from 1, in the window: x y width height. The
# squares lie one pixel in from the skin's origin of the board.
rectangle_case() {
    echo $((x0 + 1 + (largeur_case + ecart_x) * ($2 - 1))) \
        $((y0 + 1 + (hauteur_case + ecart_y) * ($1 - 1))) "$largeur_case" "$hauteur_case"
}

# Moves the pointer to the middle of the board square (row, column), from 1.
pointer_case() {
    local x y
    read -r x y _ < <(rectangle_case "$1" "$2")
    pointer_fenetre $((x + largeur_case / 2)) $((y + hauteur_case / 2))
}

# Moves the pointer to the point of the window, then one pixel on: a motion inside the window
# follows the jump.
pointer_fenetre() {
    xdotool mousemove --sync $((fx + $1)) $((fy + $2))
    xdotool mousemove --sync $((fx + $1 + 1)) $((fy + $2))
}

# Clicks the middle of the board square (row, column), from 1.
cliquer_case() {
    pointer_case "$1" "$2"
    xdotool click 1
    pause
}

# Solving mode by Ctrl+M: the entry zone shows in the skin's place ($peau's rectangle). The
# found-moves list's first line, empty, goes into liste_vide.
mode_resolution() {
    local sx sy sl sh sans_saisie
    read -r sx sy sl sh < <(outils rectangle "$peau" General saisie)
    sans_saisie=$(zone_stable $sx $sy $sl $sh)
    au_clavier
    insister "Ctrl+M montre la zone de saisie" zone_n_est_pas "$sans_saisie" $sx $sy $sl $sh \
        -- ctrl+m
    aucun_message
    liste_vide=$(zone_stable $(premiere_ligne))
}
# The rectangle of the found-moves list's first line.
premiere_ligne() {
    local gx gy
    read -r gx gy _ _ < <(outils rectangle "$peau" General Grille)
    echo "$gx $gy 60 10"
}

# In solving mode, the rack $1 typed into the entry zone in place of what it held, then searched
# by Alt+R until the found-moves list fills.
chercher_coups() {
    local sx sy sl sh
    read -r sx sy sl sh < <(outils rectangle "$peau" General saisie)
    xdotool mousemove --sync $((fx + sx + sl / 2)) $((fy + sy + sh / 2)) click 1
    saisir "$1"
    insister "Alt+R remplit la liste des coups trouvés" zone_n_est_pas "$liste_vide" \
        $(premiere_ligne) -- alt+r
}

# In solving mode, the board square (row, column) set to the letter $3: the click on it asks.
poser_case() {
    cliquer_case "$1" "$2"
    attendre_message "pour vider la case"
    saisir "$3"
    fermer_boite Return
}

# A screenshot of the whole screen, kept as a PNG; prints the xwd file.
capturer() {
    local n
    n=$(find "$travail" -maxdepth 1 -name 'capture-*.png' | wc -l)
    local f=$travail/capture-$((n + 1))-$1.xwd
    xwd -root -silent >"$f"
    outils png "$f" "${f%.xwd}.png"
    echo "$f"
}

# The digest of a rectangle of the main window as the screen shows it now (window
# coordinates x y w h; a box over it shows in it).
zone() {
    local f=$travail/zone.xwd
    xwd -id "$fenetre" -silent >"$f" 2>/dev/null || return 1
    outils zone "$f" "$@"
}
zone_est() { [ "$(zone "${@:2}")" = "$1" ]; }

# The digest of the rectangle once the screen has settled there (a box that just closed leaves
# its place to be painted again): the same in three shots over half a second at least.
zone_stable() {
    local fin=$((SECONDS + 10)) pareilles=0 avant= maintenant debut=
    while [ "$SECONDS" -lt "$fin" ]; do
        maintenant=$(zone "$@")
        if [ "$maintenant" = "$avant" ]; then
            pareilles=$((pareilles + 1))
            if [ "$pareilles" -ge 2 ] && [ "$(echo "$(date +%s.%N) - $debut >= 0.5" | bc)" = 1 ]; then
                echo "$maintenant"
                return 0
            fi
        else
            avant=$maintenant pareilles=0 debut=$(date +%s.%N)
        fi
        sleep 0.1
    done
    echouer "l'écran ne se stabilise pas en ($*)"
}

# Quits through Ctrl+Q and checks the exit status 0.
quitter() {
    au_clavier
    insister "Ctrl+Q termine le programme" programme_fini -- ctrl+q
    fin_normale
}

# Waits for the program to end, with the exit status 0.
fin_normale() {
    attendre_fin 10
    [ "$statut_programme" = 0 ] || echouer "le programme se termine avec le statut $statut_programme"
}

# Answers the question that quitting during a game asks, in French: the Yes button answers to
# Alt+O ("&Oui"). The winner is told, then the program ends with the exit status 0.
interrompre_partie() {
    attendre_message "Voulez-vous vraiment l'interrompre"
    fermer_boite alt+o
    repondre_message "Le vainqueur est"
    fin_normale
}
programme_fini() { ! kill -0 "$pid_programme" 2>/dev/null; }

attendre_fin() {
    attendre "$1" "le programme se termine" programme_fini
    statut_programme=0
    wait "$pid_programme" || statut_programme=$?
    pid_programme=
}

# Saves the game record with Ctrl+S into the file typed in the save dialog.
sauver_recap() {
    ouvrir_boite ctrl+s "Ctrl+S ouvre la boîte d'enregistrement"
    attendre_message "Enregistrer"
    saisir "$1"
    fermer_boite Return
    attendre 5 "le récapitulatif $1 est écrit" test -s "$1"
}

# A new game (Ctrl+N): seat 1 a person named $1 by keys, the other seats as the settings give
# them (at first: seat 2 the computer).
nouvelle_partie() {
    ouvrir_boite ctrl+n "Ctrl+N ouvre la boîte des joueurs"
    insister "le nom du joueur 1 prend le clavier" true -- alt+h Tab
    saisir "$1"
    fermer_boite Return
}

# Waits for the computer's move and closes its message; its points go into points_ordi. Then
# waits for the next tick of the turn driver, which starts the person's turn: the area of the
# player whose turn it is (its rectangle in joueur_en_cours) no longer shows the computer.
points_ordi=()
reponse_ordi() {
    attendre_message "Ordi1 fait"
    points_ordi+=("$(sed -n "${lignes_lues}p" "$journal_boites" | sed -E 's/.* fait ([0-9]+) pts.*/\1/')")
    local ordi
    ordi=$(zone $joueur_en_cours)
    fermer_boite Return
    attendre 5 "le tour revient à la personne" zone_n_est_pas "$ordi" $joueur_en_cours
}
zone_n_est_pas() { [ "$(zone "${@:2}")" != "$1" ]; }

# A game against the computer, which the seed 4 makes start, up to the person's second turn:
# the computer's word, the person's pass, the computer's answer. The skin's file is $peau.
deux_premiers_tours() {
    joueur_en_cours=$(outils rectangle "$peau" "Joueur En Cours" rect)
    nouvelle_partie Alice
    repondre_message "Le deuxième joueur commence"
    reponse_ordi
    commande alt+p "Alt+P passe le tour"
    reponse_ordi
}

# Opens the file $2 through the open dialog of the shortcut $1; the dialog's title holds $3.
ouvrir_fichier() {
    ouvrir_boite "$1" "$1 ouvre la boîte d'ouverture"
    attendre_message "$3"
    saisir "$2"
    fermer_boite Return
}
