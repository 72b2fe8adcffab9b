#!/usr/bin/env bash
# The refused mode under an EWMH window manager (openbox) on Xvfb, which has no 640x480 mode: the
# warning box, then a framed window whose outer size is 640x480 with its corner at (0, 0) and whose
# smaller client area shows the whole scene, letterboxed: after a toggle a window with a client
# area of 640x480 shows the scene at its own size, and after a second toggle (the box again) the
# smaller window shows the same scene letterboxed. F11 held 0.15 s twice from that window switches
# both times. A close request ends the game.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

start_x_server xvfb
start_window_manager

# refused_mode_window: the box dismissed, then a framed window of 640x480, frame included, at
# (0, 0), whose client area (WIDTH by HEIGHT) is smaller.
refused_mode_window() {
  dismiss_warning_box
  wait_for_game_window "$@"
  window_is_gone "$BOX_CAPTION" || fail "the box is still shown"
  wait_until 10 "a window of 640x480, frame included, at (0, 0)" \
    eval '[[ $(outer_geometry) == "0 0 640 480" ]]'
  read -r _ _ WIDTH HEIGHT <<<"$(client_geometry)"
  ((WIDTH < 640 && HEIGHT < 480)) || fail "the refused-mode window has no frame: ${WIDTH}x$HEIGHT"
}

title_text_is_shown() {
  shoot && [[ -n $(pixel_box "$GREEN_TEXT") ]]
}

start_game
refused_mode_window
wait_until 10 "the title in the ${WIDTH}x$HEIGHT client area" title_text_is_shown

# The reference: the scene in a window whose client area is the scene's size.
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "the toggle to windowed display showed the box"
wait_until 10 "a client area of 640x480" eval '[[ $(client_geometry) == *" 640 480" ]]'
wait_until 10 "the title in the window" title_is_shown
FULL_BOX=$(pixel_box "$GREEN_TEXT")

# Back in the refused mode, the green title text spans the same part of the scene in the smaller
# client area, so none of it is cut off there. The window is shrunk to fit its frame after it is
# shown, so a frame drawn at the first size may still be on screen for a moment.
kill -USR1 "$GAME_PID"
refused_mode_window "$WINDOW"
wait_until 10 "the green title text at $FULL_BOX of 640x480, letterboxed to ${WIDTH}x$HEIGHT" \
  title_text_is_letterboxed "$FULL_BOX"

# From the fallback window, F11 held as a person holds it switches to a window, and the next hold
# switches again, back to the fullscreen the display lacks.
hold_key F11 0.15
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "F11 from the fallback window to a window showed the box"
wait_until 10 "a client area of 640x480 after F11" eval '[[ $(client_geometry) == *" 640 480" ]]'
hold_key F11 0.15
wait_for_window_past_box "$WINDOW"
wait_until 10 "the title text after F11 back into fullscreen" title_text_is_shown

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
