#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its checks need. Safe to run again:
# it only installs what is missing. Runs apt through sudo when not root.
set -euo pipefail

PACCHETTI=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libcli11-dev
  fonts-dejavu-core fonts-liberation2
  xvfb xauth xdotool x11-utils imagemagick
  dbus at-spi2-core python3-pyatspi  # the screen-reader check (AT-SPI)
  pulseaudio pulseaudio-utils sox
  clang libclang-rt-14-dev  # the fuzz target (libFuzzer)
  libxcb1-dev               # the start-up timer of scripts/benchmark.sh
  # the Debian package (scripts/pacchetto.sh: CPack finds the binaries for dpkg-shlibdeps
  # with file) and its checks
  dpkg-dev file lintian appstream desktop-file-utils
  qt6-translations-l10n     # Qt's own Italian texts (standard buttons, file pickers)
)

mancanti=()
for p in "${PACCHETTI[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    mancanti+=("$p")
  fi
done

if [ ${#mancanti[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "Installing: ${mancanti[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${mancanti[@]}"
