#!/usr/bin/env bash
# The refused mode under an EWMH window manager (openbox) on Xvfb, which has no 640x480 mode. The
# game starts in a window whose client area is 640x480, the scene at its own size; F11 brings the
# warning box, then a framed window whose outer size is 640x480 with its corner at (0, 0) and whose
# smaller client area shows the same scene letterboxed; F11 held 0.15 s, as a person holds it,
# goes back to a window, and Alt+Enter held 0.1 s just after it then brings the desktop's
# fullscreen, with no box again, the scene letterboxed into the display. A close request ends the
# game.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

start_x_server xvfb
start_window_manager

# The reference: the scene in a window whose client area is the scene's size.
start_game --window
wait_for_game_window
wait_until 10 "a client area of 640x480" eval '[[ $(client_geometry) == *" 640 480" ]]'
wait_until 10 "the title in the window" title_is_shown
FULL_BOX=$(pixel_box "$GREEN_TEXT")

# In the refused mode's window, the green title text spans the same part of the scene in the
# smaller client area, so none of it is cut off there. The window is shrunk to fit its frame after
# it is shown, so a frame drawn at the first size may still be on screen for a moment.
press_keys F11
dismiss_warning_box
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "the box is still shown"
wait_until 10 "a window of 640x480, frame included, at (0, 0)" \
  eval '[[ $(outer_geometry) == "0 0 640 480" ]]'
read -r _ _ WIDTH HEIGHT <<<"$(client_geometry)"
((WIDTH < 640 && HEIGHT < 480)) || fail "the refused-mode window has no frame: ${WIDTH}x$HEIGHT"
wait_until 10 "the green title text at $FULL_BOX of 640x480, letterboxed to ${WIDTH}x$HEIGHT" \
  title_text_is_letterboxed "$FULL_BOX"

hold_key F11 0.15
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "F11 to the window showed the box"
wait_until 10 "a client area of 640x480 again" eval '[[ $(client_geometry) == *" 640 480" ]]'
hold_key alt+Return 0.1
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "Alt+Enter into fullscreen showed the refused-mode box again"
wait_until 10 "the desktop fullscreen over 1024x768" eval '[[ $(client_geometry) == "0 0 1024 768" ]]'
wait_until 10 "the title letterboxed into 1024x768" title_text_is_letterboxed "$FULL_BOX"

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
