#!/usr/bin/env bash
# The Windows game under Wine for the end-to-end tests: starting it, the toggle message, the
# screenshot's layout, the window's place and size, and the board. Sourced after
# tests/lib/x_session.sh and wine_session.sh; needs GAME_EXE (quenvel2.exe) and TOGGLE_EXE
# (post_toggle_message.exe), and READ_BOX_EXE (read_warning_box.exe, which prints the text of the
# game's warning box) for the boxes.

# The screenshot is laid out as the scene, so that scene positions are the same in every mode,
# also in the fallback window of a refused mode switch, whose client area is smaller.
shoot() {
  shoot_scene
}

# start_wine_game [ARGUMENT...]: the game started with these arguments from a directory of its
# own, holding a file named "temp" that is not the game's.
start_wine_game() {
  mkdir -p "$RUN/work"
  echo "not the game's" >"$RUN/work/temp"
  printf '#!/bin/bash\ncd "%s" && exec wine "%s"' "$RUN/work" "$GAME_EXE" >"$RUN/game"
  (($# == 0)) || printf ' %q' "$@" >>"$RUN/game"
  chmod +x "$RUN/game"
  GAME=$RUN/game
  start_game
}

# The settings file at its default place in the prefix.
settings_file() {
  echo "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Quenvel2/settings.ini"
}

# write_settings LINE...: the settings file with these lines, each ended by CRLF after a UTF-8
# byte-order mark, as Notepad saves it.
write_settings() {
  mkdir -p "$(dirname "$(settings_file)")"
  {
    printf '\xef\xbb\xbf'
    printf '%s\r\n' "$@"
  } >"$(settings_file)"
}

# expect_status STATUS: the game ends with that status and leaves the desktop and its working
# directory as they were.
expect_status() {
  wait_for_game_end
  [[ $GAME_STATUS == "$1" ]] || fail "the game ended with status $GAME_STATUS, not $1"
  # On a busy machine Wine and the X server may show the mode given back a while after the game is
  # gone.
  wait_until 20 "the desktop given its 1024x768 mode back" display_mode_is 1024 768
  expect_work_directory_untouched
}

read_box() {
  BOX_TEXT=$(wine "$READ_BOX_EXE") && [[ -n $BOX_TEXT ]]
}

# wait_for_box: the game's warning box is up; its window is BOX and its text is in BOX_TEXT.
wait_for_box() {
  wait_until 20 "the warning box" find_window_into BOX "$BOX_CAPTION"
  wait_until 10 "the warning box's text" read_box
}

dismiss_box() {
  wait_until 10 "the keyboard focus on the box" focus_window "$BOX"
  xdotool key Return
  wait_until 10 "the box to go" window_is_gone "$BOX_CAPTION"
}

expect_no_box() {
  window_is_gone "$BOX_CAPTION" || fail "a warning box is up: $(wine "$READ_BOX_EXE" || true)"
}

expect_work_directory_untouched() {
  [[ $(cat "$RUN/work/temp") == "not the game's" ]] || fail "the game changed ./temp"
  [[ $(ls "$RUN/work") == temp ]] || fail "the game left files behind: $(ls "$RUN/work")"
}

# The game's buffer swaps so far, for a game started with WINEDEBUG=+wgl: Wine's X11 driver traces
# each swap of a GLX drawable (glxdrv_wglSwapBuffers) on the game's stderr. Replaces the Linux
# game's swap log of tests/lib/x_session.sh.
swap_count() {
  grep -c ':wgl:glxdrv_wglSwapBuffers' "$RUN/game.err" || true
}

# The milliseconds of each swap, one a line, for a game started with WINEDEBUG=+wgl,+timestamp:
# the trace line opens with Wine's tick count in seconds. Replaces swap_times and last_swap_ms of
# tests/lib/x_session.sh.
swap_times() {
  grep ':wgl:glxdrv_wglSwapBuffers' "$RUN/game.err" | awk -F: '{ printf "%.0f\n", $1 * 1000 }'
}

last_swap_ms() {
  swap_times | tail -n1
}

post_toggle() {
  wine "$TOGGLE_EXE" || fail "the toggle message could not be posted"
}

# switch_holding KEYS SECONDS CHECK...: KEYS (F11, or alt+Return for Alt and Enter) held down for
# SECONDS, as a player holds them, then let go: a new window comes, in which CHECK holds.
switch_holding() {
  local keys=$1 seconds=$2
  shift 2
  focus_window "$WINDOW" || true
  xdotool keydown "$keys" sleep "$seconds" keyup "$keys"
  wait_for_game_window "$WINDOW"
  wait_until 10 "$* after $keys held $seconds s" "$@"
}

# CLIENT_X, CLIENT_Y, CLIENT_WIDTH, CLIENT_HEIGHT: the game window's client area on the screen.
read_client_area() {
  local info
  info=$(xwininfo -id "$WINDOW")
  CLIENT_X=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  CLIENT_Y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  CLIENT_WIDTH=$(awk '/Width:/ {print $2}' <<<"$info")
  CLIENT_HEIGHT=$(awk '/Height:/ {print $2}' <<<"$info")
}

# A window whose frame has equal borders left, right and below and whose outer top-left corner is
# at (0, 0) has its client area at (border, caption + border).
expect_outer_size() {
  read_client_area
  local border=$CLIENT_X
  ((CLIENT_X + CLIENT_WIDTH + border == $1 && CLIENT_Y + CLIENT_HEIGHT + border == $2)) ||
    fail "outer size is not $1x$2 at (0, 0): client ${CLIENT_WIDTH}x$CLIENT_HEIGHT at" \
      "($CLIENT_X, $CLIENT_Y)"
}

client_size_is() {
  [[ $(client_geometry) == *" $1 $2" ]]
}

expect_client_area() {
  read_client_area
  ((CLIENT_X == $1 && CLIENT_Y == $2 && CLIENT_WIDTH == $3 && CLIENT_HEIGHT == $4)) ||
    fail "client area ${CLIENT_WIDTH}x$CLIENT_HEIGHT at ($CLIENT_X, $CLIENT_Y)," \
      "not $3x$4 at ($1, $2)"
}

# The bottom row of the board holds a tile: the dropped tiles reach it, also while they blink.
bottom_row_has_a_tile() {
  shoot || return 1
  local column
  for column in 0 1 2 3 4 5 6 7 8 9; do
    (($(tile_at 9 "$column") != 0)) && return 0
  done
  return 1
}

# Title, a game started, a move, a drop, game over, and back to the title.
play_one_game() {
  wait_until 20 "the title" title_is_shown
  start_play "a game in play"
  local before
  before=$(piece_cells)
  tap_key Left
  wait_until 10 "the piece to move left" piece_has_moved "$before"
  tap_key space
  wait_until 10 "the dropped tiles on the board" bottom_row_has_a_tile
  tap_key Escape
  wait_until 10 "the game-over screen" game_over_is_shown
  tap_key Escape
  wait_until 10 "the title again" title_is_shown
}
