#!/usr/bin/env bash
# Times the benchmarks of the working tree against those of an earlier commit, on this machine:
#
#     bench/comparer.sh [COMMIT [ROUNDS [FILTER]]]
#
# COMMIT (9a71fd6 by default: the search before its bounds, with the same benchmarks) is built
# into build-base/, the working tree into build-bench/, both with their benchmarks. The two
# programs then run one after the other ROUNDS times (5); for each benchmark the median over the
# rounds of its median search (mediane_ms; the CPU time for the test-mode game) is printed for
# both, with their ratio, the spread and the machine's load, then the ratio of the fastest rounds:
# on a shared machine a round may run at two speeds, and the fastest is the least disturbed.
# CPU=N pins both to processor N.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
base=${1:-9a71fd6}
tours=${2:-5}
filtre=${3:-'septLettres|unBlanc|deuxBlancs|finDePartie|partieEnModeTest'}

rm -rf "$racine/build-base/source"
mkdir -p "$racine/build-base/source"
git -C "$racine" archive "$base" | tar -x -C "$racine/build-base/source"
for paire in "$racine/build-base/source:$racine/build-base/build" "$racine:$racine/build-bench"; do
    cmake -S "${paire%%:*}" -B "${paire#*:}" -DMOZALIK_TESTS=OFF -DMOZALIK_BENCH=ON >/dev/null
    cmake --build "${paire#*:}" --parallel "$(nproc)" --target mozalik_bench >/dev/null
done

python3 - "$tours" "$filtre" "$racine/build-base/build/bench/mozalik_bench" \
    "$racine/build-bench/bench/mozalik_bench" <<'FIN'
import json, os, statistics, subprocess, sys

tours, filtre, programmes = int(sys.argv[1]), sys.argv[2], {"avant": sys.argv[3], "après": sys.argv[4]}
epingle = ["taskset", "-c", os.environ["CPU"]] if os.environ.get("CPU") else []
mesures = {}
for _ in range(tours):
    for nom, programme in programmes.items():
        sortie = subprocess.run(epingle + [programme, "--benchmark_filter=" + filtre,
                                           "--benchmark_format=json"],
                                capture_output=True, text=True, check=True).stdout
        for b in json.loads(sortie)["benchmarks"]:
            mesure = mesures.setdefault(b["name"], {"avant": [], "après": [], "memoire": []})
            mesure[nom].append(b.get("mediane_ms", b["cpu_time"]))
            if nom == "après" and "memoire_Kio" in b:
                mesure["memoire"].append(b["memoire_Kio"])
print(os.getloadavg())
for nom, m in mesures.items():
    avant, apres = statistics.median(m["avant"]), statistics.median(m["après"])
    memoire = f"  mémoire ≤ {max(m['memoire']):.0f} Kio" if m["memoire"] else ""
    print(f"{nom:22s} avant {avant:.4f} [{min(m['avant']):.4f}-{max(m['avant']):.4f}]"
          f"  après {apres:.4f} [{min(m['après']):.4f}-{max(m['après']):.4f}]"
          f"  ×{avant / apres:.2f}  au plus vite ×{min(m['avant']) / min(m['après']):.2f}{memoire}")
FIN
