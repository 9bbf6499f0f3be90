#!/usr/bin/env bash
# Builds the Debian package build/scansapunti_<version>_amd64.deb with CPack, then checks it
# with lintian (errors fail the script) and the installed desktop entry and AppStream metadata
# with desktop-file-validate and appstreamcli.
# Install it with: apt install ./build/scansapunti_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
# SCANSAPUNTI_SENZA_COMPILARE=1 packs what is already built; SCANSAPUNTI_BUILD names another
# build folder than build/.
if [ "${SCANSAPUNTI_SENZA_COMPILARE:-}" != 1 ]; then
  ./scripts/installa-dipendenze.sh
  ./scripts/compila.sh
fi
cd "${SCANSAPUNTI_BUILD:-build}"
rm -f scansapunti_*_amd64.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; exit 1; }
pacchetto=$(ls scansapunti_*_amd64.deb)

# The desktop files as they land under /usr.
prova=$(mktemp -d)
trap 'rm -rf "$prova"' EXIT
dpkg -x "$pacchetto" "$prova"
desktop-file-validate "$prova"/usr/share/applications/*.desktop
esito=$(appstreamcli validate --no-net "$prova"/usr/share/metainfo/*.metainfo.xml) || {
  echo "$esito"
  exit 1
}

# Errors fail; the warnings that remain are printed.
radice=(); [ "$(id -u)" -ne 0 ] || radice=(--allow-root)
lintian "${radice[@]}" --fail-on error "$pacchetto" || {
  echo "lintian found errors in $pacchetto"
  exit 1
}
echo "built $PWD/$pacchetto"
