#!/usr/bin/env bash
# A whole game on Xorg with the dummy driver: the switch to 640x480, title, play, moves with
# wrap-around, a drop, game over, back to the title, and Escape's exit with the desktop given back.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
display_mode_is 1024 768 || fail "the server did not start at 1024x768"

start_fullscreen_game

play_whole_game
quit_from_title 1024 768
echo "PASS"
