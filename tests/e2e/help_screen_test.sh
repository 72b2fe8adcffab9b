#!/usr/bin/env bash
# The help screen on Xorg with the dummy driver: F1 on the title shows the how-to-play picture,
# Space and Escape each bring the title back with no game started and no exit; F11 there goes to
# a window and back still showing it; F1 in play changes nothing; then Escape on the title still
# ends the game (status 1).
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/help_screen.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
start_fullscreen_game

help_round_trips
press_keys F11
wait_for_game_window "$WINDOW"
wait_until 10 "the window at the desktop's 1024x768" display_mode_is 1024 768
wait_until 10 "the help in the window" help_is_shown
press_keys F11
wait_for_game_window "$WINDOW"
wait_until 10 "the display in 640x480 again" display_mode_is 640 480
wait_until 10 "the help after the switch back" help_is_shown
leave_help_with Left

start_play "play after the help"
f1_in_play_is_ignored
leave_to_title
quit_from_title 1024 768
echo "PASS"
