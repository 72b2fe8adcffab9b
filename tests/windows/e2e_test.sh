#!/usr/bin/env bash
# The Windows game end to end under Wine, on a private X server: e2e_test.sh SCENARIO, where
#   refused-mode      Xvfb has no 640x480 mode: the warning, the fallback window, the title and a
#                     game in it, then a toggle to a window, one game played, Alt+Enter and F11
#                     into the desktop's fullscreen with no warning again, and the close request
#                     (status 0)
#   mode-switch       Xorg's dummy driver switches to 640x480: one game played fullscreen, toggles
#                     to a window and back, then Escape on the title (status 1); without
#                     `[game] best = on` no best score's folder is made
#   close-fullscreen  the close request in the fullscreen mode (status 0)
#   temp-is-a-file, temp-missing, temp-read-only, temp-full
#                     TMP and TEMP name a file, a missing folder, a read-only or a full one: the
#                     game starts all the same, Alt+Enter in play goes to a window and back
#                     showing the same game, then Escape on the title (status 1); what stands
#                     there is left as it was
#   switch-in-play    F11 and Alt+Enter in play go to a window and back, each time showing the
#                     same board, piece and score, a held F11 switching once; drops in the window
#                     after Alt+Enter land and score; F11 held 0.15 s and Alt+Enter held 0.1 s,
#                     twice each, every press switching; then Escape on the title (status 1)
#   idle              the game draws only when its picture changes: few buffer swaps, counted in
#                     Wine's trace, over an idle title in fullscreen; then message 1025 brings the
#                     window, Space a game, few swaps over it idle with its piece hanging, and
#                     Escape three times the game over, the title and the end (status 1)
#   openbox-keys      Xvfb with openbox and another window, drop bound to Space and Enter, the
#                     desktop's fullscreen: held switch keys as in switch-in-play each switch;
#                     Enter let go while Alt is held, and Left held while the other window takes
#                     the focus and let go there, each go up, so the next Left moves the piece;
#                     Left held through F11 moves the piece once; then Escape on the title
#                     (status 1)
# Each way out must leave the desktop at 1024x768. Usage: e2e_test.sh SCENARIO READ_BOX_EXE
# (read_warning_box.exe, which prints the text of the game's warning box). Needs WINE_TEMPLATE,
# SCRIPTS, GAME_EXE and TOGGLE_EXE in the environment.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"
source "$here/../lib/wine_game.sh"
READ_BOX_EXE=${2:?read_warning_box.exe}
skip_unless_built "$GAME_EXE" "$TOGGLE_EXE" "$READ_BOX_EXE"

request_close() {
  xdotool key alt+F4
}

# switch_to_desktop_fullscreen KEYS: once refused, the keys bring the desktop's fullscreen, with no
# warning again, and the title letterboxed into the whole screen.
switch_to_desktop_fullscreen() {
  press_keys "$1"
  wait_for_game_window "$WINDOW"
  window_is_gone "$BOX_CAPTION" || fail "$1 brought a warning again: $(wine "$READ_BOX_EXE" || true)"
  expect_client_area 0 0 1024 768
  wait_until 20 "the title in the desktop's fullscreen after $1" title_is_shown
  display_mode_is 1024 768 || fail "the display mode changed"
}

refused_mode() {
  start_x_server xvfb
  use_wine_prefix
  start_wine_game
  wait_until 20 "the warning box's text" read_box
  [[ $BOX_TEXT == "Mode Switch Failed."*"Running In Windowed Mode." ]] ||
    fail "the warning box says '$BOX_TEXT'"
  dismiss_warning_box
  wait_for_game_window
  expect_outer_size 640 480
  local fallbackX=$CLIENT_X fallbackY=$CLIENT_Y
  wait_until 20 "the title in the fallback window" title_is_shown
  # Its client area is smaller than 640x480, and the whole scene shows in it: the grid, the score
  # and the three piece tiles above the grid.
  start_play "a game in the fallback window with the whole scene: the grid, the score and the piece"

  # fullscreenWanted is still set, so the first toggle asks for a window.
  post_toggle
  wait_for_game_window "$WINDOW"
  expect_client_area "$fallbackX" "$fallbackY" 640 480
  display_mode_is 1024 768 || fail "the display mode changed"
  play_one_game

  switch_to_desktop_fullscreen alt+Return
  press_keys F11
  wait_for_game_window "$WINDOW"
  wait_until 20 "the title in a window after F11" title_is_shown
  switch_to_desktop_fullscreen F11
  request_close
  expect_status 0
}

mode_switch() {
  start_x_server xorg
  display_mode_is 1024 768 || fail "the Xorg desktop does not start at 1024x768"
  use_wine_prefix
  start_wine_game
  wait_for_game_window
  wait_until 10 "the 640x480 mode" display_mode_is 640 480
  expect_client_area 0 0 640 480
  play_one_game

  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 10 "the desktop mode for the window" display_mode_is 1024 768
  read_client_area
  ((CLIENT_WIDTH == 640 && CLIENT_HEIGHT == 480)) || fail "the window's client area is not 640x480"
  wait_until 20 "the title in the window" title_is_shown

  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 10 "the 640x480 mode again" display_mode_is 640 480
  expect_client_area 0 0 640 480
  wait_until 20 "the title in the fullscreen mode" title_is_shown

  tap_key Escape
  expect_status 1
  # The best score is kept only when the settings ask.
  [[ ! -e $WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Quenvel2 ]] ||
    fail "the game made its best score's folder without [game] best = on"
}

# start_fullscreen_on_xorg [ARRANGE...]: the game on the Xorg dummy server, switched to 640x480
# and showing the title; ARRANGE runs in the new prefix before the game starts.
start_fullscreen_on_xorg() {
  start_x_server xorg
  use_wine_prefix
  "${@:-true}"
  start_wine_game
  wait_for_game_window
  wait_until 10 "the 640x480 mode" display_mode_is 640 480
  wait_until 20 "the title" title_is_shown
}

close_fullscreen() {
  start_fullscreen_on_xorg
  request_close
  expect_status 0
}

# use_temp_folder PATH: TMP and TEMP of the prefix's user name the path through Wine's drive Z:.
# Wine takes them from the registry, never from the Unix environment.
use_temp_folder() {
  GAME_TEMP=$1
  local variable
  for variable in TMP TEMP; do
    wine reg add 'HKCU\Environment' /v "$variable" /d "Z:${GAME_TEMP//\//\\}" /f >/dev/null ||
      fail "$variable could not be set"
  done
  GAME_TEMP_HELD=$(what_is_at "$GAME_TEMP")
}

temp_is_a_file() {
  echo "the player's notes" >"$RUN/notes"
  use_temp_folder "$RUN/notes"
}
temp_missing() { use_temp_folder "$RUN/no such folder"; }
temp_read_only() {
  small_tmpfs "$RUN/read-only" read-only
  use_temp_folder "$RUN/read-only"
}
temp_full() {
  small_tmpfs "$RUN/full" full
  use_temp_folder "$RUN/full"
}

# bad_temp_folder ARRANGE: the game started with the temporary folder ARRANGE makes; Alt+Enter in
# play keeps the game both ways.
bad_temp_folder() {
  start_fullscreen_on_xorg "$1"
  start_play "a game in play"
  wait_for_settled_game "the game before Alt+Enter"
  switch_with alt+Return 1024 768
  switch_with alt+Return 640 480
  leave_to_title
  tap_key Escape
  expect_status 1
  [[ $(what_is_at "$GAME_TEMP") == "$GAME_TEMP_HELD" ]] || fail "the game changed $GAME_TEMP"
}

switch_in_play() {
  start_fullscreen_on_xorg
  start_play "a game in play"
  score_with_tiles_left
  tap_key Right
  wait_for_settled_game "the piece one column right"

  switch_with F11 1024 768
  switch_with F11 640 480
  wait_for_settled_game "the game before F11 is held"
  hold_switch_key F11 1024 768
  switch_with F11 640 480
  # Alt let go only in the new window opens no window menu: the keys still reach the game.
  local state=$SETTLED
  focus_window "$WINDOW"
  xdotool keydown alt key Return
  expect_switched_game alt+Return 1024 768 "$state"
  xdotool keyup alt
  drop_until_score
  switch_with alt+Return 640 480
  held_switches display_mode_is 1024 768 -- display_mode_is 640 480
  wait_until 10 "the same game after the held switches" game_state_is "$SETTLED"

  leave_to_title
  tap_key Escape
  expect_status 1
}

# held_switches WINDOW-CHECK... -- FULLSCREEN-CHECK...: from fullscreen, F11 held 0.15 s twice
# and Alt+Enter held 0.1 s twice, as a player holds them: each press switches.
held_switches() {
  local window=() fullscreen=()
  while [[ $1 != -- ]]; do
    window+=("$1")
    shift
  done
  fullscreen=("${@:2}")
  switch_holding F11 0.15 "${window[@]}"
  switch_holding F11 0.15 "${fullscreen[@]}"
  switch_holding alt+Return 0.1 "${window[@]}"
  switch_holding alt+Return 0.1 "${fullscreen[@]}"
}

# left_moves_after WHAT: the first Left after WHAT moves the piece of the settled game.
left_moves_after() {
  wait_for_settled_game "the game after: $*"
  local before
  before=$(piece_cells)
  tap_key Left
  wait_until 10 "the first Left to move the piece after: $*" piece_has_moved "$before"
}

# Left held while another window takes the focus, let go there, and the focus back on the game.
left_let_go_elsewhere() {
  wait_for_settled_game "the game before Left is held"
  local before
  before=$(piece_cells)
  focus_window "$WINDOW"
  xdotool keydown Left
  wait_until 10 "the held Left to move the piece" piece_has_moved "$before"
  xdotool windowactivate --sync "$OTHER_WINDOW" keyup Left
  xdotool windowactivate --sync "$WINDOW"
}

# Left held through F11 moves the piece once: the new window takes no press from it, its
# auto-repeat included, until it is let go and pressed again.
left_held_across_switch() {
  wait_for_settled_game "the game before Left is held across F11"
  local before moved
  before=$(piece_cells)
  focus_window "$WINDOW"
  xdotool keydown Left
  wait_until 10 "the held Left to move the piece" piece_has_moved "$before"
  moved=$(piece_cells)
  xdotool key F11
  wait_for_game_window "$WINDOW"
  wait_until 10 "the keyboard focus on the new window" focus_window "$WINDOW"
  # Left's auto-repeat starts within a second of its press.
  if poll_for 2 piece_has_moved "$moved"; then
    xdotool keyup Left
    fail "Left held into the new window moved the piece again"
  fi
  xdotool keyup Left
}

openbox_keys() {
  command -v xlogo >/dev/null || skip "xlogo (x11-apps) is not installed"
  start_x_server xvfb
  start_window_manager
  xlogo -geometry 200x200+800+500 >/dev/null 2>&1 &
  wait_until 10 "xlogo's window" find_window_into OTHER_WINDOW xlogo
  use_wine_prefix
  write_settings '[keys]' 'drop = Space, Enter' '' '[display]' 'fullscreen = desktop'
  start_wine_game
  wait_for_game_window
  wait_until 20 "the title in the desktop's fullscreen" title_is_shown
  start_play "a game in play"
  held_switches client_size_is 640 480 -- client_size_is 1024 768

  wait_for_settled_game "the game before Enter is let go with Alt held"
  focus_window "$WINDOW"
  xdotool keydown Return keydown Alt_L keyup Return keyup Alt_L
  left_moves_after "Enter let go while Alt was held"
  left_let_go_elsewhere
  left_moves_after "Left let go in another window"
  left_held_across_switch
  left_moves_after "Left held into a new window and let go"

  leave_to_title
  tap_key Escape
  expect_status 1
}

idle() {
  WINEDEBUG=-all,+wgl start_fullscreen_on_xorg
  # Wine's trace holds the title's frame: the count is of the game's own swaps.
  (($(swap_count) >= 1)) || fail "Wine's trace holds no swap of the title"
  expect_few_swaps_while "the idle title" title_is_shown

  post_toggle
  wait_for_game_window "$WINDOW"
  wait_until 10 "the desktop mode for the window" display_mode_is 1024 768
  wait_until 20 "the title in the window" title_is_shown
  start_play "a game in the window"
  expect_few_swaps_while "an idle game with its piece hanging" play_is_shown

  leave_to_title
  tap_key Escape
  expect_status 1
}

case ${1:?scenario} in
  refused-mode) refused_mode ;;
  mode-switch) mode_switch ;;
  close-fullscreen) close_fullscreen ;;
  temp-is-a-file | temp-missing | temp-read-only | temp-full) bad_temp_folder "${1//-/_}" ;;
  switch-in-play) switch_in_play ;;
  idle) idle ;;
  openbox-keys) openbox_keys ;;
  *) fail "unknown scenario $1" ;;
esac
echo "PASS: $1"
