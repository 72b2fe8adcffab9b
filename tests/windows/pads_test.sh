#!/usr/bin/env bash
# The Windows game's gamepads under Wine, on a private X server: pads_test.sh SCENARIO STANDIN_DLL,
# where STANDIN_DLL is the stand-in xinput1_4.dll (tests/windows/xinput_standin) whose pads the
# test sets through a file, and
#   play        one pad: A on the title starts a game, the D-pad and the stick at its extremes
#               move, Start drops; a pad Left tapped while the keyboard's Left is held moves
#               nothing more, nor does one while the keyboard's focus is away; a pad gone while
#               holding Right lets go of it, and plugged in again plays at once; it plays on in
#               the window Alt+Enter brings and starts a game on the title message 1025 brings;
#               Back ends the game, leaves the game over and quits on the title (status 1)
#   idle        a pad connected and idle: few buffer swaps over the title and over a game, the
#               pad asked often, the empty slots about once a second
#   four-pads   four pads at once, each playing, one holding every other button and every other
#               axis at its extreme, which do nothing
#   no-xinput   no XInput library where the game looks, only stand-ins planted in the working
#               directory and on PATH, which do not load: the keyboard plays, no message, Escape
#               quits (status 1)
# Needs WINE_TEMPLATE, SCRIPTS, GAME_EXE and TOGGLE_EXE in the environment.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"
source "$here/../lib/wine_game.sh"
scenario=${1:?scenario}
standin_dll=${2:?the stand-in xinput1_4.dll}
skip_unless_built "$GAME_EXE" "$TOGGLE_EXE" "$standin_dll"

# The XInput buttons the game binds, and all the others together.
readonly PAD_LEFT=0x0004 PAD_RIGHT=0x0008 PAD_START=0x0010 PAD_BACK=0x0020 PAD_A=0x1000
readonly PAD_OTHER_BUTTONS=0xEFC3

# The game runs from a copy of its own with the stand-in beside it; Wine's own xinput1_4 yields.
use_standin_pads() {
  mkdir -p "$RUN/bin"
  cp "$GAME_EXE" "$standin_dll" "$RUN/bin/"
  GAME_EXE=$RUN/bin/quenvel2.exe
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4=n"
  export QUENVEL2_PADS_STATE="Z:$RUN/pads" QUENVEL2_PADS_LOG="Z:$RUN/pads.log"
  : >"$RUN/pads.log"
}

# PADS[slot]: "buttons lx ly rx ry left-trigger right-trigger" of the pad in the slot; unset while
# the slot has none.
declare -A PADS=()

write_pads() {
  local slot
  : >"$RUN/pads.new"
  for slot in "${!PADS[@]}"; do
    echo "$slot ${PADS[$slot]}" >>"$RUN/pads.new"
  done
  mv "$RUN/pads.new" "$RUN/pads"
}

asks_of() {
  grep -c "^$1\$" "$RUN/pads.log" || true
}

asks_beyond() {
  (($(asks_of "$1") > $2))
}

# pad_seen SLOT: waits until the game has asked the slot after the last write. The stand-in reads
# the file before it logs a question, so a question logged after one seen now read the new file.
pad_seen() {
  local before
  before=$(asks_of "$1")
  wait_until 10 "the game to ask pad slot $1" asks_beyond "$1" $((before + 1))
}

# put_pad SLOT BUTTONS [LX [LY RX RY LT RT]]: the pad in the slot holds that, and the game saw it.
put_pad() {
  local slot=$1 buttons=$2 lx=${3:-0}
  shift $(($# < 3 ? $# : 3))
  PADS[$slot]="$buttons $lx ${*:-0 0 0 0 0}"
  write_pads
  pad_seen "$slot"
}

# set_pad: as put_pad, in the focused window. Pads play only there, and a window that has just
# gone fullscreen may have lost the focus since it was given, as for tap_key.
set_pad() {
  focus_window "$WINDOW" || true
  put_pad "$@"
}

unplug_pad() {
  unset "PADS[$1]"
  write_pads
  pad_seen "$1"
}

# tap_pad SLOT BUTTONS: the buttons pressed and let go, each seen by the game.
tap_pad() {
  set_pad "$1" "$2"
  set_pad "$1" 0
}

# moved_by ACTION...: the settled game's piece moves after the actions.
moved_by() {
  echo "moved by: $*"
  wait_for_settled_game "the game before: $*"
  local before
  before=$(piece_cells)
  "$@"
  wait_until 10 "the piece to move after: $*" piece_has_moved "$before"
}

# unmoved_by ACTION...: the settled game stays as it was after the actions.
unmoved_by() {
  wait_for_settled_game "the game before: $*"
  local before=$SETTLED
  "$@"
  wait_for_settled_game "the game after: $*"
  [[ $SETTLED == "$before" ]] || fail "the game changed after: $*"
}

pad_starts_play() {
  local attempt
  for attempt in 1 2 3; do
    tap_pad "$1" $PAD_A
    poll_for 10 play_is_shown && return 0
  done
  fail "three taps of A on pad $1 did not start a game"
}

# Back on pad SLOT ends the game, leaves the game over and quits on the title with status 1.
back_out_with_pad() {
  tap_pad "$1" $PAD_BACK
  wait_until 10 "the game-over screen after Back" game_over_is_shown
  tap_pad "$1" $PAD_BACK
  wait_until 10 "the title after Back" title_is_shown
  # Back let go on the title ends the game, which then asks no more.
  set_pad "$1" $PAD_BACK
  PADS[$1]="0 0 0 0 0 0 0"
  write_pads
  wait_for_game_end
  [[ $GAME_STATUS == 1 ]] || fail "Back on the title ended the game with status $GAME_STATUS, not 1"
  # On a busy machine the X server may show the mode given back a moment after the game is gone.
  wait_until 20 "the desktop given its 1024x768 mode back" display_mode_is 1024 768
}

# start_on_xorg [ARRANGE]: the game fullscreen on Xorg showing the title; ARRANGE runs in the new
# prefix before the game starts.
start_on_xorg() {
  start_x_server xorg
  use_wine_prefix
  "${@:-true}"
  start_wine_game
  wait_for_game_window
  wait_until 10 "the 640x480 mode" display_mode_is 640 480
  wait_until 20 "the title" title_is_shown
}

stick_left() {
  set_pad 0 0 -32768
  set_pad 0 0 0
}
stick_right() {
  set_pad 0 0 32767
  set_pad 0 0 0
}
drop_with_start() {
  tap_pad 0 $PAD_START
  wait_until 10 "the dropped tiles on the board" bottom_row_has_a_tile
}
keyboard_left_down() {
  focus_window "$WINDOW"
  xdotool keydown Left
}
# How often Wine's X11 driver has told the game that the focus went to a window not Wine's, for a
# game started with WINEDEBUG=+event.
focus_losses() {
  grep -c 'lost focus, setting fg to desktop' "$RUN/game.err" || true
}
focus_losses_beyond() {
  (($(focus_losses) > $1))
}
# Pad Left tapped while the keyboard's focus is on the root window, away from the game. Wine hears
# of the focus leaving in its own time, so the pad is touched once the game has been told.
unfocused_pad_left() {
  local losses
  losses=$(focus_losses)
  xdotool windowfocus --sync "$(xwininfo -root | awk '/Window id:/ { print $4 }')"
  wait_until 10 "the game told that the focus left" focus_losses_beyond "$losses"
  put_pad 0 $PAD_LEFT
  put_pad 0 0
}
unplug_holding_right() {
  set_pad 0 $PAD_RIGHT
  unplug_pad 0
}

play() {
  use_standin_pads
  plug_pads_before_start 0
  WINEDEBUG=-all,+event start_on_xorg
  pad_starts_play 0
  moved_by tap_pad 0 $PAD_LEFT
  moved_by stick_left
  moved_by stick_right
  drop_with_start

  # The keyboard's Left moves once; the pad's Left under it is the same held key.
  moved_by keyboard_left_down
  unmoved_by tap_pad 0 $PAD_LEFT
  xdotool keyup Left
  moved_by tap_pad 0 $PAD_LEFT
  unmoved_by unfocused_pad_left
  # Wine gives a window without a window manager its focus back only on a click, as a player
  # would.
  xdotool mousemove --window "$WINDOW" 320 240 click 1
  moved_by tap_pad 0 $PAD_LEFT

  # Gone while holding Right: Right lets go, or the keyboard's Left would wait for it.
  moved_by unplug_holding_right
  moved_by tap_key Left
  set_pad 0 0
  moved_by tap_pad 0 $PAD_RIGHT

  wait_for_settled_game "the game before Alt+Enter"
  switch_with alt+Return 1024 768
  moved_by tap_pad 0 $PAD_LEFT
  # Message 1025 brings the title in the other mode, where the pad starts a game.
  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 10 "the 640x480 mode after message 1025" display_mode_is 640 480
  wait_until 20 "the title after message 1025" title_is_shown
  pad_starts_play 0

  back_out_with_pad 0
}

# plug_pads_before_start SLOT...: pads at rest in the slots, there before the game starts.
plug_pads_before_start() {
  local slot
  for slot in "$@"; do
    PADS[$slot]="0 0 0 0 0 0 0"
  done
  write_pads
}

# expect_idle_pads DESCRIPTION CHECK...: as expect_few_swaps_while, and over that stretch the
# connected pad in slot 0 is asked often and each empty slot about once a second.
expect_idle_pads() {
  local since=$EPOCHREALTIME slot asked=() seconds
  for slot in 0 1 2 3; do
    asked[slot]=$(asks_of "$slot")
  done
  expect_few_swaps_while "$@"
  seconds=$(awk -v now="$EPOCHREALTIME" -v since="$since" 'BEGIN { print int(now - since) }')
  for slot in 0 1 2 3; do
    asked[slot]=$(($(asks_of "$slot") - asked[slot]))
  done
  echo "over $seconds s of $1 the pad was asked ${asked[0]} times, the empty slots" \
    "${asked[1]}, ${asked[2]} and ${asked[3]} times"
  ((asked[0] >= 10 * seconds)) || fail "the connected pad was asked only ${asked[0]} times"
  for slot in 1 2 3; do
    ((asked[slot] <= seconds + 2)) || fail "the empty slot $slot was asked ${asked[slot]} times"
  done
}

idle() {
  use_standin_pads
  plug_pads_before_start 0
  WINEDEBUG=-all,+wgl start_on_xorg
  expect_idle_pads "the idle title" title_is_shown
  pad_starts_play 0
  expect_idle_pads "an idle game with its piece hanging" play_is_shown
  back_out_with_pad 0
}

four_pads() {
  use_standin_pads
  plug_pads_before_start 0 1 2 3
  start_on_xorg
  pad_starts_play 2
  moved_by tap_pad 0 $PAD_LEFT
  moved_by tap_pad 1 $PAD_RIGHT
  unmoved_by set_pad 2 $PAD_OTHER_BUTTONS 0 -32768 32767 -32768 255 255
  moved_by set_pad 2 $PAD_OTHER_BUTTONS 32767 -32768 32767 -32768 255 255
  set_pad 2 0
  moved_by tap_pad 3 $PAD_LEFT
  tap_pad 3 $PAD_START
  wait_until 10 "the dropped tiles on the board" bottom_row_has_a_tile
  back_out_with_pad 1
}

# No XInput library in System32 nor beside the game, and Wine's own kept out: none loads, and the
# keyboard plays as ever. A stand-in planted in the working directory and one in a folder on PATH,
# where a search by the bare name finds them, are not loaded either.
plant_xinput_elsewhere() {
  rm -f "$WINEPREFIX"/drive_c/windows/system32/xinput*.dll
  mkdir -p "$RUN/work" "$RUN/on-path"
  cp "$standin_dll" "$RUN/work/xinput1_4.dll"
  cp "$standin_dll" "$RUN/on-path/xinput9_1_0.dll"
  export WINEPATH="Z:${RUN//\//\\}\\on-path"
}

no_xinput() {
  export WINEDLLOVERRIDES="$WINEDLLOVERRIDES;xinput1_4,xinput1_3,xinput9_1_0=n"
  WINEDEBUG=-all,+loaddll start_on_xorg plant_xinput_elsewhere
  play_one_game
  [[ -z $(find_window "$BOX_CAPTION") ]] || fail "a message came up without XInput"
  ! grep -i 'Loaded L".*xinput' "$RUN/game.err" >&2 || fail "an XInput library loaded"
  tap_key Escape
  wait_for_game_end
  [[ $GAME_STATUS == 1 ]] || fail "Escape on the title ended the game with status $GAME_STATUS"
}

case $scenario in
  play) play ;;
  idle) idle ;;
  four-pads) four_pads ;;
  no-xinput) no_xinput ;;
  *) fail "unknown scenario $scenario" ;;
esac
echo "PASS: $scenario"
