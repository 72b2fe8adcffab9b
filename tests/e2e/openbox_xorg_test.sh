#!/usr/bin/env bash
# The game under an EWMH window manager (openbox) on Xorg with the dummy driver: fullscreen at
# 640x480 over the whole screen, play with a move and back to the title, a toggle to a framed
# window (client area 640x480, the frame's corner at (0, 0)) with the desktop's 1024x768 back, a
# toggle back to fullscreen and play, and Escape's exit with the desktop given back. Then, with
# fullscreen = desktop and --fullscreen, the window over the whole display with the scene
# letterboxed once openbox has ended (its marker left on the root window), and the scene at the
# window's own size under a window manager that never acts on the request for fullscreen.
# Usage: openbox_xorg_test.sh INERT-WINDOW-MANAGER (tests/e2e/inert_window_manager.cpp).
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"
inert_window_manager=${1:?the inert window manager}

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
FULL_BOX=$(pixel_box "$GREEN_TEXT")

kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the display in 640x480 again" display_mode_is 640 480
wait_until 10 "the fullscreen window again" is_fullscreen
wait_until 10 "the title in fullscreen" title_is_shown
start_play "play after the toggles"
leave_to_title
quit_from_title 1024 768

# openbox ends and leaves its marker on the root window, naming a window that is gone.
marker=$(xprop -root _NET_SUPPORTING_WM_CHECK)
kill "$WINDOW_MANAGER_PID"
wait "$WINDOW_MANAGER_PID" || true
WINDOW_MANAGER_PID=""
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == "$marker" ]] || fail "openbox took its marker along"
mkdir -p "$XDG_CONFIG_HOME/quenvel2"
printf '[display]\nfullscreen = desktop\n' >"$XDG_CONFIG_HOME/quenvel2/settings.ini"
start_game --fullscreen
wait_for_game_window
wait_until 10 "the desktop fullscreen over the whole display after openbox ended" \
  eval '[[ $(client_geometry) == "0 0 1024 768" ]]'
wait_until 10 "the title letterboxed into 1024x768" title_text_is_letterboxed "$FULL_BOX"
quit_from_title 1024 768

# A manager that never acts leaves the window at the size it was made with: the scene fits that
# size, not the display's.
"$inert_window_manager" >"$RUN/inert.out" 2>&1 &
WINDOW_MANAGER_PID=$!
wait_until 10 "the inert manager's check window" \
  eval '[[ -s $RUN/inert.out && $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"$(cat "$RUN/inert.out")" ]]'
start_game --fullscreen
wait_for_game_window
wait_until 10 "the title at the window's own 640x480" eval '[[ $(client_geometry) == "0 0 640 480" ]] &&
  title_text_is_letterboxed "$FULL_BOX"'
quit_from_title 1024 768
echo "PASS"
