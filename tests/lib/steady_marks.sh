#!/usr/bin/env bash
# The clear tiles and the steady marks as the end-to-end tests of each desktop see them: a scoring
# drop's marked tiles in negative, and the buffer swaps between the drop's frame and the
# collapse's. Sourced after tests/lib/x_session.sh (and wine_game.sh under Wine), whose swap_times
# give the milliseconds of the game's swaps; the caller reads the tiles in CLEAR_TILE_COLORS.

# How many board cells of the last screenshot show a tile in negative, as steady marks show it:
# the probe (clear of the digit) exactly the near black or near white of a digit.
negative_cells() {
  local row column count=0 color
  for row in 0 1 2 3 4 5 6 7 8 9; do
    for column in 0 1 2 3 4 5 6 7 8 9; do
      color=$(pixel $((CELL_PROBE_X + 30 * column)) $((CELL_PROBE_Y + 30 * row)))
      [[ $color == "0 0 1" || $color == "254 254 254" ]] && count=$((count + 1))
    done
  done
  echo "$count"
}

# What drop_watching_marks saw: the cells in negative and the board in the screenshot taken right
# after the drop's frame, and the swaps within the second after that frame.
MARKED_CELLS=0
MARKED_BOARD=""
STEADY_SWAPS=0
COLLAPSE_SLACK_MS=190

# A drop with Space held, when it scores, until the frame a second after the drop's frame, the
# time its marks stay; Space's release, which draws a frame, comes after it. Finds the settled game
# before it in SETTLED.
drop_watching_marks() {
  focus_window "$WINDOW" || true
  local before drop_ms score_before
  score_before=$(awk '{ print $NF }' <<<"$SETTLED")
  before=$(swap_count)
  xdotool keydown space
  wait_until 10 "the frame of the drop" swaps_beyond "$before"
  drop_ms=$(swap_times | sed -n "$((before + 1))p")
  wait_until 10 "a screenshot after the drop" shoot
  MARKED_CELLS=0
  STEADY_SWAPS=0
  if [[ $(score_label_sum) != "$score_before" ]]; then
    # Nothing drawn since the drop's frame: the screenshot shows the marks.
    if ! swaps_beyond $((before + 1)); then
      MARKED_CELLS=$(negative_cells)
      MARKED_BOARD=$(board_values)
    fi
    # The collapse is due a second after the drop's key, which the drop's own frame may follow by
    # a busy machine's delay, so its frame is the first within COLLAPSE_SLACK_MS of that second;
    # a frame at each blink phase would still count three before it.
    wait_until 10 "the collapse's frame a second after the drop's" \
      swap_after $((drop_ms + 1000 - COLLAPSE_SLACK_MS))
    STEADY_SWAPS=$(swap_times | awk -v from="$drop_ms" -v to=$((drop_ms + 1000 - COLLAPSE_SLACK_MS)) \
      '$1 > from && $1 < to { n++ } END { print n + 0 }')
  fi
  xdotool keyup space
}

# expect_steady_marks: in play, drops until one scores and its marks are seen: tiles in negative
# in the screenshot after the drop's frame, at most IDLE_SWAP_BOUND swaps until the collapse's,
# and after it no tile in negative and no more tiles than the unmarked ones. A drop whose marks
# no screenshot caught within their second gets another round, up to three.
expect_steady_marks() {
  local round settled_board marked_tiles settled_tiles
  for round in 1 2 3; do
    drop_until_score drop_watching_marks
    ((MARKED_CELLS > 0)) && break
  done
  ((MARKED_CELLS > 0)) || fail "three scoring drops, and no tile seen in negative"
  echo "$MARKED_CELLS tiles in negative, $STEADY_SWAPS buffer swaps over the steady second"
  ((STEADY_SWAPS <= IDLE_SWAP_BOUND)) ||
    fail "$STEADY_SWAPS buffer swaps between the drop's frame and the collapse's"
  shoot || fail "no screenshot after the collapse"
  (($(negative_cells) == 0)) || fail "tiles in negative are left after the collapse"
  settled_board=$(awk '{ print $1 }' <<<"$SETTLED")
  marked_tiles=${MARKED_BOARD//0/}
  settled_tiles=${settled_board//0/}
  ((${#settled_tiles} <= ${#marked_tiles})) ||
    fail "the collapse left $settled_board, more tiles than the unmarked ones of $MARKED_BOARD"
}
