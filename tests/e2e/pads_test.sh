#!/usr/bin/env bash
# Gamepads in the real game, through SDL's virtual pads (tests/e2e/virtual_pad.cpp, preloaded and
# driven through a FIFO), judged on screenshots. pads_test.sh LIBRARY MODE, MODE one of:
#   play      Xorg: the idle title with a pad, A from the title, D-pad and stick moves, Start's drop, a keyboard Left held
#             across a pad Left, an unplug while holding Left, a replug, Back's exit with status 1
#   switch    openbox: a pad plugged in after the start, Alt+Enter with a pad button and the stick held, and
#             A after SIGUSR1's toggle back
#   mappings  Xorg: SDL_GAMECONTROLLERCONFIG, the player's gamecontrollerdb.txt, a malformed one, one
#             with a NUL byte and lines at the length bound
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

# pad_hold_until PAD BUTTON DESCRIPTION CHECK...: presses the button and holds it until CHECK
# succeeds. As with press_until, a press lost to a frame that saw no release is tried again; so is
# one that came while SDL had not yet told the game of its window's focus, the focus that a window
# gone fullscreen may have lost since it was given (as in tap_key) and that a pad needs to play.
pad_hold_until() {
  local place=$1 button=$2 description=$3 attempt
  shift 3
  for attempt in 1 2 3; do
    if [[ -n ${WINDOW:-} ]]; then
      focus_window "$WINDOW" || true
    fi
    sleep 0.25
    pad "press $place $button"
    poll_for 20 "$@" && return 0
    pad "release $place $button"
  done
  fail "three presses of pad $place's button $button did not bring: $description"
}

# pad_press_until PAD BUTTON DESCRIPTION CHECK...: the same, and the button let go.
pad_press_until() {
  pad_hold_until "$@"
  pad "release $1 $2"
}

# pad_tap_until PAD BUTTON DESCRIPTION CHECK...: a tap of the button, held a quarter of a second as
# tap_key holds a key, for what acts on the release (the title's start); tried up to three times.
pad_tap_until() {
  local place=$1 button=$2 description=$3 attempt
  shift 3
  for attempt in 1 2 3; do
    if [[ -n ${WINDOW:-} ]]; then
      focus_window "$WINDOW" || true
    fi
    pad "press $place $button"
    sleep 0.25
    pad "release $place $button"
    poll_for 10 "$@" && return 0
  done
  fail "three taps of pad $place's button $button did not bring: $description"
}

# pad_push_until PAD X DESCRIPTION CHECK...: the left stick pushed to X until CHECK, then centred.
# As with pad_hold_until, a push that came while the window had lost the focus is tried again: the
# stick, held out of the centre across the focus's return, counts only once centred again.
pad_push_until() {
  local place=$1 x=$2 description=$3 attempt
  shift 3
  for attempt in 1 2 3; do
    if [[ -n ${WINDOW:-} ]]; then
      focus_window "$WINDOW" || true
    fi
    sleep 0.25
    pad "axis $place $AXIS_LEFT_X $x"
    if poll_for 20 "$@"; then
      pad "axis $place $AXIS_LEFT_X 0"
      return 0
    fi
    pad "axis $place $AXIS_LEFT_X 0"
  done
  fail "three pushes of pad $place's stick to $x did not bring: $description"
}

# pad_start_play PAD BUTTON: the button on the title starts a game whose piece would not score.
PIECE=""
pad_start_play() {
  local attempt
  for attempt in $(seq 20); do
    pad_tap_until "$1" "$2" "play from the title by pad $1's button $2" play_is_shown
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

# pad_quit_from_title PAD: Back on the title, tried again while the window may lack the focus.
pad_quit_from_title() {
  local attempt
  for attempt in 1 2 3; do
    if [[ -n ${WINDOW:-} ]]; then
      focus_window "$WINDOW" || true
    fi
    # Each change pumped at once: a virtual pad is read by its state, so a press let go before the
    # game's next read of the pads would be no press at all.
    pad "press $1 $BUTTON_BACK; pump"
    pad "release $1 $BUTTON_BACK; pump"
    poll_for 10 game_has_ended && break
  done
  wait_for_game_end
  [[ $GAME_STATUS -eq 1 ]] || fail "Back on the title ended the game with status $GAME_STATUS, not 1"
  display_mode_is 1024 768 || fail "Back left the display in $(xrandr | head -n1)"
}

# has_dropped BOARD SCORE: the board or the score label is no longer as it was.
has_dropped() {
  shoot && [[ $(board_values) != "$1" || $(score_label_sum) != "$2" ]]
}

# The CPU time of the game in clock ticks (user and system).
game_cpu_ticks() {
  awk '{ print $14 + $15 }' "/proc/$GAME_PID/stat"
}

play_with_pads() {
  start_x_server xorg
  log_swaps
  start_pad_game 1
  # SDL polls its events every millisecond while a joystick is plugged in; the game's wait does
  # not, and draws nothing while the title stands.
  local ticks
  ticks=$(game_cpu_ticks)
  expect_few_swaps_while "the title with a pad plugged in" title_is_shown
  echo "$(($(game_cpu_ticks) - ticks)) clock ticks of CPU ($(getconf CLK_TCK) a second) on the idle title"
  pad_start_play 0 "$BUTTON_A"
  local rightmost one_right before score
  rightmost=$(shifted "$PIECE" $((9 - $(columns_of "$PIECE" | tail -n1))))
  pad_press_until 0 "$BUTTON_DPAD_LEFT" "D-pad Left to wrap the piece right" piece_is "$rightmost"
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right to wrap it back" piece_is "$PIECE"
  one_right=$(shifted "$PIECE" 1)
  pad_push_until 0 32767 "the stick right to move the piece a column" piece_is "$one_right"
  pad_push_until 0 -32768 "the stick left to move it back" piece_is "$PIECE"
  pad_push_until 0 20000 "the stick right again" piece_is "$one_right"

  # Keyboard and pad hold one Left between them: the pad's press and release while the key is
  # down neither move the piece again nor let Left go. A Left that the game saw before the
  # stick's centring still met the stick's move latched; it is pressed again, as press_until does.
  local attempt held=no
  for attempt in 1 2 3; do
    xdotool sleep 0.25 keydown Left
    if poll_for 20 piece_is "$PIECE"; then
      held=yes
      break
    fi
    xdotool keyup Left
  done
  [[ $held == yes ]] || fail "three presses of a held keyboard Left did not move the piece back"
  pad "press 0 $BUTTON_DPAD_LEFT"
  stays_for 1 "the piece in place under both Lefts" piece_is "$PIECE"
  pad "release 0 $BUTTON_DPAD_LEFT"
  stays_for 1 "the piece in place under the keyboard's Left" piece_is "$PIECE"
  xdotool keyup Left
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right after both Lefts" piece_is "$one_right"

  # A pad unplugged while it holds Left lets go of it: the keyboard's next Left moves.
  pad_hold_until 0 "$BUTTON_DPAD_LEFT" "D-pad Left before the unplug" piece_is "$PIECE"
  pad "detach 0"
  press_until Left "a keyboard Left after the unplug" piece_is "$rightmost"
  # Plugged in again, it plays at once.
  pad "attach 0"
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right of the replugged pad" piece_is "$PIECE"
  # A drop lands tiles on the board or scores.
  shoot
  before=$(board_values) score=$(score_label_sum)
  pad_press_until 0 "$BUTTON_START" "Start's drop" has_dropped "$before" "$score"
  leave_to_title
  pad_quit_from_title 0
}

# Alt+Enter with a pad's Right and stick held: the new window shows the game as it was and neither
# the held button nor the stick's jitter presses again there; the pad plays on in the new window
# and after SIGUSR1's toggle back.
switch_with_pads() {
  start_x_server xorg
  start_window_manager
  start_pad_game 0
  pad "attach 0"
  pad_start_play 0 "$BUTTON_A"
  local one_right two_right state
  one_right=$(shifted "$PIECE" 1)
  two_right=$(shifted "$PIECE" 2)
  pad_hold_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right before Alt+Enter" piece_is "$one_right"
  pad "axis 0 $AXIS_LEFT_X 32767"
  shoot
  state=$(screen_state)
  press_keys alt+Return
  expect_switched_game "Alt+Enter" 1024 768 "$state"
  # The stick held right with it jitters in the new window: it waits for the centre.
  pad "axis 0 $AXIS_LEFT_X 30000"
  stays_for 1 "the game as it was with D-pad Right and the stick held into the new window" \
    game_state_is "$state"
  pad "release 0 $BUTTON_DPAD_RIGHT; axis 0 $AXIS_LEFT_X 0"
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right in the new window" piece_is "$two_right"
  # SIGUSR1's toggle back to fullscreen comes back at the title.
  kill -USR1 "$GAME_PID"
  wait_for_game_window "$WINDOW"
  wait_until 10 "the display in 640x480 again" display_mode_is 640 480
  wait_until 10 "the title after the toggle back" title_is_shown
  pad_tap_until 0 "$BUTTON_A" "play by A after the toggle back" play_is_shown
  leave_to_title
  pad_quit_from_title 0
}

# the stderr of the game is empty, or its one line names FILE and says WHAT.
stderr_is() {
  if [[ -z $1 ]]; then
    [[ ! -s $RUN/game.err ]] || fail "the game wrote to stderr: $(cat "$RUN/game.err")"
    return
  fi
  echo "the game's stderr: $(cat "$RUN/game.err")"
  [[ $(wc -l <"$RUN/game.err") -eq 1 ]] && grep -qF "$1" "$RUN/game.err" &&
    grep -qF "$2" "$RUN/game.err" || fail "stderr is not one line naming $1 with '$2'"
}

# A mapping for the virtual pad's GUID that swaps A and B: B then starts a game, which SDL's own
# mapping of a virtual pad leaves to A.
swapped_mapping() {
  echo "$1,Quenvel2 swapped pad,a:b1,b:b0,back:b4,start:b6,dpleft:b13,dpright:b14,leftx:a0,platform:Linux,"
}

# start_mapped_game BUTTON: the game with one pad from its start, which BUTTON starts on the title.
start_mapped_game() {
  start_pad_game 1
  pad_tap_until 0 "$1" "play from the title by button $1" play_is_shown
  leave_to_title
  pad_quit_from_title 0
}

mappings_of_player() {
  start_x_server xorg
  local home=$RUN/home config=$RUN/config guid
  mkdir -p "$home/.config/quenvel2" "$config/quenvel2"
  # XDG_CONFIG_HOME not absolute: the file in ~/.config. Its lines are no mappings, but for one of
  # another platform; SDL's own mapping still plays.
  printf '%s\n' "# the player's mappings" "this is no mapping" "" "03000000,half a mapping" \
    "030000005e0400008e02000000000000,Some pad,a:b0,platform:Windows," \
    >"$home/.config/quenvel2/gamecontrollerdb.txt"
  HOME=$home XDG_CONFIG_HOME=relative/config start_mapped_game "$BUTTON_A"
  stderr_is "$home/.config/quenvel2/gamecontrollerdb.txt" "2 line(s)"
  guid=$(awk '$1 == "guid" { print $3; exit }' "$QUENVEL2_PAD_LOG")
  [[ -n $guid ]] || fail "the pad library logged no GUID"

  # The file in $XDG_CONFIG_HOME is honoured: B starts.
  swapped_mapping "$guid" >"$config/quenvel2/gamecontrollerdb.txt"
  HOME=$home XDG_CONFIG_HOME=$config start_mapped_game "$BUTTON_B"
  stderr_is ""

  # The file is read by length: a mapping of 1023 bytes is taken (B starts), a NUL byte is a
  # problem of its own that leaves the next line a line, and a line over 1024 bytes is too long.
  local mapping
  mapping=$(swapped_mapping "$guid")
  mapping=${mapping/swapped pad/swapped pad$(printf 'x%.0s' $(seq $((1023 - ${#mapping}))))}
  ((${#mapping} == 1023)) || fail "the long mapping is ${#mapping} bytes long"
  {
    echo "$mapping"
    printf '# comment\0tail\n'
    echo "this is no mapping"
    echo "03000000,half a mapping"
    printf 'y%.0s' $(seq 1025)
    echo
  } >"$config/quenvel2/gamecontrollerdb.txt"
  HOME=$home XDG_CONFIG_HOME=$config start_mapped_game "$BUTTON_B"
  stderr_is "$config/quenvel2/gamecontrollerdb.txt" \
    "4 line(s) of the controller mappings $config/quenvel2/gamecontrollerdb.txt are left out, the first at line 2: the line holds a NUL byte"

  # SDL_GAMECONTROLLERCONFIG is honoured too, beside a mapping file that cannot be read (a
  # directory in its place; XDG_CONFIG_HOME empty is ~/.config).
  rm "$home/.config/quenvel2/gamecontrollerdb.txt"
  mkdir "$home/.config/quenvel2/gamecontrollerdb.txt"
  HOME=$home XDG_CONFIG_HOME="" SDL_GAMECONTROLLERCONFIG=$(swapped_mapping "$guid") \
    start_mapped_game "$BUTTON_B"
  stderr_is "$home/.config/quenvel2/gamecontrollerdb.txt" "Is a directory"
}

# A pad that does all a pad can at once and goes away in the middle of it, and eight of them.
bad_pad_input() {
  start_x_server xorg
  start_pad_game 1
  pad_start_play 0 "$BUTTON_A"
  local one_right cells state
  one_right=$(shifted "$PIECE" 1)
  # Every axis but the left stick's x at its extreme and every button the game does not bind held.
  shoot
  state=$(screen_state)
  pad "axis 0 $AXIS_LEFT_Y -32768; axis 0 $AXIS_RIGHT_X 32767; axis 0 3 -32768;" \
    "axis 0 $AXIS_TRIGGER_LEFT 32767; axis 0 5 32767; press 0 $BUTTON_B; press 0 $BUTTON_X;" \
    "press 0 $BUTTON_Y; press 0 $BUTTON_GUIDE; press 0 $BUTTON_DPAD_UP; press 0 $BUTTON_DPAD_DOWN;" \
    "press 0 7; press 0 8; press 0 9; press 0 10"
  stays_for 1 "the game as it was with every unbound input at its extreme" game_state_is "$state"
  pad_press_until 0 "$BUTTON_DPAD_RIGHT" "D-pad Right beside them" piece_is "$one_right"

  # Presses and the unplug in one batch of events: whatever they did, nothing stays held, so the
  # keyboard's Right moves.
  pad "press 0 $BUTTON_DPAD_LEFT; press 0 $BUTTON_START; axis 0 $AXIS_LEFT_X -32768; pump; detach 0"
  wait_for_settled_game "the game after the unplug"
  [[ $(wc -w <<<"$(piece_cells)") -eq 3 ]] || fail "no piece after the unplug"
  cells=$(piece_cells)
  press_until Right "a keyboard Right after the unplug" piece_has_moved "$cells"

  # Eight pads at once: any of them plays; all unplugged at once, the keyboard plays on.
  pad "attach 0; attach 1; attach 2; attach 3; attach 4; attach 5; attach 6; attach 7"
  cells=$(piece_cells)
  pad_press_until 7 "$BUTTON_DPAD_RIGHT" "pad 7's D-pad Right" piece_has_moved "$cells"
  cells=$(piece_cells)
  pad_push_until 3 -32768 "pad 3's stick left" piece_has_moved "$cells"
  pad "press 5 $BUTTON_DPAD_LEFT; press 6 $BUTTON_DPAD_RIGHT; detach 0; detach 1; detach 2;" \
    "detach 3; detach 4; detach 5; detach 6; detach 7"
  wait_for_settled_game "the game after unplugging the eight"
  cells=$(piece_cells)
  press_until Left "a keyboard Left after unplugging the eight" piece_has_moved "$cells"
  leave_to_title
  quit_from_title 1024 768
}

case $MODE in
  play) play_with_pads ;;
  switch) switch_with_pads ;;
  mappings) mappings_of_player ;;
  bad) bad_pad_input ;;
  *) fail "unknown mode '$MODE'" ;;
esac
echo "PASS"
