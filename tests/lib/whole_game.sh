#!/usr/bin/env bash
# One whole game from the title back to the title, shared by the end-to-end tests of each desktop:
# play, moves with wrap-around, a drop, game over. Sourced after tests/lib/x_session.sh; the screen
# checks (shoot and the *_is_shown tests) are that session's.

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

# press_until KEY DESCRIPTION CHECK...: holds KEY down until CHECK succeeds, then lets it go. A
# move waits for a frame that sees Left, Right and Space all up; where frames follow the display's
# refresh, a release and the next press can fall into one frame, and the press is lost. So every
# key stays up for a quarter of a second before the press, as long as tap_key holds one down; a
# press lost all the same is released and pressed again, up to three times.
press_until() {
  local key=$1 description=$2 attempt
  shift 2
  for attempt in 1 2 3; do
    xdotool sleep 0.25 keydown "$key"
    if poll_for 20 "$@"; then
      xdotool keyup "$key"
      return 0
    fi
    xdotool keyup "$key"
  done
  fail "three presses of $key did not bring: $description"
}

# play_whole_game [LEFT-KEY RIGHT-KEY]: from the title, a game whose piece wraps left and right
# and is dropped, then Escape to the game-over screen and on to the title. The keys that move the
# piece are Left and Right unless others are given.
play_whole_game() {
  local left=${1:-Left} right=${2:-Right} piece="" attempt
  for attempt in $(seq 20); do
    start_play "play: grid, piece and score label"
    piece=$(piece_cells)
    piece_would_score "$piece" || break
    leave_to_title
    piece=""
  done
  [[ -n $piece ]] || fail "no piece without a scoring tile in 20 games"
  [[ $(columns_of "$piece" | head -n1) -eq 0 ]] || fail "the piece does not start at column 0: $piece"

  # Left from the leftmost place wraps to the rightmost, Right from there wraps back, Right moves on.
  local rightmost one_right landed
  rightmost=$(shifted "$piece" $((9 - $(columns_of "$piece" | tail -n1))))
  press_until "$left" "$left to wrap the piece to the right edge" piece_is "$rightmost"
  press_until "$right" "$right to wrap the piece back to column 0" piece_is "$piece"
  one_right=$(shifted "$piece" 1)
  press_until "$right" "$right to move the piece one column" piece_is "$one_right"
  landed=$(landing_cells "$one_right")
  press_until space "the dropped tiles in the board ($landed)" board_shows "$landed"

  leave_to_title
}
