# The refused mode under an EWMH window manager (openbox) on Xvfb, which has no 640x480 mode: the
# warning box, then a framed window whose outer size is 640x480 with its corner at (0, 0) and whose
# smaller client area shows the whole scene, stretched; after a toggle, a window with a client
# area of 640x480 holds the same scene unstretched. A close request ends the game.
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

start_x_server xvfb
start_window_manager

readonly GREEN_TEXT='g > 150 && r < 100 && b < 100'

# near A B: within 2 pixels of each other.
near() {
  (($1 - $2 <= 2 && $2 - $1 <= 2))
}

start_game
dismiss_refused_mode_box
wait_for_game_window
no_error_box || fail "the box is still shown"
wait_until 10 "a window of 640x480, frame included, at (0, 0)" \
  eval '[[ $(outer_geometry) == "0 0 640 480" ]]'
read -r _ _ width height <<<"$(client_geometry)"
((width < 640 && height < 480)) || fail "the refused-mode window has no frame: ${width}x$height"
wait_until 10 "the title stretched over the ${width}x$height client area" \
  stretched_title_is_shown "$width" "$height"
read -r left top right bottom <<<"$(pixel_box "$GREEN_TEXT")"

# The same scene in a window whose client area is the scene's size: the green title text spans
# the same part of either client area, so none of the scene was cut off in the smaller one.
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
no_error_box || fail "the toggle to windowed display showed the box"
wait_until 10 "a client area of 640x480" eval '[[ $(client_geometry) == *" 640 480" ]]'
wait_until 10 "the title in the window" title_is_shown
read -r full_left full_top full_right full_bottom <<<"$(pixel_box "$GREEN_TEXT")"
near "$left" $((full_left * width / 640)) && near "$right" $((full_right * width / 640)) &&
  near "$top" $((full_top * height / 480)) && near "$bottom" $((full_bottom * height / 480)) ||
  fail "the green title text spans $left,$top..$right,$bottom of the ${width}x$height client," \
    "not the place of $full_left,$full_top..$full_right,$full_bottom in 640x480 scaled to it"

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
