#!/usr/bin/env bash
# The Linux game on Xvfb (no 640x480 mode: the warning box at the start, then the desktop's
# fullscreen at every second toggle) under the soak of soak_steps.sh for SOAK_SECONDS (75 unless
# set), toggled by SIGUSR1; then closed.
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/soak_steps.sh"

toggle_display() { kill -USR1 "$GAME_PID"; }

# The window is the scene's size or the whole display: the screenshots are laid out as the scene.
shoot() { shoot_scene; }

game_process() { echo "$GAME_PID"; }

start_x_server xvfb
start_game
wait_for_window_past_box
wait_until 20 "the title" title_is_shown

run_soak "${SOAK_SECONDS:-75}" 6

"$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
echo "PASS"
