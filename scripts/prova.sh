#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test; then fuzzes the settings
# reader and the interrupted game's reader for a minute each and runs the logic and window
# tests under AddressSanitizer and UBSan.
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
cd ..

# The readers of the settings file and of the interrupted game under libFuzzer (clang, ASan,
# UBSan): every committed seed, then a minute of new inputs for each.
inizio=$SECONDS
cmake --preset fuzz >/dev/null
cmake --build build-fuzz
ctest --preset fuzz
echo "fuzzing: $((SECONDS - inizio)) s"

# The logic and window tests again, built with AddressSanitizer and UBSan: any report, leaks
# included, fails the test that made it.
inizio=$SECONDS
cmake --preset asan >/dev/null
cmake --build build-asan
ctest --preset asan -j "$(nproc)"
echo "sanitizer build and tests: $((SECONDS - inizio)) s"
