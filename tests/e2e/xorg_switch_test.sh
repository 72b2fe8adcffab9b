#!/usr/bin/env bash
# Alt+Enter and F11 on Xorg with the dummy driver: in play, with tiles on the board and a score,
# each switch goes between fullscreen and a window and shows the same board, piece and score;
# Enter after Alt was let go, and a held F11, switch nothing more; a drop after the switches lands
# and scores; Escape's exit gives the desktop its mode back.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg

start_fullscreen_game
start_play "play"
score_with_tiles_left
tap_key Right
wait_for_settled_game "the piece one column right"

switch_with alt+Return 1024 768
switch_with alt+Return 640 480
switch_with F11 1024 768
switch_with F11 640 480
switch_with alt+KP_Enter 1024 768
switch_with Alt_R+Return 640 480

# Enter after Alt was let go is an Enter alone: the same window then moves the piece.
focus_window "$WINDOW"
xdotool keydown alt keyup alt key Return
before=$(piece_cells)
tap_key Left
wait_until 10 "the piece to move left" eval '[[ $(shoot && piece_cells) != "$before" ]]'
[[ $(find_window "Quenvel2 - A Game by Tobrel (Hespengar)") == "$WINDOW" ]] ||
  fail "Enter after Alt was released switched the display"

# A held F11 or Alt+Enter switches once: the auto-repeat into the new window switches nothing.
wait_for_settled_game "the game before F11 is held"
hold_switch_key F11 1024 768
wait_for_settled_game "the game before Alt+Enter is held"
hold_switch_key alt+Return 640 480

drop_until_score

leave_to_title
quit_from_title 1024 768
echo "PASS"
