#!/usr/bin/env bash
# Wine for the Windows tests: a throw-away copy of the prepared prefix, its wineserver stopped and
# the copy removed at the end, and the skip of a test whose Windows program was not built.
# Sourced after tests/lib/x_session.sh (which makes RUN); needs WINE_TEMPLATE, the prefix that
# wine_prefix.sh made.

export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

# The copy shares the template's large, never-written system files by hard links; the registry
# files, which wineserver rewrites, are copied.
use_wine_prefix() {
  [[ -f $WINE_TEMPLATE/system.reg ]] || fail "no Wine prefix at $WINE_TEMPLATE"
  export WINEPREFIX=$RUN/prefix
  cp -al "$WINE_TEMPLATE" "$WINEPREFIX"
  local registry
  for registry in "$WINEPREFIX"/*.reg; do
    cp --remove-destination "$WINE_TEMPLATE/$(basename "$registry")" "$registry"
  done
}

# skip_unless_built PROGRAM...: skips the test when the Windows build lacks a program it runs.
skip_unless_built() {
  local program
  for program in "$@"; do
    [[ -f $program ]] || skip "no Windows program $program; make windows builds it"
  done
}

# Only the test's own copy: a WINEPREFIX inherited from the caller is not the test's to stop.
stop_wine() {
  if [[ ${WINEPREFIX:-} == "$RUN/prefix" && -d $WINEPREFIX ]]; then
    wineserver -k 2>/dev/null || true
    wineserver -w 2>/dev/null || true
  fi
}

trap 'stop_wine; finish' EXIT
