#!/usr/bin/env bash
# The real game answers --help (and -h), --version, --list-keys and --check-settings, and refuses a
# bad command line or a --settings file that does not exist, before it opens a window: with no
# display at all it never reaches the video, which would end it with status 255. An answer that
# cannot be written (a full device, a closed stdout) ends it with status 2 and one line. A file of
# many problems tells 20 of them at start, and --check-settings all of them.
set -euo pipefail
run=$(mktemp -d "${TMPDIR:-/tmp}/quenvel2-command-line.XXXXXX")
trap 'rm -rf "$run"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs the game without a display: arguments; sets STATUS and leaves its output in $run.
# The default settings file is the one in $run/config.
run_game() {
  STATUS=0
  timeout -k 2 20 env -u DISPLAY -u WAYLAND_DISPLAY XDG_CONFIG_HOME="$run/config" "$GAME" "$@" \
    >"$run/out" 2>"$run/err" || STATUS=$?
}

run_game --help
[[ $STATUS -eq 0 ]] || fail "--help ended with status $STATUS"
grep -q "^Usage: quenvel2" "$run/out" || fail "--help printed no usage line"
[[ ! -s $run/err ]] || fail "--help wrote to stderr: $(cat "$run/err")"

cp "$run/out" "$run/help"
run_game -h
[[ $STATUS -eq 0 ]] || fail "-h ended with status $STATUS"
cmp -s "$run/out" "$run/help" || fail "-h printed other than --help: $(head -n 3 "$run/out")"

run_game --version
[[ $STATUS -eq 0 ]] || fail "--version ended with status $STATUS"
grep -qxE "quenvel2 [0-9]+\.[0-9]+\.[0-9]+" "$run/out" || fail "--version printed: $(cat "$run/out")"

run_game --list-keys
[[ $STATUS -eq 0 ]] || fail "--list-keys ended with status $STATUS"
[[ $(head -n 1 "$run/out") == A && $(tail -n 1 "$run/out") == "Right Alt" ]] ||
  fail "--list-keys printed: $(head -n 3 "$run/out")"
grep -qx "Keypad Page Down" "$run/out" || fail "--list-keys printed no 'Keypad Page Down'"
[[ $(grep -x -A1 F10 "$run/out" | tail -n 1) == "F11 (cannot be bound: it switches the display)" ]] ||
  fail "--list-keys does not mark F11: $(grep F11 "$run/out")"
[[ ! -s $run/err ]] || fail "--list-keys wrote to stderr: $(cat "$run/err")"

# refused LINE ARGUMENTS...: the game refuses the arguments with status 2, nothing on stdout and
# LINE, the one line on stderr, up to the hint that follows it.
refused() {
  local line=$1
  shift
  run_game "$@"
  [[ $STATUS -eq 2 ]] || fail "'$*' ended with status $STATUS, not 2"
  [[ $(wc -l <"$run/err") -eq 1 ]] || fail "'$*' wrote $(wc -l <"$run/err") lines to stderr"
  [[ $(cat "$run/err") == "$line; quenvel2 --help lists what it takes" ]] ||
    fail "'$*': $(cat "$run/err")"
  [[ ! -s $run/out ]] || fail "'$*' wrote to stdout"
}
refused "quenvel2: unknown argument '--windowed'" --windowed
refused "quenvel2: unknown argument '-H'" -H
refused "quenvel2: -h takes no other argument" -h --window
refused "quenvel2: --help takes no other argument" --help --version
refused "quenvel2: --settings needs a file name" --window --settings
refused "quenvel2: the settings file '/nonexistent' does not exist" --settings /nonexistent
refused "quenvel2: the settings file '$run/none.ini' does not exist" --settings="$run/none.ini" --window
refused "quenvel2: unknown argument 'two\\nlines\\x1b'" $'two\nlines\e'

# An answer that cannot be written: stdout on a full device, and stdout closed.
for argument in --help --version --list-keys; do
  for target in full closed; do
    STATUS=0
    if [[ $target == full ]]; then
      timeout -k 2 20 env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$argument" >/dev/full 2>"$run/err" ||
        STATUS=$?
    else
      timeout -k 2 20 env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" "$argument" >&- 2>"$run/err" ||
        STATUS=$?
    fi
    [[ $STATUS -eq 2 ]] || fail "$argument on a $target stdout ended with status $STATUS, not 2"
    [[ $(wc -l <"$run/err") -eq 1 ]] ||
      fail "$argument on a $target stdout wrote $(wc -l <"$run/err") lines to stderr"
    grep -q "^quenvel2: writing to stdout failed: " "$run/err" ||
      fail "$argument on a $target stdout: $(cat "$run/err")"
  done
done
# The settings file at its default place, and another that --settings names; BAD has 60 lines of
# problems.
mkdir -p "$run/config/quenvel2"
default=$run/config/quenvel2/settings.ini
bad=$run/bad.ini
{
  echo '[keys]'
  for ((line = 2; line <= 61; ++line)); do
    echo "jump$line = A"
  done
} >"$bad"
problem_line() {
  echo "$bad:$1: unknown name 'jump$1' in [keys]; the actions are left, right, drop, quit and help"
}

# check_settings STATUS OUT ARGUMENTS...: --check-settings with the arguments ends with STATUS,
# prints OUT and writes nothing to stderr.
check_settings() {
  local status=$1 out=$2
  shift 2
  run_game --check-settings "$@"
  [[ $STATUS -eq $status ]] || fail "--check-settings $* ended with status $STATUS, not $status"
  [[ $(cat "$run/out") == "$out" ]] || fail "--check-settings $* printed: $(head -n 3 "$run/out")"
  [[ ! -s $run/err ]] || fail "--check-settings $* wrote to stderr: $(cat "$run/err")"
}
check_settings 0 "no settings file at $default; the game plays without settings"
printf '[display]\nstart = window\n' >"$default"
check_settings 0 "$default: no problems"
all=$(for ((line = 2; line <= 61; ++line)); do problem_line $line; done)
check_settings 1 "$all" --settings "$bad"
check_settings 1 "$all" --window --settings="$bad"
cp "$bad" "$default"
check_settings 1 "${all//$bad/$default}"
refused "quenvel2: the settings file '$run/none.ini' does not exist" --check-settings --settings "$run/none.ini"

# At start the same file tells 20 problems and how many more, before the video (which fails here).
run_game --settings "$bad"
told=$(for ((line = 2; line <= 21; ++line)); do problem_line $line; done)
[[ $(head -n 21 "$run/err") == "$told"$'\n'"... and 40 more problems" ]] ||
  fail "the start told: $(head -n 22 "$run/err")"
[[ $(grep -c "^$bad:" "$run/err") -eq 20 ]] || fail "the start told $(grep -c "^$bad:" "$run/err") problems"
echo "PASS"
