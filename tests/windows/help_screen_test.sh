#!/usr/bin/env bash
# The Windows game's help screen under Wine, on Xorg with the dummy driver: F1 on the title shows
# the how-to-play picture, decoded by OLE, at its place; Space and Escape each bring the title back
# with no game started and no exit; F1 in play changes nothing; then Escape on the title ends the
# game (status 1) with the desktop given back its 1024x768. Needs WINE_TEMPLATE, SCRIPTS, GAME_EXE
# and TOGGLE_EXE in the environment.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"
source "$here/../lib/wine_game.sh"
source "$here/../lib/whole_game.sh"
source "$here/../lib/help_screen.sh"
skip_unless_built "$GAME_EXE" "$TOGGLE_EXE"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
use_wine_prefix
start_wine_game
wait_for_game_window
wait_until 10 "the 640x480 mode" display_mode_is 640 480
wait_until 20 "the title" title_is_shown

help_round_trips
leave_help_with Left
start_play "play after the help"
f1_in_play_is_ignored
leave_to_title
tap_key Escape
wait_for_game_end
[[ $GAME_STATUS == 1 ]] || fail "Escape on the title ended the game with status $GAME_STATUS, not 1"
wait_until 20 "the desktop given its 1024x768 mode back" display_mode_is 1024 768
echo "PASS"
