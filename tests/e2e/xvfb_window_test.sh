# On Xvfb at 1024x768, which has no 640x480 mode: the refused-mode box, the game in a window that
# keeps its scene when resized, toggles that keep asking for fullscreen, and a close request.
source "$(dirname "${BASH_SOURCE[0]}")/x_session.sh"

start_x_server xvfb

start_game
dismiss_refused_mode_box
wait_for_game_window
no_error_box || fail "the box is still shown"
wait_until 10 "the title in the window" title_is_shown
display_mode_is 1024 768 || fail "the display left its mode: $(xrandr | head -n1)"

xdotool windowsize "$WINDOW" 800 600
wait_until 10 "the title stretched over 800x600" stretched_title_is_shown 800 600

# The refused switch leaves fullscreen wanted: the first toggle asks for a window (no box before
# the new window), the second asks for fullscreen again (the box again).
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
no_error_box || fail "the toggle to windowed display showed the box"
wait_until 10 "the title after the toggle" title_is_shown
kill -USR1 "$GAME_PID"
dismiss_refused_mode_box
wait_for_game_window "$WINDOW"
wait_until 10 "the title after the second toggle" title_is_shown

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
