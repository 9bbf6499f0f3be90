#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installa-dipendenze.sh
./scripts/compila.sh
exec ./build/app/scansapunti "$@"
