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
# shellcheck source=tests/screen/xvfb_comune.sh
. "$(dirname "$0")/xvfb_comune.sh"
xvfb_strumenti Xvfb xdotool xdpyinfo import compare

xvfb_lavoro "$gioco"
xvfb_avvia 1280x1024x24

# Starts the game and confirms the proposed name with Enter; sets tavolo.
avvia() {
  env -u QT_QPA_PLATFORM "$lavoro/scansapunti" >>"$lavoro/log" 2>&1 &
  gioco_pid=$!
  xvfb_finestre "Scansapunti" 500
  [ -n "$tavolo" ] || { echo "no table window"; cat "$lavoro/log"; exit 1; }
  xdotool windowfocus --sync "$entrata" key Return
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

xvfb_esci || { echo "Esci did not end the game"; exit 1; }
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
