#!/usr/bin/env bash
# Configures and builds into the folder given ($1), passing the remaining arguments to CMake.
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
dossier=$1
shift
cmake -S "$racine" -B "$dossier" "$@"
cmake --build "$dossier" --parallel "$(nproc)"
