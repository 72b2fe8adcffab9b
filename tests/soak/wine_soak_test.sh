#!/usr/bin/env bash
# The Windows game under Wine on Xvfb (no 640x480 mode: the warning box at the start, then the
# desktop's fullscreen at every second toggle) under the soak of soak_steps.sh for SOAK_SECONDS
# (60 unless set), toggled by message 1025;
# then closed, with its folder's file "temp" untouched. Needs the environment of the Windows
# end-to-end tests (WINE_TEMPLATE, SCRIPTS, GAME_EXE, TOGGLE_EXE).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"
source "$here/../lib/wine_game.sh"
source "$here/../lib/soak_steps.sh"
skip_unless_built "$GAME_EXE" "$TOGGLE_EXE"

toggle_display() { post_toggle; }

# The Wine process that runs quenvel2.exe; the wrapper execs wine, which keeps the pid.
game_process() { echo "$GAME_PID"; }

start_x_server xvfb
use_wine_prefix
start_wine_game
wait_for_window_past_box
wait_until 30 "the title" title_is_shown

# Each new window builds the tiles, their marked looks and the help's 512 by 256 picture again;
# Wine's heap settles one step of about a megabyte within the first six toggles, so the samples
# start after them, as on Linux.
run_soak "${SOAK_SECONDS:-70}" 6

xdotool key alt+F4
wait_for_game_end
[[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
expect_work_directory_untouched
echo "PASS"
