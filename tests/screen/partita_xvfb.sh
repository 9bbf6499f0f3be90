#!/usr/bin/env bash
# Starts the game in Xvfb, confirms the name, plays cards with real mouse clicks and saves
# screenshots; then checks a few pixels a person would see: the green table, the white
# card frames of the hand, the status line.
# Usage: partita_xvfb.sh <scansapunti binary> <folder for the screenshots> [scale]
set -u
gioco=$1
out=$2
scala=${3:-1}
mkdir -p "$out"
# shellcheck source=tests/screen/xvfb_comune.sh
. "$(dirname "$0")/xvfb_comune.sh"
xvfb_strumenti Xvfb xdotool xdpyinfo import
CONVERT=/usr/bin/convert

xvfb_lavoro "$gioco"
# The sound files beside the game go with its copy.
[ -d "$(dirname "$gioco")" ] && cp "$(dirname "$gioco")"/s_*__.wav "$lavoro/" 2>/dev/null
xvfb_avvia 1280x1024x24

env -u QT_QPA_PLATFORM QT_SCALE_FACTOR="$scala" "$lavoro/scansapunti" >"$lavoro/log" 2>&1 &
gioco_pid=$!

# The table is the larger of the two windows with the game's caption.
xvfb_finestre "Scansapunti" $((500 * scala))
[ -n "$tavolo" ] || { echo "no table window"; cat "$lavoro/log"; exit 1; }
sleep 0.5
import -window root "$out/avvio-x$scala.png"

# Confirm the name with Enter: there is no window manager, so give the focus by hand.
xdotool windowfocus --sync "$entrata" key Return
sleep 1.5

eval "$(xdotool getwindowgeometry --shell "$tavolo")"
alto=$((HEIGHT - 430 * scala))   # the menu bar above the table
# Click each hand card in turn on its visible strip: refused cards flash, legal ones fly.
for k in 1 2 3 4 5 6 7 8 9 10; do
  x=$(( (39 * k + 30) * scala ))
  y=$(( alto + 340 * scala ))
  xdotool mousemove --window "$tavolo" "$x" "$y" click 1
  sleep 0.5
done
sleep 1
import -window "$tavolo" "$out/partita-x$scala.png"
kill -0 "$gioco_pid" 2>/dev/null || { echo "the game ended by itself"; cat "$lavoro/log"; exit 1; }

pixel() { "$CONVERT" "$out/partita-x$scala.png" -format "%[pixel:p{$1,$2}]" info:; }
verde=$(pixel $((90 * scala)) $((alto + 150 * scala)))
stato=$(pixel $((3 * scala)) $((alto + 418 * scala)))
echo "table pixel: $verde, status line pixel: $stato"
ok=0
case "$verde" in *"0,128,0"*) ;; *) echo "table is not green"; ok=1 ;; esac
case "$stato" in *"192,192,192"*) ;; *) echo "status line is not grey"; ok=1 ;; esac
# The hand: somewhere along the bottom row of cards there are white frame pixels.
bianchi=$("$CONVERT" "$out/partita-x$scala.png" -crop "$((450 * scala))x2+$((60 * scala))+$((alto + 395 * scala))" \
  -format "%[fx:mean]" info:)
echo "hand strip brightness: $bianchi"
awk -v b="$bianchi" 'BEGIN { exit !(b > 0.5) }' || { echo "no cards along the bottom"; ok=1; }
if [ "$scala" -gt 1 ]; then
  # Crisp at a larger scale: along each visible back of the right-hand seat, the table green
  # gives way to the card's outline at once, and the outline's device pixels are equal. An
  # image scaled up from 1x would blend the two over several pixels.
  controllate=0
  for k in $(seq 11 20); do
    y=$(( alto + (20 * k - 157) * scala ))
    riga=$("$CONVERT" "$out/partita-x$scala.png" -crop "14x1+$((482 * scala - 6))+$y" +repage txt:- \
      | tail -n +2 | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/')
    primo=""; secondo=""; dopoverde=0
    for p in $riga; do
      if [ "$dopoverde" -eq 0 ]; then
        [ "$p" = "0,128,0" ] && dopoverde=1
        continue
      fi
      [ "$p" = "0,128,0" ] && continue
      if [ -z "$primo" ]; then primo=$p; elif [ -z "$secondo" ]; then secondo=$p; fi
    done
    [ -n "$secondo" ] || continue
    controllate=$((controllate + 1))
    if [ "$primo" != "$secondo" ]; then echo "blurred edge on back $k: $primo then $secondo"; ok=1; fi
  done
  echo "crisp edges checked on $controllate backs"
  [ "$controllate" -ge 3 ] || { echo "too few backs to check"; ok=1; }
fi
echo "screenshots in $out"
exit $ok
