#!/usr/bin/env bash
# Under an EWMH window manager (openbox) on Xorg with the dummy driver, the game draws its picture
# again whenever its window asks, with no key pressed: in its framed window, uncovered after
# another window (xlogo) covered it, resized to a client area of another shape (the title
# letterboxed), and restored after being minimised. While minimised it still takes its signals:
# SIGUSR1 brings the fullscreen window at the title, and SIGTERM ends the game with the desktop's
# 1024x768 given back.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
command -v xlogo >/dev/null || skip "xlogo (x11-apps) is not installed"
start_x_server xorg
start_window_manager

COVER_PID=""
trap '[[ -z $COVER_PID ]] || kill "$COVER_PID" 2>/dev/null || true; finish' EXIT

is_iconic() {
  xprop -id "$WINDOW" WM_STATE 2>/dev/null | grep -q "window state: Iconic"
}

minimise() {
  xdotool windowminimize "$WINDOW"
  wait_until 10 "the game window minimised" is_iconic
}

# A shot of the covered game window holds no title: the server keeps no copy of the window's
# picture, so the title comes back only when the game draws it again.
title_is_covered() {
  shoot && [[ -z $(pixel_box "$GREEN_TEXT") ]]
}

start_fullscreen_game
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the desktop's 1024x768 back for the window" display_mode_is 1024 768
wait_until 10 "a client area of 640x480" eval '[[ $(client_geometry) == *" 640 480" ]]'
wait_until 10 "the title in the window" title_is_shown
full_box=$(pixel_box "$GREEN_TEXT")

# Covered by a window larger than the game's, which the window manager raises over it.
read -r x y _ _ <<<"$(outer_geometry)"
xlogo -geometry "700x560+$x+$y" >/dev/null 2>&1 &
COVER_PID=$!
wait_until 10 "xlogo over the game window" title_is_covered
kill "$COVER_PID"
wait "$COVER_PID" 2>/dev/null || true
COVER_PID=""
wait_until 10 "the title drawn again once uncovered" title_is_shown

# Wider, then smaller both ways.
for size in 900x500 400x360; do
  xdotool windowsize "$WINDOW" "${size%x*}" "${size#*x}"
  wait_until 10 "a client area of $size" eval "[[ \$(client_geometry) == *' ${size/x/ }' ]]"
  wait_until 10 "the title letterboxed in $size" title_text_is_letterboxed "$full_box"
done

minimise
xdotool windowactivate "$WINDOW"
wait_until 10 "the title letterboxed again once restored" title_text_is_letterboxed "$full_box"

minimise
kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the display in 640x480 after SIGUSR1 while minimised" display_mode_is 640 480
wait_until 10 "the title in fullscreen" title_is_shown

minimise
kill -TERM "$GAME_PID"
wait_for_game_end
[[ $GAME_STATUS -eq $((128 + 15)) ]] ||
  fail "SIGTERM while minimised ended the game with status $GAME_STATUS"
display_mode_is 1024 768 || fail "SIGTERM while minimised left the display in $(xrandr | head -n1)"
echo "PASS"
