# shellcheck shell=bash
# What the scripts that play the game on a real X server have in common. Source it, then:
#   xvfb_strumenti Xvfb xdotool ...  stop unless every tool named is installed
#   xvfb_lavoro [GAME]               the scratch folder $lavoro, cleaned up at exit
#   xvfb_avvia 1280x1024x24          an X server of our own on a free display; sets DISPLAY
#   xvfb_finestre TITLE WIDTH        the game's windows: sets tavolo and entrata
#   xvfb_esci                        Partita, Esci on the table; waits for the game to end
# Put the game's process id in gioco_pid, so that the clean-up stops it as well.

xvfb_strumenti() {
  local t
  for t in "$@"; do
    command -v "$t" >/dev/null || { echo "missing $t: run scripts/installa-dipendenze.sh"; exit 1; }
  done
}

# The scratch folder $lavoro, with the private runtime folder Qt wants (mode 700) inside it,
# and a copy of the game $1 when given: run from there, the settings file it writes and the
# game it keeps land in the scratch folder. At exit the game and the server are stopped and
# the folder goes, read-only parts included.
xvfb_lavoro() {
  lavoro=$(mktemp -d)
  export XDG_RUNTIME_DIR=$lavoro/run
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  [ $# -eq 0 ] || cp "$1" "$lavoro/"
  xvfb=""
  gioco_pid=""
  trap xvfb_fine EXIT
}

xvfb_fine() {
  [ -n "$gioco_pid" ] && kill "$gioco_pid" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  chmod -R u+w "$lavoro" 2>/dev/null
  rm -rf "$lavoro"
}

# An X server with the screen $1 (width x height x depth). The server picks a free display
# itself and tells which, so that runs side by side never meet on one display.
xvfb_avvia() {
  local numero=""
  Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$lavoro/display" >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    numero=$(head -1 "$lavoro/display" 2>/dev/null)
    [ -n "$numero" ] && break
    sleep 0.1
  done
  [ -n "$numero" ] || { echo "Xvfb did not start"; exit 1; }
  export DISPLAY=":$numero"
  for _ in $(seq 100); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  xdpyinfo >/dev/null 2>&1 || { echo "Xvfb did not start"; exit 1; }
}

# Waits up to 20 s for a visible window whose title matches $1, then sets tavolo to the table
# (at least $2 pixels wide) and entrata to the name entry (the other one). One waiting client
# (xdotool --sync) rather than a loop of short-lived ones, which can crowd out the game's own
# connection to the server. Returns 1 when no window came up in time.
xvfb_finestre() {
  local titolo=$1 larghezza=$2 comparse=0 w
  timeout 20 xdotool search --sync --onlyvisible --name "$titolo" >/dev/null 2>&1 || comparse=1
  sleep 0.5
  tavolo=""
  entrata=""
  for w in $(xdotool search --onlyvisible --name "$titolo" 2>/dev/null); do
    eval "$(xdotool getwindowgeometry --shell "$w")"
    if [ "$WIDTH" -ge "$larghezza" ]; then
      tavolo=$w
    elif [ -z "$entrata" ]; then
      entrata=$w
    fi
  done
  return $comparse
}

# Partita, Esci from the table's menu (with no window manager the focus is given by hand),
# then up to 10 s for the game to end. Returns 1 when it is still running.
xvfb_esci() {
  xdotool windowfocus --sync "$tavolo" key alt+p
  sleep 0.5
  xdotool key e
  for _ in $(seq 100); do
    kill -0 "$gioco_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
