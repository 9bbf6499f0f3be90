#!/usr/bin/env bash
# Prints the game's performance figures beside their targets: start-up time, resident memory
# after the first deal, CPU while waiting for the player, simulator speed, card-art rendering.
# Not a test: nothing here fails on a slow figure. Not part of the test command.
#
# Usage: scripts/benchmark.sh [build folder]
# Without an argument it configures and builds the Release build in build-bench. The game runs
# in its own Xvfb, from a scratch copy of its folder (no settings file: a first start), with
# no sound server.
set -euo pipefail
cd "$(dirname "$0")/.."
radice=$PWD

if [ $# -ge 1 ]; then
  build=$(cd "$1" && pwd)
else
  cmake --preset bench >/dev/null
  cmake --build build-bench
  build=$radice/build-bench
fi
gioco=$build/app/scansapunti
sim=$build/sim/scansapunti-sim
arte=$build/view/arte/bench-carte
for f in "$gioco" "$sim" "$arte"; do
  [ -x "$f" ] || { echo "missing $f: build it first"; exit 1; }
done
for t in Xvfb xdotool cc; do
  command -v "$t" >/dev/null || { echo "missing $t: run scripts/installa-dipendenze.sh"; exit 1; }
done

# The map-event timer (a few lines of C on libxcb) and a bare Qt window to measure beside
# the game, built next to it.
avvio=$build/benchmark-avvio
if [ ! -x "$avvio" ] || [ scripts/benchmark-avvio.c -nt "$avvio" ]; then
  cc -std=c11 -O2 -Wall -Wextra -o "$avvio" scripts/benchmark-avvio.c -lxcb
fi
vuota=$build/benchmark-finestra
if [ ! -x "$vuota" ] || [ scripts/benchmark-finestra.cpp -nt "$vuota" ]; then
  # shellcheck disable=SC2046
  c++ -std=c++17 -O2 -fPIC -o "$vuota" scripts/benchmark-finestra.cpp \
    $(pkg-config --cflags --libs Qt6Widgets)
fi

TITOLO=" Scansapunti '95"
GIRI=10
TICK=$(getconf CLK_TCK)

lavoro=$(mktemp -d)
export XDG_RUNTIME_DIR=$lavoro/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
xvfb=""
gioco_pid=""
fine() {
  if [ -n "$gioco_pid" ]; then kill "$gioco_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  wait 2>/dev/null || true
  rm -rf "$lavoro"
}
trap fine EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp 5>"$lavoro/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$lavoro/display" ] && break; sleep 0.1; done
[ -s "$lavoro/display" ] || { echo "Xvfb did not start"; exit 1; }
DISPLAY=":$(head -1 "$lavoro/display")"
export DISPLAY

# A fresh copy of the game's folder, as on a first start.
prepara() {
  rm -rf "$lavoro/gioco"
  mkdir "$lavoro/gioco"
  cp "$gioco" "$lavoro/gioco/"
  cp "$build"/app/s_*__.wav "$lavoro/gioco/" 2>/dev/null || true
}

# A value of the timer's line "ms=... pid=... window=...": valore pid "$riga".
valore() {
  local resto=${2#*"$1="}
  echo "${resto%% *}"
}

mediana() { sort -n | awk '{ v[NR] = $1 } END { printf "%.10g\n", (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# utime + stime of a process, in clock ticks (fields 14 and 15 of /proc/<pid>/stat, counted
# after the command name, which may hold blanks).
cpu() { sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }
# The same to the nanosecond, summed over the live threads (schedstat: time on a processor).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
# Context switches of all live threads: each is the process going to sleep or being woken.
risvegli() {
  cat /proc/"$1"/task/*/status | awk '/^(non)?voluntary_ctxt_switches:/ { s += $2 } END { print s }'
}

# --- Start-up: launch to the name-entry window mapped (the second window with the title;
# the disabled table maps first). One warm-up run, then GIRI measured ones, each after a
# launch of the bare window, so that both see the same load on a shared machine.
echo "start-up: $((GIRI + 1)) launches of each in Xvfb on $DISPLAY (the first not counted)" >&2
tempi=() cpu_gioco=() coda_gioco=()
tempi_vuota=() cpu_vuota=()
for i in $(seq 0 "$GIRI"); do
  riga=$("$avvio" -t "Finestra vuota" -k -- "$vuota")
  if [ "$i" -gt 0 ]; then
    tempi_vuota+=("$(valore ms "$riga")")
    cpu_vuota+=("$(valore cpu "$riga")")
  fi
  prepara
  riga=$("$avvio" -t "$TITOLO" -n 2 -k -l "$lavoro/log" -- "$lavoro/gioco/scansapunti")
  if [ "$i" -gt 0 ]; then
    tempi+=("$(valore ms "$riga")")
    cpu_gioco+=("$(valore cpu "$riga")")
    coda_gioco+=("$(valore queue "$riga")")
  fi
done
avvio_med=$(printf '%s\n' "${tempi[@]}" | mediana)
avvio_min=$(printf '%s\n' "${tempi[@]}" | sort -n | head -1)
avvio_max=$(printf '%s\n' "${tempi[@]}" | sort -n | tail -1)
avvio_cpu=$(printf '%s\n' "${cpu_gioco[@]}" | mediana)
avvio_coda=$(printf '%s\n' "${coda_gioco[@]}" | mediana)
avvio_netto=$(for i in "${!tempi[@]}"; do echo "${tempi[$i]} ${coda_gioco[$i]}"; done |
  awk '{ printf "%.1f\n", $1 - $2 }' | mediana)
vuota_med=$(printf '%s\n' "${tempi_vuota[@]}" | mediana)
vuota_cpu=$(printf '%s\n' "${cpu_vuota[@]}" | mediana)
echo "  game (ms):              ${tempi[*]}" >&2
echo "  game, processor (ms):   ${cpu_gioco[*]}" >&2
echo "  game, run queue (ms):   ${coda_gioco[*]}" >&2
echo "  bare window (ms):       ${tempi_vuota[*]}" >&2
echo "  bare window, processor: ${cpu_vuota[*]}" >&2

# The bare window's memory, two seconds after it shows.
riga=$("$avvio" -t "Finestra vuota" -- "$vuota")
gioco_pid=$(valore pid "$riga")
sleep 2
rss_vuota_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$gioco_pid/status")
kill "$gioco_pid"
gioco_pid=""

# --- Memory and idle CPU: confirm the name with a real Return, let the deal and the computer
# players' cards settle until the game waits for a click, then read /proc.
prepara
riga=$("$avvio" -t "$TITOLO" -n 2 -l "$lavoro/log" -- "$lavoro/gioco/scansapunti")
gioco_pid=$(valore pid "$riga")
finestra=$(valore window "$riga")
sleep 0.5
xdotool windowfocus --sync "$finestra" key Return
# Settled: no CPU tick used for two seconds in a row (at most 30 s).
prima=$(cpu "$gioco_pid")
ferma=0
for _ in $(seq 60); do
  sleep 0.5
  adesso=$(cpu "$gioco_pid")
  if [ "$adesso" -eq "$prima" ]; then ferma=$((ferma + 1)); else ferma=0; fi
  prima=$adesso
  [ "$ferma" -ge 4 ] && break
done
[ "$ferma" -ge 4 ] || echo "  warning: the game did not settle within 30 s" >&2
# The name entry has gone: only the table shows now.
visibili=$(xdotool search --onlyvisible --name "^$TITOLO\$" 2>/dev/null | wc -l)
if [ "$visibili" -ne 1 ]; then
  echo "the name was not confirmed ($visibili windows with the title still show)"
  exit 1
fi
rss_kb=$(awk '/^VmRSS:/ { print $2 }' "/proc/$gioco_pid/status")
hwm_kb=$(awk '/^VmHWM:/ { print $2 }' "/proc/$gioco_pid/status")
cpu0=$(cpu "$gioco_pid")
ns0=$(cpu_ns "$gioco_pid")
sv0=$(risvegli "$gioco_pid")
sleep 10
cpu1=$(cpu "$gioco_pid")
ns1=$(cpu_ns "$gioco_pid")
sv1=$(risvegli "$gioco_pid")
ozio_ms=$(( (cpu1 - cpu0) * 1000 / TICK ))
ozio_fine=$(awk -v a="$ns0" -v b="$ns1" 'BEGIN { printf "%.2f", (b - a) / 1e6 }')
ozio_risvegli=$((sv1 - sv0))
kill "$gioco_pid"
gioco_pid=""

# --- Simulator: hands per second over 20000 games, median of three runs; also per second of
# processor time, which a busy machine disturbs less.
velocita=() per_cpu=()
for seme in 1 2 3; do
  TIMEFORMAT='%U %S'
  { time "$sim" --games 20000 --seed "$seme" >"$lavoro/sim"; } 2>"$lavoro/sim.tempo"
  unset TIMEFORMAT
  velocita+=("$(sed -n 's/.* \([0-9]*\) hands\/s$/\1/p' "$lavoro/sim")")
  mani=$(sed -n 's/^games [0-9]*, hands \([0-9]*\),.*/\1/p' "$lavoro/sim")
  per_cpu+=("$(awk -v m="$mani" '{ printf "%.0f\n", m / ($1 + $2) }' "$lavoro/sim.tempo")")
done
sim_med=$(printf '%s\n' "${velocita[@]}" | mediana)
sim_cpu=$(printf '%s\n' "${per_cpu[@]}" | mediana)

# --- Card art: the program's own timer (median of 20 rounds per figure).
"$arte" 20 >"$lavoro/arte" 2>/dev/null
# "all four sheets at 1x:   56.64 /   37.15 ms": wall clock / processor time.
fogli() { sed -n "s/^all four sheets at $1: *\([0-9.]*\) *\/ *\([0-9.]*\) ms/\1 ms (processor \2)/p" "$lavoro/arte"; }
fogli1=$(fogli 1x)
fogli2=$(fogli 2x)

mib() { awk -v k="$1" 'BEGIN { printf "%.1f MiB", k / 1024 }'; }
echo
versione=$(git rev-parse --short HEAD 2>/dev/null || echo "?")
if ! git diff --quiet HEAD 2>/dev/null; then versione="$versione with changes"; fi
echo "commit $versione, $(date '+%Y-%m-%d %H:%M'); machine: $(nproc) processors, load average" \
  "$(cut -d' ' -f1-3 /proc/loadavg) at the end"
printf '%-46s %-28s %s\n' "measure" "Scansapunti" "target"
printf '%-46s %-28s %s\n' "-------" "-----------" "------"
printf '%-46s %-28s %s\n' "start-up, launch to name entry mapped (median)" "$avvio_med ms" "< 150 ms"
printf '%-46s %-28s %s\n' "  fastest / slowest of $GIRI" "$avvio_min / $avvio_max ms" ""
printf '%-46s %-28s %s\n' "  processor time used by then (median)" "$avvio_cpu ms" ""
printf '%-46s %-28s %s\n' "  waiting for a processor (median)" "$avvio_coda ms" ""
printf '%-46s %-28s %s\n' "  launch to map less that wait (median)" "$avvio_netto ms" "< 150 ms"
printf '%-46s %-28s %s\n' "resident memory after the first deal (VmRSS)" "$(mib "$rss_kb")" "< 60 MiB"
printf '%-46s %-28s %s\n' "  peak so far (VmHWM)" "$(mib "$hwm_kb")" ""
printf '%-46s %-28s %s\n' "CPU over 10 s waiting for the click" "$ozio_ms ms" "0"
printf '%-46s %-28s %s\n' "  the same from schedstat; context switches" "$ozio_fine ms; $ozio_risvegli" ""
printf '%-46s %-28s %s\n' "simulator (median of 3 x 20000 games)" "$sim_med hands/s" ">= 200000 hands/s"
printf '%-46s %-28s %s\n' "  per second of processor time" "$sim_cpu hands/s" ""
printf '%-46s %-28s %s\n' "card art: all four sheets at 1x" "$fogli1" "-"
printf '%-46s %-28s %s\n' "card art: all four sheets at 2x" "$fogli2" "-"
echo
echo "reference figures (start-up, memory):"
printf '%-46s %s\n' "  a bare Qt 6 window, this run" "$vuota_med ms (processor $vuota_cpu ms), $(mib "$rss_vuota_kb")"
echo "  measured earlier on this machine kind:"
printf '%-46s %s\n' "  a bare Qt 6 window" "about 80 ms, 34 MiB"
printf '%-46s %s\n' "  a well-known desktop card game" "about 340 ms, 108 MiB"
printf '%-46s %s\n' "  another well-known desktop card game" "about 730 ms, 173 MiB"
echo
echo "card art in detail ($arte 20):"
sed 's/^/  /' "$lavoro/arte"
