#!/usr/bin/env bash
# The game under an EWMH window manager (openbox) on Xorg with the dummy driver: fullscreen at
# 640x480 over the whole screen, play with a move and back to the title, a toggle to a framed
# window (client area 640x480, the frame's corner at (0, 0)) with the desktop's 1024x768 back, a
# toggle back to fullscreen and play, and Escape's exit with the desktop given back.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
start_window_manager

is_fullscreen() {
  xprop -id "$WINDOW" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_FULLSCREEN &&
    window_geometry_is 0 0 640 480
}

is_framed_window() {
  local outer client
  outer=$(outer_geometry)
  client=$(client_geometry)
  [[ $outer == "0 0 "* && $client == *" 640 480" && $client != "0 0 640 480" ]]
}

start_fullscreen_game
wait_until 10 "the fullscreen window over the whole screen" is_fullscreen
# A move rather than a whole game: how many games it takes to draw a piece that a drop leaves on
# the board is left to chance.
start_play "play in fullscreen"
piece=$(piece_cells)
press_until Right "Right to move the piece one column" piece_is "$(shifted "$piece" 1)"
leave_to_title

kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the desktop's 1024x768 back for the window" display_mode_is 1024 768
wait_until 10 "a framed window with its corner at (0, 0)" is_framed_window
wait_until 10 "the title in the window" title_is_shown

kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the display in 640x480 again" display_mode_is 640 480
wait_until 10 "the fullscreen window again" is_fullscreen
wait_until 10 "the title in fullscreen" title_is_shown
start_play "play after the toggles"
leave_to_title
quit_from_title 1024 768
echo "PASS"
