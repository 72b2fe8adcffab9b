#!/usr/bin/env bash
# A whole game on Xorg with the dummy driver: the switch to 640x480, title, play, moves with
# wrap-around, a drop, game over, back to the title, and Escape's exit with the desktop given back.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
display_mode_is 1024 768 || fail "the server did not start at 1024x768"

start_game
wait_for_game_window
wait_until 10 "the display in 640x480" display_mode_is 640 480
wait_until 10 "the title" title_is_shown

# A piece scores on an empty board when one of its tiles is a 1 or two of them are equal 2s or 3s;
# such a piece would blink and vanish, so the game is ended and a new one started instead.
piece_would_score() {
  local values
  values=$(tr ' ' '\n' <<<"$1" | cut -d= -f2 | sort | uniq -c)
  grep -qE '^ *[0-9]+ 1$|^ *[23] [23]$' <<<"$values"
}

shifted() {
  local cell shifted=() row column value
  for cell in $1; do
    IFS=',=' read -r row column value <<<"$cell"
    shifted+=("$row,$((column + $2))=$value")
  done
  echo "${shifted[*]}"
}

columns_of() {
  tr ' ' '\n' <<<"$1" | cut -d, -f2 | cut -d= -f1 | sort -n
}

# Where the blocks land on an empty board: in each column the lowest block takes row 9, the next
# one up row 8.
landing_cells() {
  local cells=() cell row column value
  declare -A height=()
  for cell in $(tr ' ' '\n' <<<"$1" | sort -t, -k1,1nr); do
    IFS=',=' read -r row column value <<<"$cell"
    cells+=("$((9 - ${height[$column]:-0})),$column=$value")
    height[$column]=$((${height[$column]:-0} + 1))
  done
  echo "${cells[*]}"
}

piece_is() {
  shoot && [[ $(piece_cells) == "$1" ]]
}

board_shows() {
  shoot || return 1
  local cell row column value
  for cell in $1; do
    IFS=',=' read -r row column value <<<"$cell"
    [[ $(tile_at "$row" "$column") == "$value" ]] || return 1
  done
  [[ $(wc -w <<<"$(piece_cells)") -eq 3 ]]
}

piece=""
for attempt in $(seq 20); do
  start_play "play: grid, piece and score label"
  piece=$(piece_cells)
  piece_would_score "$piece" || break
  tap_key Escape
  wait_until 10 "the game-over screen" game_over_is_shown
  tap_key Escape
  wait_until 10 "the title" title_is_shown
  piece=""
done
[[ -n $piece ]] || fail "no piece without a scoring tile in 20 games"
[[ $(columns_of "$piece" | head -n1) -eq 0 ]] || fail "the piece does not start at column 0: $piece"

# Left from the leftmost place wraps to the rightmost, Right from there wraps back, Right moves on.
rightmost=$(shifted "$piece" $((9 - $(columns_of "$piece" | tail -n1))))
xdotool keydown Left
wait_until 10 "Left to wrap the piece to the right edge" piece_is "$rightmost"
xdotool keyup Left
xdotool keydown Right
wait_until 10 "Right to wrap the piece back to column 0" piece_is "$piece"
xdotool keyup Right
one_right=$(shifted "$piece" 1)
xdotool keydown Right
wait_until 10 "Right to move the piece one column" piece_is "$one_right"
xdotool keyup Right

landed=$(landing_cells "$one_right")
xdotool keydown space
wait_until 10 "the dropped tiles in the board ($landed)" board_shows "$landed"
xdotool keyup space

quit_from_play 1024 768
echo "PASS"
