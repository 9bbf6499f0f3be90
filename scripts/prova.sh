#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/installa-dipendenze.sh
./scripts/compila.sh
# Qt wants a private runtime folder; the window tests run on the offscreen platform.
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
cd build
ctest --output-on-failure --timeout 600 -j "$(nproc)"
