#!/usr/bin/env bash
# On Xvfb at 1024x768, which has no 640x480 mode: the refused-mode box, the game in a window that
# keeps its scene, letterboxed with square cells, when resized, toggles that restart at the title,
# the desktop's fullscreen with no box again for every later toggle, F11 and Alt+Enter held as a
# person holds them into and out of fullscreen, and a close request.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

start_x_server xvfb

# The title stretched to a client area of the given size: the green "vel" of "Quenvel", at
# x 330..400 and y 190..250 of the 640 by 480 picture, moves with the stretch; a viewport left at
# 640 by 480 would leave that region of the larger window without green.
stretched_title_is_shown() {
  shoot || return 1
  [[ $SHOT_WIDTH -eq $1 ]] || return 1
  local x=$((330 * $1 / 640)) y=$((190 * $2 / 480)) w=$((70 * $1 / 640)) h=$((60 * $2 / 480))
  is_white 10 10 && (($(count_pixels $x $y $w $h 'g > 150 && r < 100 && b < 100') > 200))
}

# grid_lines X Y WIDTH HEIGHT: the centres of the runs of dark pixels along a line of the last
# screen shot, one number each.
grid_lines() {
  convert "xwd:$RUN/screen.xwd" -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- |
    od -An -v -tu1 -w3 |
    awk '{ dark = $1 < 128 && $2 < 128 && $3 < 128 }
      dark && !inside { start = NR - 1; inside = 1 }
      !dark && inside { print (start + NR - 2) / 2; inside = 0 }'
}

# The grid in a window at (0, 0) of the given client size, letterboxed: eleven lines across and
# eleven down, all on the screen, 30 scene units apart in both directions to within a pixel. The
# window may reach past the screen's edge, so the screen is shot rather than the window.
grid_cells_are_square() {
  xwd -silent -root -out "$RUN/screen.xwd" 2>/dev/null || return 1
  local scale row column across down
  scale=$(awk -v w="$1" -v h="$2" 'BEGIN { s = w / 640; if (h / 480 < s) s = h / 480; print s }')
  # Scene x 455 and y 255, the middles of the last column and of a row, cross only grid lines
  # on the board of a new game.
  column=$(awk -v w="$1" -v s="$scale" 'BEGIN { printf "%d", (w - 640 * s) / 2 + 455 * s }')
  row=$(awk -v h="$2" -v s="$scale" 'BEGIN { printf "%d", (h - 480 * s) / 2 + 225 * s }')
  across=$(grid_lines 0 "$row" $(($1 < 1024 ? $1 : 1024)) 1)
  down=$(grid_lines "$column" 0 1 $(($2 < 768 ? $2 : 768)))
  [[ $(wc -l <<<"$across") -eq 11 && $(wc -l <<<"$down") -eq 11 ]] || return 1
  local width height
  width=$(awk 'NR == 1 { first = $1 } END { print ($1 - first) / 10 }' <<<"$across")
  height=$(awk 'NR == 1 { first = $1 } END { print ($1 - first) / 10 }' <<<"$down")
  awk -v w="$width" -v h="$height" -v s="$scale" 'BEGIN { d = w - h; if (d < 0) d = -d
    e = w - 30 * s; if (e < 0) e = -e; exit !(d <= 1 && e <= 1) }'
}

start_game
dismiss_warning_box
wait_for_game_window
window_is_gone "$BOX_CAPTION" || fail "the box is still shown"
wait_until 10 "the title in the window" title_is_shown
display_mode_is 1024 768 || fail "the display left its mode: $(xrandr | head -n1)"

xdotool windowsize "$WINDOW" 800 600
wait_until 10 "the title stretched over 800x600" stretched_title_is_shown 800 600

xdotool windowsize "$WINDOW" 640 480
start_play "play in the window"
for size in 1280x720 600x800; do
  xdotool windowsize "$WINDOW" "${size%x*}" "${size#*x}"
  wait_until 10 "square cells of a whole grid in $size" grid_cells_are_square "${size%x*}" "${size#*x}"
done

# The refused switch leaves fullscreen wanted: the first toggle asks for a window (no box before
# the new window).
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
window_is_gone "$BOX_CAPTION" || fail "the toggle to windowed display showed the box"
wait_until 10 "the title after the toggle" title_is_shown
FULL_BOX=$(pixel_box "$GREEN_TEXT")

# desktop_fullscreen_after WHAT: once refused, fullscreen is the desktop's, with no box again: the
# window over the whole display and the title letterboxed into it.
desktop_fullscreen_after() {
  wait_for_game_window "$WINDOW"
  window_is_gone "$BOX_CAPTION" || fail "$1 showed the refused-mode box again"
  wait_until 10 "the desktop fullscreen over 1024x768 after $1" \
    eval '[[ $(client_geometry) == "0 0 1024 768" ]]'
  wait_until 10 "the title letterboxed into 1024x768 after $1" title_text_is_letterboxed "$FULL_BOX"
  display_mode_is 1024 768 || fail "$1 left the display in $(xrandr | head -n1)"
}

kill -USR1 "$GAME_PID"
desktop_fullscreen_after "the second toggle"
hold_key F11 0.15
wait_for_game_window "$WINDOW"
wait_until 10 "the title in a window after F11" title_is_shown
hold_key alt+Return 0.1
desktop_fullscreen_after "Alt+Enter"

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
