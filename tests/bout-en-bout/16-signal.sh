#!/usr/bin/env bash
# A signal ends the program at once, showing and asking nothing, whatever box is open, with the
# archive skin whose buttons' images lie in the program's private temporary folder: SIGTERM at
# the person's turn (the game scored as closing the window scores it), SIGHUP while the game's
# first box is open, SIGINT while the question of Ctrl+Q is open, SIGTERM while the save-folder
# window is open. Each time the program ends within 5 s with the status 0, its folder gone.
source "$(dirname "$0")/commun.sh"

peau=$donnees/mozalik640_480_zip.peau
graine=4
export TMPDIR=$travail/tmp
mkdir -p "$TMPDIR" "$(dirname "$reglages")"
printf '[PeauSC]\r\nDerniere=%s\r\n' "$peau" >"$reglages"
joueur_en_cours=$(outils rectangle "$peau" "Joueur En Cours" rect)
demarrer_x

# The program's private folder, once the skin's buttons' images are in it.
dossier_prive() {
    local peau_extraite
    for peau_extraite in "$TMPDIR"/mozalik-*/peau; do
        find "$peau_extraite" -type f 2>/dev/null | grep -q . && dirname "$peau_extraite" && return 0
    done
    return 1
}

# Sends the signal $1: the program ends within 5 s with the status 0, no box told after the
# signal, its private folder gone.
arreter() {
    local prive
    prive=$(dossier_prive) || echouer "le dossier privé de la peau archivée n'est pas là"
    journal "signal $1, dossier privé $prive"
    kill -"$1" "$pid_programme"
    attendre_fin 5
    [ "$statut_programme" = 0 ] || echouer "SIG$1 : le programme se termine avec le statut $statut_programme"
    aucun_message
    [ ! -e "$prive" ] || echouer "SIG$1 : le dossier privé $prive reste"
}

# A game against the computer, which starts; the box that says so is left open.
commencer() {
    lancer
    attendre 10 "les images des boutons sont dans le dossier privé" dossier_prive
    nouvelle_partie Alice
    attendre_message "Le deuxième joueur commence"
}

# The person's turn, no box open: the game ends as a close ends it, its scores kept.
commencer
fermer_boite Return
reponse_ordi
arreter TERM
tr -d '\r' <"$records" | sed -n '321,560p' | grep -qx Ordi1 ||
    echouer "la partie arrêtée par le signal n'a pas donné son score aux records"

commencer
arreter HUP

commencer
fermer_boite Return
reponse_ordi
commande ctrl+q "Ctrl+Q demande s'il faut arrêter la partie"
attendre_message "Voulez-vous vraiment l'interrompre"
arreter INT

lancer
ouvrir_boite ctrl+F7 "Ctrl+F7 ouvre la fenêtre du répertoire de sauvegarde"
attendre_message "Répertoire de sauvegarde"
arreter TERM
[ "$(outils valeur "$reglages" Chemin Rep 2>/dev/null)" = "" ] ||
    echouer "la fenêtre du répertoire fermée par le signal a changé les réglages"
journal "réussi en $SECONDS s"
