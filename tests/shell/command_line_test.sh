#!/usr/bin/env bash
# The real game answers --help and --version and refuses anything else before it opens a window:
# with no display at all it never reaches the video, which would end it with status 255.
set -euo pipefail
run=$(mktemp -d "${TMPDIR:-/tmp}/quenvel2-command-line.XXXXXX")
trap 'rm -rf "$run"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the game without a display: arguments; sets STATUS and leaves its output in $run.
run_game() {
  STATUS=0
  timeout -k 2 20 env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$@" >"$run/out" 2>"$run/err" || STATUS=$?
}

run_game --help
[[ $STATUS -eq 0 ]] || fail "--help ended with status $STATUS"
grep -q "^Usage: quenvel2" "$run/out" || fail "--help printed no usage line"
[[ ! -s $run/err ]] || fail "--help wrote to stderr: $(cat "$run/err")"

run_game --version
[[ $STATUS -eq 0 ]] || fail "--version ended with status $STATUS"
grep -qxE "quenvel2 [0-9]+\.[0-9]+\.[0-9]+" "$run/out" || fail "--version printed: $(cat "$run/out")"

for arguments in "--windowed" "-h" "--help --version"; do
  # shellcheck disable=SC2086 # each case is a list of words
  run_game $arguments
  [[ $STATUS -eq 2 ]] || fail "'$arguments' ended with status $STATUS, not 2"
  [[ $(wc -l <"$run/err") -eq 1 ]] || fail "'$arguments' wrote $(wc -l <"$run/err") lines to stderr"
  grep -q "unknown argument" "$run/err" || fail "'$arguments': $(cat "$run/err")"
  [[ ! -s $run/out ]] || fail "'$arguments' wrote to stdout"
done
echo "PASS"
