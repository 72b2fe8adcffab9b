#!/usr/bin/env bash
# Gamepads in the real game, through SDL's virtual pads (tests/e2e/virtual_pad.cpp, preloaded and
# driven through a FIFO), judged on screenshots. pads_test.sh LIBRARY MODE, MODE one of:
#   play      Xorg: A from the title, D-pad and stick moves, Start's drop, a keyboard Left held
#             across a pad Left, an unplug while holding Left, a replug, Back's exit with status 1
#   switch    openbox: a pad plugged in after the start, Alt+Enter with a pad button held
#   mappings  Xorg: SDL_GAMECONTROLLERCONFIG, the player's gamecontrollerdb.txt, a malformed one
#   bad       Xorg: axes at their extremes, presses and an unplug in one batch, 8 pads at once
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"

readonly PAD_LIBRARY=$1 MODE=$2
[[ -f $PAD_LIBRARY ]] || fail "no virtual pad library at '$PAD_LIBRARY'"
[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"

# SDL's numbers of the standard layout's buttons and axes.
readonly BUTTON_A=0 BUTTON_B=1 BUTTON_X=2 BUTTON_Y=3 BUTTON_BACK=4 BUTTON_GUIDE=5 BUTTON_START=6
readonly BUTTON_DPAD_UP=11 BUTTON_DPAD_DOWN=12 BUTTON_DPAD_LEFT=13 BUTTON_DPAD_RIGHT=14
readonly AXIS_LEFT_X=0 AXIS_LEFT_Y=1 AXIS_RIGHT_X=2 AXIS_TRIGGER_LEFT=4

export QUENVEL2_PAD_FIFO=$RUN/pads QUENVEL2_PAD_LOG=$RUN/pads.log
mkfifo "$QUENVEL2_PAD_FIFO"

# start_pad_game [PADS]: the game with the pad library, PADS pads plugged in from its start.
start_pad_game() {
  : >"$QUENVEL2_PAD_LOG"
  QUENVEL2_PADS_AT_START=${1:-0} LD_PRELOAD=$PAD_LIBRARY start_game
  wait_for_game_window
  wait_until 10 "the display in 640x480" display_mode_is 640 480
  wait_until 10 "the title" title_is_shown
}

batches_done() {
  grep -q "^done $1\$" "$QUENVEL2_PAD_LOG"
}

# pad COMMANDS: one batch of commands (virtual_pad.cpp), done once the library logs it.
pad() {
  local batch
  batch=$(($(grep -c '^done' "$QUENVEL2_PAD_LOG" || true) + 1))
  echo "$*" >"$QUENVEL2_PAD_FIFO"
  wait_until 10 "the pads to do: $*" batches_done "$batch"
  ! grep '^error' "$QUENVEL2_PAD_LOG" || fail "the pad library refused: $*"
}

# pad_press_until PAD BUTTON DESCRIPTION CHECK...: holds the button until CHECK succeeds, then
# lets it go. As with press_until, a press lost to a frame that saw no release is tried again.
pad_press_until() {
  local place=$1 button=$2 description=$3 attempt
  shift 3
  for attempt in 1 2 3; do
    pad "press $place $button"
    if poll_for 20 "$@"; then
      pad "release $place $button"
      return 0
    fi
    pad "release $place $button"
  done
  fail "three presses of pad $place's button $button did not bring: $description"
}

# pad_push_until PAD X DESCRIPTION CHECK...: the left stick pushed to X until CHECK, then centred.
pad_push_until() {
  local place=$1 x=$2 description=$3
  shift 3
  pad "axis $place $AXIS_LEFT_X $x"
  poll_for 20 "$@" || fail "the stick of pad $place at $x did not bring: $description"
  pad "axis $place $AXIS_LEFT_X 0"
}

# pad_start_play PAD BUTTON: the button on the title starts a game whose piece would not score.
PIECE=""
pad_start_play() {
  local attempt
  for attempt in $(seq 20); do
    pad_press_until "$1" "$2" "play from the title by pad $1's button $2" play_is_shown
    PIECE=$(piece_cells)
    piece_would_score "$PIECE" || return 0
    leave_to_title
  done
  fail "no piece without a scoring tile in 20 games"
}

# stays_for SECONDS DESCRIPTION CHECK...: CHECK holds for SECONDS; for what must not happen.
stays_for() {
  local seconds=$1 description=$2
  shift 2
  HELD_SINCE=""
  wait_until $((seconds + 10)) "$description for $seconds s" held_for "$seconds" "$@"
}

pad_quit_from_title() {
  pad "press $1 $BUTTON_BACK"
  pad "release $1 $BUTTON_BACK"
  wait_for_game_end
  [[ $GAME_STATUS -eq 1 ]] || fail "Back on the title ended the game with status $GAME_STATUS, not 1"
  display_mode_is 1024 768 || fail "Back left the display in $(xrandr | head -n1)"
}

play_with_pads() {
  start_x_server xorg
  start_pad_game 1
  pad_start_play 0 "$BUTTON_A"
  local rightmost one_right landed
  rightmost=$(shifted "$PIECE" $((9 - $(columns_of "$PIECE" | tail -n1))))
  pad_press_until 0 "$BUTTON_DPAD_LEFT" "D-pad Left to wrap the piece right" piece_is "$rightmost"
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right to wrap it back" piece_is "$PIECE"
  one_right=$(shifted "$PIECE" 1)
  pad_push_until 0 32767 "the stick right to move the piece a column" piece_is "$one_right"
  pad_push_until 0 -32768 "the stick left to move it back" piece_is "$PIECE"
  pad_push_until 0 20000 "the stick right again" piece_is "$one_right"

  # Keyboard and pad hold one Left between them: the pad's press and release while the key is
  # down neither move the piece again nor let Left go.
  xdotool keydown Left
  poll_for 20 piece_is "$PIECE" || fail "a held keyboard Left did not move the piece back"
  pad "press 0 $BUTTON_DPAD_LEFT"
  stays_for 1 "the piece in place under both Lefts" piece_is "$PIECE"
  pad "release 0 $BUTTON_DPAD_LEFT"
  stays_for 1 "the piece in place under the keyboard's Left" piece_is "$PIECE"
  xdotool keyup Left
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right after both Lefts" piece_is "$one_right"

  # A pad unplugged while it holds Left lets go of it: the keyboard's next Left moves.
  pad "press 0 $BUTTON_DPAD_LEFT"
  poll_for 20 piece_is "$PIECE" || fail "D-pad Left did not move the piece before the unplug"
  pad "detach 0"
  press_until Left "a keyboard Left after the unplug" piece_is "$rightmost"
  # Plugged in again, it plays at once.
  pad "attach 0"
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right of the replugged pad" piece_is "$PIECE"
  landed=$(landing_cells "$PIECE")
  pad_press_until 0 "$BUTTON_START" "Start's drop ($landed)" board_shows "$landed"
  leave_to_title
  pad_quit_from_title 0
}

case $MODE in
  play) play_with_pads ;;
  *) fail "unknown mode '$MODE'" ;;
esac
echo "PASS"
