#!/usr/bin/env bash
# The Windows game's settings file and command line under Wine, on a private X server:
# settings_test.sh SCENARIO READ_BOX_EXE, where
#   keys-and-desktop  %APPDATA%\Quenvel2\settings.ini, as Notepad writes it (a byte-order mark,
#                     CRLF), binds A and D to left and right and picks the desktop's fullscreen:
#                     the window covers the screen at the desktop's 1024x768, a whole game is
#                     played with A and D, Alt+Enter goes to a window and back keeping the game and
#                     message 1025 to a window and back at the title, the display's mode never
#                     changing; then Escape on the title (status 1)
#   start-mode        `start` and the --window and --fullscreen that override it, and a file that
#                     --settings names: each opens its window with no box, then Escape on the title
#                     (status 1)
#   beside-switched-copy
#                     a copy in the desktop's fullscreen beside one that switched the display to
#                     640x480 covers the screen at that mode and leaves it so when it ends; then
#                     message 1025 takes the first copy to a window at 1024x768, and Escape on its
#                     title ends it (status 1)
#   bad-lines         a file with bad lines, one of them quoting text that is not ASCII: one box
#                     names the file once and lists every problem by its line; once it is
#                     dismissed the game starts with the file's good lines, and a switch shows no
#                     box again; then a folder in the file's place: one box saying it cannot be
#                     read, and the game as without settings; then 60 and 1,500 bad lines: the
#                     box, on the screen, tells 20 of them and how many more, and the game starts
#   refused           a command line the game refuses (--settings naming a missing file, with or
#                     without a file name, an unknown argument, one longer than a pipe's buffer):
#                     one box with its one line, no game window, status 2
#   printed           --help (and -h), --version and --list-keys write to the standard output, no
#                     window and status 0; the key names are the Linux game's, in the same order;
#                     --check-settings prints the file's problems (status 1) or that it has none
#                     (status 0); started by `start /wait` from Wine's console on a terminal,
#                     which like Windows gives a GUI program no standard output, the help and the
#                     check print into that console
#   clear-steady      tiles = clear and blink = steady: the tiles show the clear fills, a scoring
#                     drop shows its marked tiles in negative, and the game swaps at most 2 frames
#                     (counted in Wine's trace) between the drop's frame and the collapse's; then
#                     Escape three times the game over, the title and the end (status 1)
# READ_BOX_EXE (read_warning_box.exe) prints the text of the box. Each way out must leave the
# desktop at 1024x768. Needs WINE_TEMPLATE, SCRIPTS, GAME_EXE and TOGGLE_EXE in the environment,
# and GAME, the Linux game, for printed.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"
source "$here/../lib/wine_game.sh"
source "$here/../lib/whole_game.sh"
source "$here/../lib/steady_marks.sh"
scenario=${1:?scenario}
READ_BOX_EXE=${2:?read_warning_box.exe}
skip_unless_built "$GAME_EXE" "$TOGGLE_EXE" "$READ_BOX_EXE"

# The settings file's name as the game finds it (settings_file in tests/lib/wine_game.sh).
settings_name() {
  echo "C:\\users\\$(id -un)\\AppData\\Roaming\\Quenvel2\\settings.ini"
}

# expect_desktop_fullscreen: the game's window covers the whole screen at the desktop's own mode.
expect_desktop_fullscreen() {
  display_mode_is 1024 768 || fail "the display left the desktop's mode: $(xrandr | head -n1)"
  expect_client_area 0 0 1024 768
}

expect_window() {
  display_mode_is 1024 768 || fail "the display left the desktop's mode: $(xrandr | head -n1)"
  read_client_area
  ((CLIENT_WIDTH == 640 && CLIENT_HEIGHT == 480)) ||
    fail "the window's client area is ${CLIENT_WIDTH}x$CLIENT_HEIGHT, not 640x480"
}

# The board and the piece of the settled game: what a window and the fullscreen show alike. The
# score label is scaled into the screenshot from another size there, so its pixels differ.
board_and_piece_are() {
  shoot || return 1
  local state
  state=$(screen_state)
  [[ ${state% *} == "${1% *}" ]]
}

keys_and_desktop() {
  start_x_server xorg
  use_wine_prefix
  write_settings '[keys]' 'left = A' 'right = D' '' '[display]' 'fullscreen = desktop'
  start_wine_game
  wait_for_game_window
  wait_until 20 "the title in the desktop's fullscreen" title_is_shown
  expect_desktop_fullscreen
  play_whole_game a d

  start_play "a game in play"
  wait_for_settled_game "the game before Alt+Enter"
  local state=$SETTLED
  press_keys alt+Return
  wait_for_game_window "$WINDOW"
  wait_until 10 "the board and piece in the window" board_and_piece_are "$state"
  expect_window
  press_keys alt+Return
  expect_switched_game alt+Return 1024 768 "$state"
  expect_desktop_fullscreen

  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 20 "the title in the window after message 1025" title_is_shown
  expect_window
  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 20 "the title in the desktop's fullscreen after message 1025" title_is_shown
  expect_desktop_fullscreen

  tap_key Escape
  expect_status 1
}

# A game window other than the one given, where two games show windows of the same caption.
other_game_window_into() {
  local -n found=$1
  found=$(xwininfo -root -tree 2>/dev/null | grep -F " \"$GAME_WINDOW_CAPTION\": " |
    awk -v other="$2" '$1 != other { print $1; exit }') || true
  [[ -n $found ]]
}

# A copy in the desktop's fullscreen beside one that switched the display to 640x480: it covers the
# screen at that mode and, when it ends, leaves the other's mode alone.
beside_switched_copy() {
  start_x_server xorg
  use_wine_prefix
  start_wine_game
  wait_for_game_window
  wait_until 10 "the first copy's 640x480 mode" display_mode_is 640 480
  wait_until 20 "the title of the first copy" title_is_shown
  local first_pid=$GAME_PID first_window=$WINDOW

  printf '[display]\r\nfullscreen = desktop\r\n' >"$RUN/desktop.ini"
  start_wine_game --settings "Z:${RUN//\//\\}\\desktop.ini"
  wait_until 20 "the second copy's window" other_game_window_into WINDOW "$first_window"
  wait_until 10 "the keyboard focus on the second copy" focus_window "$WINDOW"
  wait_until 20 "the title of the second copy" title_is_shown
  expect_client_area 0 0 640 480
  tap_key Escape
  wait_for_game_end
  [[ $GAME_STATUS == 1 ]] || fail "the second copy ended with status $GAME_STATUS, not 1"
  display_mode_is 640 480 || fail "the second copy's end left the display in $(xrandr | head -n1)"

  # Wine gives the first copy's old window no keys once the other copy's window has gone; message
  # 1025 brings it a new one, in which the keys reach it again.
  GAME_PID=$first_pid
  WINDOW=$first_window
  wait_until 20 "the title of the first copy again" title_is_shown
  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 10 "the desktop's mode for the first copy's window" display_mode_is 1024 768
  wait_until 20 "the title in the first copy's window" title_is_shown
  tap_key Escape
  expect_status 1
}

# Each case: the `start` line of the file at the default place, the command line, and the mode the
# window opens in. NAMED is another file, with a name that is not ASCII, saying start = window.
start_cases() {
  NAMED="Z:${RUN//\//\\}\\réglages.ini"
  printf '[display]\r\nstart = window\r\n' >"$RUN/réglages.ini"
  START_CASES=(
    "start = window||window"
    "start = fullscreen|--window|window"
    "start = window|--fullscreen|switched"
    "start = fullscreen|--settings $NAMED|window"
  )
}

start_mode() {
  start_x_server xorg
  use_wine_prefix
  start_cases
  local case start arguments expected
  for case in "${START_CASES[@]}"; do
    IFS='|' read -r start arguments expected <<<"$case"
    echo "case: '$start' and '$arguments'"
    write_settings '[display]' "$start"
    # shellcheck disable=SC2086 # the arguments are words
    start_wine_game $arguments
    # The window of the game before has gone, and its id may come back.
    wait_for_game_window
    wait_until 20 "the title ('$start' and '$arguments')" title_is_shown
    expect_no_box
    if [[ $expected == window ]]; then
      expect_window
    else
      wait_until 10 "the 640x480 mode ('$start' and '$arguments')" display_mode_is 640 480
      expect_client_area 0 0 640 480
    fi
    tap_key Escape
    expect_status 1
  done
}

# expect_box_line NUMBER TEXT: the box holds the problem of line NUMBER of the settings file, and it
# quotes TEXT.
expect_box_line() {
  local line
  line=$(grep -- "^line $1: " <<<"$BOX_TEXT") || fail "the box names no line $1: $BOX_TEXT"
  [[ $line == "line $1: "*"'$2'"* ]] || fail "the box's line $1 does not quote '$2': $line"
}

# expect_box_head: the box's first line names the settings file, and no other line does.
expect_box_head() {
  [[ $(head -n 1 <<<"$BOX_TEXT") == "The settings file $(settings_name):" ]] ||
    fail "the box does not start with the file's name: $BOX_TEXT"
  (($(grep -cF -- "$(settings_name)" <<<"$BOX_TEXT") == 1)) ||
    fail "the box names the file more than once: $BOX_TEXT"
}

# box_is_on_screen: the whole box, its OK button included, lies on the 1024x768 screen.
box_is_on_screen() {
  local geometry
  geometry=$(xwininfo -id "$BOX" | awk '/Absolute upper-left X:/ { x = $4 }
    /Absolute upper-left Y:/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 }
    END { print x, y, x + w, y + h }')
  read -r left top right bottom <<<"$geometry"
  ((left >= 0 && top >= 0 && right <= 1024 && bottom <= 768)) ||
    fail "the box reaches past the screen: $geometry"
}

# many_bad_lines COUNT: a file of COUNT unknown names in [keys], on lines 2 to COUNT + 1: the box
# tells the first 20 and how many more; once it is dismissed the game starts.
many_bad_lines() {
  local lines=('[keys]') expected line
  expected="The settings file $(settings_name):"
  for ((line = 2; line <= $1 + 1; ++line)); do
    lines+=("jump$line = A")
    ((line > 21)) ||
      expected+=$'\n'"line $line: unknown name 'jump$line' in [keys]; the actions are left, right, drop, quit and help"
  done
  expected+=$'\n'"... and $(($1 - 20)) more problems"
  write_settings "${lines[@]}"
  start_wine_game
  wait_for_box
  [[ $BOX_TEXT == "$expected" ]] || fail "the box of $1 bad lines holds: $BOX_TEXT"
  box_is_on_screen
  dismiss_box
  wait_for_game_window
  wait_until 20 "the title after the box of $1 bad lines" title_is_shown
  tap_key Escape
  expect_status 1
}

bad_lines() {
  start_x_server xorg
  use_wine_prefix
  write_settings '[keys]' 'left = Föö' '' '[display]' 'start = window' 'colour = red'
  start_wine_game
  wait_for_box
  [[ -z $(find_window "$GAME_WINDOW_CAPTION") ]] || fail "the game window opened before the box"
  (($(wc -l <<<"$BOX_TEXT") == 3)) || fail "the box does not hold its head and two lines: $BOX_TEXT"
  expect_box_head
  expect_box_line 2 Föö
  expect_box_line 6 colour
  dismiss_box

  wait_for_game_window
  wait_until 20 "the title in the window after the box" title_is_shown
  expect_window
  press_keys alt+Return
  wait_for_game_window "$WINDOW"
  wait_until 10 "the 640x480 mode after Alt+Enter" display_mode_is 640 480
  wait_until 20 "the title in the fullscreen mode" title_is_shown
  expect_no_box
  tap_key Escape
  expect_status 1

  # A folder where the file should be cannot be read: its one line, then the game as without it.
  rm "$(settings_file)"
  mkdir "$(settings_file)"
  start_wine_game
  wait_for_box
  [[ $BOX_TEXT == "The settings file $(settings_name):"$'\n'"it cannot be read: "* &&
  $(wc -l <<<"$BOX_TEXT") -eq 2 ]] ||
    fail "the box does not tell the folder cannot be read: $BOX_TEXT"
  dismiss_box
  wait_for_game_window
  wait_until 10 "the 640x480 mode without the file's settings" display_mode_is 640 480
  wait_until 20 "the title without the file's settings" title_is_shown
  tap_key Escape
  expect_status 1

  rmdir "$(settings_file)"
  many_bad_lines 60
  many_bad_lines 1500
}

# Each case: what the box's one line must hold, then the arguments, all separated by |. The line
# shows a file's name as it shows any argument, its backslashes doubled.
refused_cases() {
  local missing="Z:${RUN//\//\\}\\no such folder\\réglages.ini" long
  long=$(printf 'long%.0s' {1..2000})
  REFUSED_CASES=(
    "'${missing//\\/\\\\}'|--settings|$missing"
    "--settings|--settings"
    "'--windowed'|--windowed"
    # Longer than the buffer of the pipe the line goes through on its way to the box.
    "'--$long'|--$long"
  )
}

refused() {
  start_x_server xvfb
  use_wine_prefix
  refused_cases
  local case expected arguments
  for case in "${REFUSED_CASES[@]}"; do
    IFS='|' read -r -a arguments <<<"$case"
    expected=${arguments[0]}
    arguments=("${arguments[@]:1}")
    echo "case: ${arguments[*]}"
    start_wine_game "${arguments[@]}"
    wait_for_box
    [[ $BOX_TEXT != *$'\n'* ]] || fail "the box for '${arguments[*]}' holds more than a line: $BOX_TEXT"
    [[ $BOX_TEXT == *"$expected"* ]] ||
      fail "the box for '${arguments[*]}' does not name $expected: $BOX_TEXT"
    [[ -z $(find_window "$GAME_WINDOW_CAPTION") ]] || fail "'${arguments[*]}' opened the game window"
    dismiss_box
    expect_status 2
  done
}

# expect_printed ARGUMENT EXPECTED-FILE: the game writes the file's text on its standard output
# (each line ended by CRLF, as Windows programs write text), opens no window and ends with status 0.
expect_printed() {
  local status=0
  wine "$GAME_EXE" "$1" >"$RUN/printed" 2>"$RUN/game.err" || status=$?
  ((status == 0)) || fail "$1 ended with status $status"
  tr -d '\r' <"$RUN/printed" | cmp -s - "$2" || fail "$1 printed: $(cat "$RUN/printed")"
  [[ -z $(find_window "$GAME_WINDOW_CAPTION") ]] || fail "$1 opened the game window"
  expect_no_box
}

# expect_checked STATUS TEXT: --check-settings prints TEXT (its lines ended by CRLF) on the standard
# output, opens no window and ends with STATUS.
expect_checked() {
  local status=0
  wine "$GAME_EXE" --check-settings >"$RUN/printed" 2>"$RUN/game.err" || status=$?
  ((status == $1)) || fail "--check-settings ended with status $status, not $1"
  [[ $(tr -d '\r' <"$RUN/printed") == "$2" ]] || fail "--check-settings printed: $(cat "$RUN/printed")"
  [[ -z $(find_window "$GAME_WINDOW_CAPTION") ]] || fail "--check-settings opened the game window"
  expect_no_box
}

# console_prints STATUS ARGUMENT...: the game started by `start /wait` from Wine's console on a
# terminal (as wide as no line wraps), which gives it no standard output, ends with STATUS; what it
# printed into the console, without the console's escapes and carriage returns, is in CONSOLE.
console_prints() {
  local status=$1 ended=0 command
  shift
  command=$(printf ' %q' "$@")
  timeout -k 2 60 script -eqc "stty cols 1000; cd '$RUN' && wine start /wait '$(basename "$GAME_EXE")'$command" \
    /dev/null >"$RUN/console" || ended=$?
  ((ended == status)) || fail "start /wait $* ended with status $ended, not $status"
  CONSOLE=$(sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' "$RUN/console" | tr -d '\r')
}

printed() {
  [[ -x ${GAME:-} ]] || skip "no Linux game to compare with"
  start_x_server xvfb
  use_wine_prefix
  local linux=$GAME
  "$linux" --list-keys >"$RUN/keys" || fail "the Linux game did not list its keys"
  expect_printed --list-keys "$RUN/keys"
  "$linux" --version >"$RUN/version" || fail "the Linux game did not print its version"
  expect_printed --version "$RUN/version"
  wine "$GAME_EXE" --help >"$RUN/help" 2>"$RUN/game.err" || fail "--help did not end with status 0"
  grep -q '^Usage: quenvel2 ' "$RUN/help" || fail "--help printed no usage: $(cat "$RUN/help")"
  grep -q -- '--list-keys' "$RUN/help" || fail "--help does not tell of --list-keys"
  grep -qF '%APPDATA%\Quenvel2\settings.ini' "$RUN/help" ||
    fail "--help does not name the settings file's place: $(cat "$RUN/help")"
  grep -qF 'Window message 1025' "$RUN/help" || fail "--help does not tell of message 1025"
  grep -qE 'USR1|255' "$RUN/help" && fail "--help tells of the Linux game's signal or status"
  wine "$GAME_EXE" -h >"$RUN/short-help" 2>"$RUN/game.err" || fail "-h did not end with status 0"
  cmp -s "$RUN/short-help" "$RUN/help" || fail "-h printed other than --help: $(head -n 3 "$RUN/short-help")"

  expect_checked 0 "no settings file at $(settings_name); the game plays without settings"
  write_settings '[display]' 'start = window'
  expect_checked 0 "$(settings_name): no problems"
  write_settings '[keys]' 'start = window' 'jump = A'
  local problems
  problems="$(settings_name):2: 'start' belongs in [display], not [keys]; this line is ignored
$(settings_name):3: unknown name 'jump' in [keys]; the actions are left, right, drop, quit and help"
  expect_checked 1 "$problems"

  # Into the console the game was started from; a name that is not ASCII shows as it is.
  command -v script >/dev/null || skip "no script(1) to give Wine's console a terminal"
  cp "$GAME_EXE" "$RUN/"
  console_prints 1 --check-settings
  [[ $CONSOLE == "$problems" ]] || fail "the check printed into the console: $CONSOLE"
  printf '[keys]\r\njump = A\r\n' >"$RUN/réglages.ini"
  console_prints 1 --check-settings --settings "Z:${RUN//\//\\}\\réglages.ini"
  [[ $CONSOLE == "Z:${RUN//\//\\}\\réglages.ini:2: unknown name 'jump'"* ]] ||
    fail "the check of réglages.ini printed into the console: $CONSOLE"
  console_prints 0 --help
  [[ $CONSOLE == "$(tr -d '\r' <"$RUN/help")" ]] || fail "--help printed into the console: $CONSOLE"
}

clear_steady() {
  start_x_server xorg
  use_wine_prefix
  write_settings '[display]' 'tiles = clear' 'blink = steady'
  # The classic fills are each more than the tolerance away from every clear fill, so a piece read
  # in the clear colors is a piece drawn in them.
  TILE_COLORS=("${CLEAR_TILE_COLORS[@]}")
  WINEDEBUG=-all,+wgl,+timestamp start_wine_game
  wait_for_game_window
  wait_until 10 "the 640x480 mode" display_mode_is 640 480
  wait_until 20 "the title with clear tiles and steady marks" title_is_shown
  start_play "play with the clear tiles"
  expect_steady_marks
  leave_to_title
  tap_key Escape
  expect_status 1
}

case $scenario in
  keys-and-desktop) keys_and_desktop ;;
  start-mode) start_mode ;;
  beside-switched-copy) beside_switched_copy ;;
  bad-lines) bad_lines ;;
  refused) refused ;;
  printed) printed ;;
  clear-steady) clear_steady ;;
  *) fail "unknown scenario $scenario" ;;
esac
echo "PASS: $scenario"
