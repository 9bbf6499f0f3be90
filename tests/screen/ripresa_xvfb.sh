#!/usr/bin/env bash
# The interrupted game on a real X server: start the game, confirm the name, play a few
# cards with the mouse, quit with "Esci"; start it again, answer the question with Enter
# (its default, Sì), and the table must look exactly as it did before quitting: the two
# pictures of the table window are compared pixel by pixel, with no tolerance, since both
# are drawn by the same program from the same state at the same size.
# Usage: ripresa_xvfb.sh <scansapunti binary> <folder for the screenshots>
set -u
gioco=$1
out=$2
mkdir -p "$out"
for t in Xvfb xdotool xdpyinfo import compare; do
  command -v "$t" >/dev/null || { echo "missing $t: run scripts/installa-dipendenze.sh"; exit 1; }
done

lavoro=$(mktemp -d)
export XDG_RUNTIME_DIR=$lavoro
chmod 700 "$lavoro"
# Run from a copy, so the settings and the kept game land in a scratch folder.
cp "$gioco" "$lavoro/"
# Xvfb picks a free display itself and tells which.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$lavoro/display" >/dev/null 2>&1 &
xvfb=$!
gioco_pid=""
fine() {
  [ -n "$gioco_pid" ] && kill "$gioco_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$lavoro"
}
trap fine EXIT
for _ in $(seq 100); do [ -s "$lavoro/display" ] && break; sleep 0.1; done
numero=$(head -1 "$lavoro/display")
[ -n "$numero" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=":$numero"
for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done

tavolo=""
# Starts the game and confirms the proposed name with Enter; sets tavolo.
avvia() {
  env -u QT_QPA_PLATFORM "$lavoro/scansapunti" >>"$lavoro/log" 2>&1 &
  gioco_pid=$!
  timeout 20 xdotool search --sync --onlyvisible --name "Scansapunti" >/dev/null 2>&1
  sleep 0.5
  tavolo=""
  for w in $(xdotool search --onlyvisible --name "Scansapunti" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    [ "$WIDTH" -ge 500 ] && tavolo=$w
  done
  [ -n "$tavolo" ] || { echo "no table window"; cat "$lavoro/log"; exit 1; }
  nome=$(xdotool search --onlyvisible --name "Scansapunti" | grep -v "^$tavolo\$" | head -1)
  xdotool windowfocus --sync "$nome" key Return
  sleep 1.5
}

avvia
eval "$(xdotool getwindowgeometry --shell "$tavolo")"
alto=$((HEIGHT - 430))
# Left to right over the hand: refused cards flash, legal ones are played, so that at least
# one whole trick is played and collected.
for k in 1 2 3 4 5; do
  xdotool mousemove --window "$tavolo" $((39 * k + 30)) $((alto + 340)) click 1
  sleep 2.5
done
# The pointer away from the cards, then the picture of the table before quitting.
xdotool mousemove --window "$tavolo" 5 $((alto + 200))
sleep 0.5
import -window "$tavolo" "$out/ripresa-prima.png"

xdotool windowfocus --sync "$tavolo" key alt+p
sleep 0.5
xdotool key e
for _ in $(seq 50); do kill -0 "$gioco_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$gioco_pid" 2>/dev/null && { echo "Esci did not end the game"; exit 1; }
wait "$gioco_pid" 2>/dev/null
gioco_pid=""
[ -f "$lavoro/scansapunti.partita" ] || { echo "no kept game beside the settings"; ls -la "$lavoro"; exit 1; }

avvia
domanda=$(timeout 10 xdotool search --sync --onlyvisible --name "Partita interrotta" | head -1)
[ -n "$domanda" ] || { echo "no question about the interrupted game"; cat "$lavoro/log"; exit 1; }
import -window "$domanda" "$out/ripresa-domanda.png"
xdotool windowfocus --sync "$domanda" key Return
sleep 1.5
xdotool mousemove --window "$tavolo" 5 $((alto + 200))
sleep 0.5
import -window "$tavolo" "$out/ripresa-dopo.png"

diversi=$(compare -metric AE "$out/ripresa-prima.png" "$out/ripresa-dopo.png" "$out/ripresa-differenze.png" 2>&1)
echo "pixels that differ: $diversi"
echo "screenshots in $out"
[ "$diversi" = "0" ] || { echo "the table does not look as it did"; exit 1; }
exit 0
