#!/usr/bin/env bash
# What the player really sounds like: a private PulseAudio server with a null sink, the
# player driven through it, and its monitor recorded and measured.
#   suono_reale.sh SUONA_WAV DEFAULT_WAV
# Checks that a default sound is heard, that a new sound cuts the one playing (they must
# not mix) and that an empty path stops the sound. Skips where PulseAudio is missing.
set -u

SUONA=$1
PREDEFINITO=$2

for programma in pulseaudio pactl pacat parecord sox; do
  if ! command -v "$programma" >/dev/null 2>&1; then
    echo "skipped: $programma is not installed"
    exit 0
  fi
done

LAVORO=$(mktemp -d)
export XDG_RUNTIME_DIR=$LAVORO/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset PULSE_SERVER
export HOME=$LAVORO # the server keeps its cookie and state here, not in the user's home
SERVER=""
TENUTA=""
REGISTRA=""

pulisci() {
  [ -n "$REGISTRA" ] && kill "$REGISTRA" 2>/dev/null && wait "$REGISTRA" 2>/dev/null
  [ -n "$TENUTA" ] && kill "$TENUTA" 2>/dev/null && wait "$TENUTA" 2>/dev/null
  [ -n "$SERVER" ] && kill "$SERVER" 2>/dev/null && wait "$SERVER" 2>/dev/null
  rm -rf "$LAVORO"
}
trap pulisci EXIT

cat > "$LAVORO/null.pa" <<'PA'
load-module module-native-protocol-unix auth-anonymous=1
load-module module-null-sink sink_name=nullsink sink_properties=device.description=NullSink
set-default-sink nullsink
set-default-source nullsink.monitor
PA
pulseaudio --daemonize=no --system=false --exit-idle-time=-1 -n -F "$LAVORO/null.pa" \
  --log-target=file:"$LAVORO/pa.log" &
SERVER=$!
for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
pactl info >/dev/null 2>&1 || { echo "FAIL: pulseaudio does not answer"; cat "$LAVORO/pa.log"; exit 1; }

# A stream of zeros keeps the sink running, so the recording loses nothing.
pacat --playback --latency-msec=20 --device=nullsink --format=s16le --rate=44100 --channels=2 \
  /dev/zero & TENUTA=$!
sleep 3

# registra NAME STEP...: records the monitor while the player runs the steps.
registra() {
  local nome=$1
  shift
  parecord --latency-msec=20 --device=nullsink.monitor --file-format=wav "$LAVORO/$nome.wav" &
  REGISTRA=$!
  sleep 0.5
  "$SUONA" "$@"
  local esito=$?
  sleep 0.3
  kill -INT "$REGISTRA"
  wait "$REGISTRA" 2>/dev/null
  REGISTRA=""
  if [ "$esito" -ne 0 ]; then
    echo "FAIL: the player exited with $esito"
    exit 1
  fi
}

# rms FILE [EFFECTS...]: the RMS amplitude of the first channel after the effects.
rms() {
  local file=$1
  shift
  sox "$file" -n remix 1 "$@" stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}

# decimi_con_banda FILE LOW HIGH: how many tenths of a second hold the band LOW-HIGH Hz.
decimi_con_banda() {
  sox "$1" -t dat - remix 1 sinc "$2-$3" 2>/dev/null | awk -v finestra=4410 '
    /^;/ { next }
    { somma += $2 * $2; if (++n == finestra) { if (sqrt(somma / n) > 0.02) conta++; somma = 0; n = 0 } }
    END { print conta + 0 }'
}

falliti=0
controlla() {
  local descrizione=$1 condizione=$2
  if awk "BEGIN { exit !($condizione) }"; then
    echo "ok: $descrizione"
  else
    echo "FAIL: $descrizione ($condizione)"
    falliti=$((falliti + 1))
  fi
}

# 1. A default sound is heard.
registra predefinito "$PREDEFINITO" +2000
livello=$(rms "$LAVORO/predefinito.wav")
controlla "the default sound is heard (RMS $livello)" "$livello > 0.01"

# 2. A new sound cuts the one playing: 440 Hz, then 880 Hz 300 ms later, both 2 s long.
sox -n -r 44100 -c 2 -b 16 "$LAVORO/la.wav" synth 2 sine 440 vol 0.5
sox -n -r 44100 -c 2 -b 16 "$LAVORO/la_alto.wav" synth 2 sine 880 vol 0.5
registra taglio "$LAVORO/la.wav" +300 "$LAVORO/la_alto.wav" +2500
la=$(decimi_con_banda "$LAVORO/taglio.wav" 400 480)
alto=$(decimi_con_banda "$LAVORO/taglio.wav" 840 920)
controlla "the first sound stops when the second starts ($la tenths of 440 Hz)" "$la >= 2 && $la <= 6"
controlla "the second sound plays whole ($alto tenths of 880 Hz)" "$alto >= 17"

# 3. An empty path stops the sound.
registra fermo "$LAVORO/la.wav" +300 stop +1500
la=$(decimi_con_banda "$LAVORO/fermo.wav" 400 480)
controlla "an empty path stops the sound ($la tenths of 440 Hz)" "$la >= 2 && $la <= 6"

if [ "$falliti" -ne 0 ]; then
  echo "$falliti failed"
  exit 1
fi
echo "real sound: all checks passed"
