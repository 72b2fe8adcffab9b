#!/usr/bin/env bash
# The refused mode under an EWMH window manager (openbox) on Xvfb, which has no 640x480 mode: the
# warning box, then a framed window whose outer size is 640x480 with its corner at (0, 0) and whose
# smaller client area shows the whole scene, letterboxed; after a toggle, a window with a client
# area of 640x480 holds the same scene at its own size. A close request ends the game.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

start_x_server xvfb
start_window_manager

readonly GREEN_TEXT='g > 150 && r < 100 && b < 100'

# near A B: within 2 pixels of each other.
near() {
  (($1 - $2 <= 2 && $2 - $1 <= 2))
}

start_game
dismiss_warning_box
wait_for_game_window
window_is_gone "$BOX_CAPTION" || fail "the box is still shown"
wait_until 10 "a window of 640x480, frame included, at (0, 0)" \
  eval '[[ $(outer_geometry) == "0 0 640 480" ]]'
read -r _ _ width height <<<"$(client_geometry)"
((width < 640 && height < 480)) || fail "the refused-mode window has no frame: ${width}x$height"
title_text_is_shown() {
  shoot && [[ -n $(pixel_box "$GREEN_TEXT") ]]
}
wait_until 10 "the title in the ${width}x$height client area" title_text_is_shown
read -r left top right bottom <<<"$(pixel_box "$GREEN_TEXT")"
read -r box_left box_top box_width box_height <<<"$(letterbox_of "$width" "$height")"

# The same scene in a window whose client area is the scene's size: the green title text spans
# the same part of the scene in either client area, so none of it was cut off in the smaller one.
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "the toggle to windowed display showed the box"
wait_until 10 "a client area of 640x480" eval '[[ $(client_geometry) == *" 640 480" ]]'
wait_until 10 "the title in the window" title_is_shown
read -r full_left full_top full_right full_bottom <<<"$(pixel_box "$GREEN_TEXT")"
scaled_x() { echo $((box_left + $1 * box_width / 640)); }
scaled_y() { echo $((box_top + $1 * box_height / 480)); }
near "$left" "$(scaled_x "$full_left")" && near "$right" "$(scaled_x "$full_right")" &&
  near "$top" "$(scaled_y "$full_top")" && near "$bottom" "$(scaled_y "$full_bottom")" ||
  fail "the green title text spans $left,$top..$right,$bottom of the ${width}x$height client," \
    "not the place of $full_left,$full_top..$full_right,$full_bottom in 640x480 letterboxed to it"

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
