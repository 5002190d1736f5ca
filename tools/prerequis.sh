#!/usr/bin/env bash
# Installs the Debian packages that the build, the game and the tests need, when missing.
set -euo pipefail

paquets=(g++ make cmake pkg-config qt6-base-dev qt6-qpa-plugins qt6-translations-l10n libzip-dev
         wfrench fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev
         clang-format xvfb xdotool x11-utils x11-apps xclip python3)

manquants=()
for p in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$p")
    fi
done
[ ${#manquants[@]} -eq 0 ] && exit 0

echo "Installation de : ${manquants[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${manquants[@]}"
