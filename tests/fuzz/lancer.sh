#!/usr/bin/env bash
# Builds the fuzz targets with clang++ into build-fuzz, writes their seeds there, then runs
# every target (or those named) for a bounded time, several at once. A crash, a leak, a
# sanitizer report, an input that runs longer than 10 s or a memory blow-up fails the run; the
# input that showed it is kept in build-fuzz/trouvailles/. What each target learnt stays in
# build-fuzz/corpus/ for the next run.
#
#   tests/fuzz/lancer.sh [--duree SECONDES] [--jobs N] [cible ...]
#
# --duree: seconds per target (20 by default); --jobs: targets run at once (4 by default).
set -euo pipefail
racine=$(cd "$(dirname "$0")/../.." && pwd)
duree=20
jobs=4
cibles=()
while [ $# -gt 0 ]; do
    case "$1" in
    --duree) duree=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    *) cibles+=("$1"); shift ;;
    esac
done

"$racine/tools/prerequis.sh"
build="$racine/build-fuzz"
"$racine/tools/construire.sh" "$build" -DMOZALIK_FUZZ=ON -DMOZALIK_TESTS=OFF \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ ${#cibles[@]} -eq 0 ]; then
    for f in "$build"/tests/fuzz/fuzz_*; do
        # Only the programs: the build also leaves folders of generated code beside them.
        if [ -f "$f" ] && [ -x "$f" ]; then
            cibles+=("${f##*/fuzz_}")
        fi
    done
fi

# The targets write their files on a memory file system when there is one.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS=suppressions=$racine/tests/fuzz/fuites.supp
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
mkdir -p "$build/trouvailles" "$build/journaux"

lancer() {
    local cible=$1
    local options=()
    # The skin target draws in a whole Qt window, whose caches fill as new skins are drawn: a
    # leak check after each of its inputs would take most of the run. Its leaks are checked
    # once, when the run ends.
    [ "$cible" = peau ] && options=(-detect_leaks=0)
    # One process per target: nothing else adds to its corpus while it runs, so the corpus is
    # not read again (-reload=0). number_of_executed_units is that one process's count.
    mkdir -p "$build/corpus/$cible"
    if "$build/tests/fuzz/fuzz_$cible" -max_total_time="$duree" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -reload=0 -artifact_prefix="$build/trouvailles/$cible-" "${options[@]}" \
        "$build/corpus/$cible" "$build/semences/$cible" >"$build/journaux/$cible.txt" 2>&1; then
        echo "$cible : $(grep -o 'number_of_executed_units: [0-9]*' "$build/journaux/$cible.txt" |
            grep -o '[0-9]*') entrées, rien trouvé"
    else
        echo "$cible : ÉCHEC, voir $build/journaux/$cible.txt"
        tail -n 40 "$build/journaux/$cible.txt"
        return 1
    fi
}
export -f lancer
export build duree
printf '%s\n' "${cibles[@]}" | xargs -P "$jobs" -I{} bash -c 'lancer {}'
