#!/usr/bin/env bash
# A key goes up however it is let go, on Xorg with the dummy driver: keypad 4 pressed with NumLock
# off (Left) and let go after NumLock is switched on (when the keypad reads 4), and the arrow Left
# let go while Alt is held (a system key then), must not leave Left down, so the arrow Left still
# moves the piece.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg

num_lock_is() {
  xset q | grep -qE "Num Lock: +$1"
}

start_fullscreen_game
start_play "play: grid, piece and score label"
num_lock_is off || fail "the server did not start with NumLock off"

piece=$(piece_cells)
focus_window "$WINDOW" || true
xdotool keydown KP_Left
wait_until 10 "keypad 4 with NumLock off to move the piece" piece_has_moved "$piece"
xdotool key Num_Lock
wait_until 10 "NumLock on" num_lock_is on
xdotool keyup KP_Left

piece=$(piece_cells)
tap_key Left
wait_until 10 "Left to move the piece after keypad 4 was let go with NumLock on" \
  piece_has_moved "$piece"

piece=$(piece_cells)
xdotool keydown Left
wait_until 10 "Left held to move the piece" piece_has_moved "$piece"
xdotool keydown Alt_L keyup Left keyup Alt_L
piece=$(piece_cells)
tap_key Left
wait_until 10 "Left to move the piece after it was let go while Alt was held" \
  piece_has_moved "$piece"

leave_to_title
quit_from_title 1024 768
echo "PASS"
