#!/usr/bin/env bash
# Soak: at least one million simulated hands with every invariant checked at every card
# (scansapunti-sim --check). Not part of the test command: it takes a few minutes.
# Usage: scripts/benchmark-soak.sh [hands] [seed]     (default 1000000 and 1)
# Builds the Release build in build-bench first. Exit status 0 only when every hand checked.
set -euo pipefail
cd "$(dirname "$0")/.."
mani=${1:-1000000}
seme=${2:-1}

cmake --preset bench >/dev/null
cmake --build build-bench --target scansapunti-sim >/dev/null
sim=build-bench/sim/scansapunti-sim

# The simulator counts games; a short run with the same seed tells how many hands a game
# lasts, and a few per cent more games make sure the total reaches the target.
prova=$("$sim" --games 2000 --seed "$seme" | sed -n 's/^games \([0-9]*\), hands \([0-9]*\),.*/\1 \2/p')
read -r g0 m0 <<<"$prova"
partite=$(( (mani * g0 * 105) / (m0 * 100) + 1 ))

echo "soak: $partite games (about $mani hands), seed $seme, --check"
inizio=$(date +%s%N)
set +e
"$sim" --games "$partite" --seed "$seme" --check 2>&1 | tee build-bench/soak.log
esito=${PIPESTATUS[0]}
set -e
fine=$(date +%s%N)
fatte=$(sed -n 's/^games [0-9]*, hands \([0-9]*\),.*/\1/p' build-bench/soak.log)
ms=$(( (fine - inizio) / 1000000 ))
printf 'wall time %d.%d s, exit status %d\n' $((ms / 1000)) $((ms % 1000 / 100)) "$esito"
if [ "$esito" -ne 0 ]; then
  echo "soak FAILED: an invariant broke (see above)"
  exit 1
fi
if [ -z "$fatte" ] || [ "$fatte" -lt "$mani" ]; then
  echo "soak FAILED: only ${fatte:-0} hands played"
  exit 1
fi
echo "soak passed: $fatte hands, every card checked"
