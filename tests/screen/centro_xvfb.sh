#!/usr/bin/env bash
# On a 1024 x 768 X server with no window manager: the table opens centred on the screen,
# and once a whole hand has been played with real clicks the status line under the score
# sheet still reads " Situazione partita." in dark text on the grey frame. Saves both
# screenshots.
# Usage: centro_xvfb.sh <scansapunti binary> <folder for the screenshots>
set -u
gioco=$1
out=$2
mkdir -p "$out"
# shellcheck source=tests/screen/xvfb_comune.sh
. "$(dirname "$0")/xvfb_comune.sh"
xvfb_strumenti Xvfb xdotool xdpyinfo import
CONVERT=/usr/bin/convert

xvfb_lavoro "$gioco"
xvfb_avvia 1024x768x24

env -u QT_QPA_PLATFORM -u QT_SCALE_FACTOR "$lavoro/scansapunti" >"$lavoro/log" 2>&1 &
gioco_pid=$!

xvfb_finestre "Scansapunti" 500
[ -n "$tavolo" ] || { echo "no table window"; cat "$lavoro/log"; exit 1; }
import -window root "$out/centro-1024x768.png"

ok=0
eval "$(xdotool getwindowgeometry --shell "$tavolo")"
attesoX=$(( (1024 - WIDTH) / 2 ))
attesoY=$(( (768 - HEIGHT) / 2 ))
echo "table ${WIDTH}x${HEIGHT} at $X,$Y; centred would be $attesoX,$attesoY"
if [ $(( X - attesoX )) -lt -1 ] || [ $(( X - attesoX )) -gt 1 ] ||
   [ $(( Y - attesoY )) -lt -1 ] || [ $(( Y - attesoY )) -gt 1 ]; then
  echo "the table is not centred"; ok=1
fi
[ "$WIDTH" -eq 539 ] || { echo "the table is $WIDTH pixels wide, not 539"; ok=1; }

# Confirm the name with Enter: there is no window manager, so give the focus by hand.
xdotool windowfocus --sync "$entrata" key Return
sleep 1
alto=$((HEIGHT - 430))   # the menu bar above the table

# Click the hand's cards in turn until the hand has been scored and the sheet is up.
foglio=""
for _ in $(seq 40); do
  for k in 1 2 3 4 5 6 7 8 9 10; do
    xdotool mousemove --window "$tavolo" $(( 39 * k + 30 )) $(( alto + 340 )) click 1
    sleep 0.15
  done
  foglio=$(xdotool search --onlyvisible --name "^ Punteggio\$" 2>/dev/null | head -1)
  [ -n "$foglio" ] && break
done
[ -n "$foglio" ] || { echo "the score sheet never came up"; cat "$lavoro/log"; exit 1; }
sleep 0.5
import -window root "$out/stato-sotto-tabella.png"

# The status line lies below the sheet: its text must be dark on the grey frame, as it is
# on the enabled table, not grey on grey.
eval "$(xdotool getwindowgeometry --shell "$tavolo")"
riga="120x15+$((X + 6))+$((Y + alto + 405 + 8))"
buio=$("$CONVERT" "$out/stato-sotto-tabella.png" -crop "$riga" -colorspace Gray -format "%[fx:minima]" info:)
echo "darkest pixel of the status line: $buio"
awk -v b="$buio" 'BEGIN { exit !(b < 0.25) }' || { echo "the status line is not readable"; ok=1; }
kill -0 "$gioco_pid" 2>/dev/null || { echo "the game ended by itself"; cat "$lavoro/log"; ok=1; }
echo "screenshots in $out"
exit $ok
