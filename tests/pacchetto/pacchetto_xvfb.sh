#!/usr/bin/env bash
# The game as a player gets it from the Debian package: builds the package (with its lintian,
# desktop-entry and metadata checks), unpacks it into a scratch root that is then made
# read-only, and plays the unpacked game on a real X server as a user whose home is a
# scratch folder. The name typed at the first start must come back from the settings file,
# which has to land, complete, in that home's configuration folder with no error box; a
# second start must read it back. Last, the same files in a folder that can be written keep
# the settings file beside the program, as a portable copy always has.
# Usage: pacchetto_xvfb.sh <source folder> <build folder>
set -u
sorgenti=$1
build=$2
# shellcheck source=tests/screen/xvfb_comune.sh
. "$(dirname "$0")/../screen/xvfb_comune.sh"
xvfb_strumenti Xvfb xdotool xdpyinfo xprop dpkg lintian desktop-file-validate appstreamcli
xvfb_lavoro
errore() { echo "FAIL: $*"; [ -f "$lavoro/log" ] && cat "$lavoro/log"; exit 1; }

# 1. The package, with every check of the packaging script.
SCANSAPUNTI_SENZA_COMPILARE=1 SCANSAPUNTI_BUILD=$build "$sorgenti/scripts/pacchetto.sh" || errore "packaging failed"
pacchetto=$(ls "$build"/scansapunti_*_amd64.deb) || errore "no package in $build"

# 2. Unpacked into a scratch root made read-only, as an installed game's folders are.
radice=$lavoro/radice
dpkg -x "$pacchetto" "$radice" || errore "dpkg -x failed"
chmod -R a-w "$radice"
gioco=$radice/usr/games/scansapunti
[ -x "$gioco" ] || errore "no game in the package"

# The command line answers without a display and opens no window.
"$gioco" --version | grep -qx "scansapunti [0-9.]*" || errore "--version"
env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$lavoro/casa0" "$gioco" --help |
  grep -qF "$lavoro/casa0/.config/scansapunti/scansapunti.ini" || errore "--help does not say where the settings are"
uscita=$(env -u DISPLAY -u QT_QPA_PLATFORM "$gioco" --nessuna 2>&1); codice=$?
[ "$codice" -eq 2 ] && [ "$(printf '%s\n' "$uscita" | wc -l)" -eq 1 ] ||
  errore "an unknown option gave exit code $codice and: $uscita"
"$radice/usr/games/scansapunti-sim" --version | grep -qx "scansapunti-sim [0-9.]*" ||
  errore "simulator --version"

# 3. A real X server of our own (the server picks a free display number).
xvfb_avvia 1280x1024x24

# Starts the game as a user whose home is $1, optionally types a name into the name entry,
# confirms it, answers Sì when $4 says the interrupted game is offered, checks the table
# window, and quits from the menu. The program has to end on its own: an error box would
# keep it waiting.
partita() {
  local programma=$1 casa=$2 nome=${3:-} riprendi=${4:-}
  mkdir -p "$casa"
  env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME HOME="$casa" "$programma" >"$lavoro/log" 2>&1 &
  gioco_pid=$!
  local tavolo entrata
  xvfb_finestre "^ Scansapunti '95$" 500 || errore "no window"
  [ -n "$tavolo" ] && [ -n "$entrata" ] || errore "no table or no name entry"
  # The launcher finds our menu entry (and so our icon) from the running window.
  xprop -id "$tavolo" WM_CLASS | grep -q '"Scansapunti"' || errore "window class: $(xprop -id "$tavolo" WM_CLASS)"
  xdotool windowfocus --sync "$entrata"
  [ -z "$nome" ] || xdotool type --delay 30 "$nome"
  xdotool key Return
  if [ -n "$riprendi" ]; then
    local domanda
    domanda=$(timeout 10 xdotool search --sync --onlyvisible --name "^ Partita interrotta$" 2>/dev/null | head -1)
    [ -n "$domanda" ] || errore "the interrupted game was not offered"
    xdotool windowfocus --sync "$domanda" key Return
  fi
  sleep 2
  if ! xvfb_esci; then
    xdotool search --name "^Scansapunti '95$" >/dev/null 2>&1 && errore "an error box is up"
    errore "the game did not end after Partita, Esci"
  fi
  wait "$gioco_pid" || errore "the game ended with an error"
  gioco_pid=""
  if grep -qi "warning\|critical\|fatal" "$lavoro/log"; then cat "$lavoro/log"; fi
}

# The 32 lines of the settings file, each ended by CR LF, with the name on line 2.
controlla_file() {
  local file=$1 nome=$2
  [ -f "$file" ] || errore "no settings file at $file"
  [ "$(wc -l <"$file")" -eq 32 ] || errore "$file has $(wc -l <"$file") lines"
  [ "$(grep -c $'\r$' "$file")" -eq 32 ] || errore "$file: not every line ends with CR LF"
  [ "$(sed -n 1p "$file")" = $'[Scansapunti\'95]\r' ] || errore "$file: first line"
  [ "$(sed -n 2p "$file")" = "$nome"$'\r' ] || errore "$file: line 2 is $(sed -n 2p "$file")"
  # The default sounds are the installed ones.
  sed -n 15p "$file" | grep -q "/usr/share/scansapunti,s_0__.wav" || errore "$file: sound line $(sed -n 15p "$file")"
}

casa=$lavoro/casa1
partita "$gioco" "$casa" Pacco
file=$casa/.config/scansapunti/scansapunti.ini
controlla_file "$file" Pacco
[ -z "$(find "$radice" -name scansapunti.ini)" ] || errore "a settings file inside the read-only tree"
echo "first start: $file written"

# The game quit in the middle is kept in the same folder, and offered at the next start.
[ -f "$casa/.config/scansapunti/scansapunti.partita" ] || errore "no saved game beside the settings"
# The second start proposes the name read back from the file; confirming it keeps it.
partita "$gioco" "$casa" "" riprendi
controlla_file "$file" Pacco
echo "second start: the name came back from the file"

# 4. The same files where they can be written: the settings file beside the program.
portatile=$lavoro/portatile
cp -r "$radice" "$portatile"
chmod -R u+w "$portatile"
casa=$lavoro/casa2
partita "$portatile/usr/games/scansapunti" "$casa" Porta
controlla_file "$portatile/usr/games/scansapunti.ini" Porta
[ ! -e "$casa/.config/scansapunti" ] || errore "a portable game wrote into the home folder"
echo "portable copy: the settings file beside the program"
echo "package test passed"
