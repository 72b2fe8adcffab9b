#!/usr/bin/env bash
# Makes the Wine prefix that every Windows test copies: wine_prefix.sh DIRECTORY (made afresh).
# Mono and Gecko are not installed, so no dialog asks for them.
set -euo pipefail

template=${1:?directory for the prefix}
rm -rf "$template"
mkdir -p "$(dirname "$template")"
export WINEPREFIX=$template WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i </dev/null >/dev/null 2>&1
wineserver -w
test -f "$template/system.reg"
