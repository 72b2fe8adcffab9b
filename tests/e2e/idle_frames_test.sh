#!/usr/bin/env bash
# The game draws a frame only when its picture changes: idle_frames_test.sh SERVER, where
#   xorg  Xorg with the dummy driver, fullscreen at 640x480: few buffer swaps over an idle title
#         and an idle game with its piece hanging; a blink whose marked tiles are seen shown and
#         hidden in turn, and the board after it collapsed; the game-over hold, within which a
#         released Space is spent, and after whose end one leaves to the title; Escape's exit
#   xvfb  Xvfb, the refused mode's window: few swaps over an idle title and an idle game; a close
#         request
# The swaps are counted in the log that tests/e2e/swap_log.cpp, preloaded, writes at each swap; a
# key change draws a frame, so the log also tells when the game has taken a key.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

# key_taken xdotool-COMMAND KEY: sends one key event and waits for the frame it asks for.
key_taken() {
  local before
  before=$(swap_count)
  xdotool "$1" "$2"
  wait_until 10 "the frame after $1 $2" swaps_beyond "$before"
}

# The blink seen by watch_blink: the board with the marked tiles shown and with them hidden, and
# the score label during the blink.
BLINK_SHOWN=""
BLINK_HIDDEN=""
BLINK_SCORE=""

tile_total() {
  local tiles=${1//0/}
  echo "${#tiles}"
}

# is_blink_pair SHOWN HIDDEN: HIDDEN is SHOWN with some of its tiles taken away, and no other
# change.
is_blink_pair() {
  local cell
  for ((cell = 0; cell < 100; ++cell)); do
    [[ ${2:cell:1} == 0 || ${2:cell:1} == "${1:cell:1}" ]] || return 1
  done
  (($(tile_total "$1") > $(tile_total "$2")))
}

# The board of the last screenshot as board_values reads it, but with all 100 probe pixels read in
# one pass, fast enough for several screenshots within a 200 ms phase of a blink: the top-left
# pixel of each 30-pixel cell cut from the probe of cell (0, 0), its color read as tile_at does.
quick_board_values() {
  convert -size "${SHOT_WIDTH}x$(shot_height)" -depth 8 "rgb:$SHOT" \
    -crop "300x300+$CELL_PROBE_X+$CELL_PROBE_Y" +repage -crop 30x30 +repage -crop 1x1+0+0 +repage \
    -append -depth 8 rgb:- | od -An -v -tu1 -w3 |
    awk -v colors="${TILE_COLORS[*]}" -v limit=$((COLOR_TOLERANCE ** 2)) '
      BEGIN { count = split(colors, channel, " ") / 3 }
      {
        value = 0
        for (v = count; v >= 1; --v) {
          dr = $1 - channel[3 * v - 2]; dg = $2 - channel[3 * v - 1]; db = $3 - channel[3 * v]
          if (dr * dr <= limit && dg * dg <= limit && db * db <= limit) value = v
        }
        printf "%d", value
      }
      END { print "" }'
}

# watch_blink: from a drop on, the board and the score label polled as fast as the screen can be
# shot, until the board has gone A, B, A with the score other than before the drop (the drop
# scored and its marked tiles blink), or it has landed with the score unchanged (the drop scored
# nothing), or the screen has stood still for 1.5 s (the blink was over before its phases were
# seen). Sets BLINK_SHOWN, BLINK_HIDDEN and BLINK_SCORE when the blink was seen.
watch_blink() {
  local board_before score_before board score state="" changed=$EPOCHREALTIME previous="" older=""
  local deadline=$((SECONDS + 20 * TIME_FACTOR))
  board_before=$(awk '{ print $1 }' <<<"$SETTLED")
  score_before=$(awk '{ print $NF }' <<<"$SETTLED")
  while ((SECONDS < deadline)); do
    shoot || continue
    board=$(quick_board_values)
    score=$(score_label_sum)
    if [[ "$board $score" != "$state" ]]; then
      state="$board $score"
      changed=$EPOCHREALTIME
    elif seconds_have_passed "$changed" 1.5; then
      return 0
    fi
    if [[ $score == "$score_before" ]]; then
      [[ $board == "$board_before" ]] || return 0
      continue
    fi
    [[ $board == "$previous" ]] && continue
    if [[ $board == "$older" ]]; then
      if is_blink_pair "$previous" "$board"; then
        BLINK_SHOWN=$previous BLINK_HIDDEN=$board
      elif is_blink_pair "$board" "$previous"; then
        BLINK_SHOWN=$board BLINK_HIDDEN=$previous
      else
        fail "the board went between two boards that are not a blink's phases: $board and $previous"
      fi
      BLINK_SCORE=$score
      return 0
    fi
    older=$previous
    previous=$board
  done
  fail "the screen did not settle after a drop"
}

# A drop that watches its blink: Space is held while the screen is watched.
drop_watching_blink() {
  focus_window "$WINDOW" || true
  xdotool keydown space
  watch_blink
  xdotool keyup space
}

# collapsed BOARD: the board once the tiles of BOARD have fallen down their columns into the gaps
# below them: the board after the collapse of a blink whose hidden phase BOARD shows.
collapsed() {
  local row column stack board="" padding=0000000000
  local -a columns=()
  for ((column = 0; column < 10; ++column)); do
    stack=""
    for ((row = 0; row < 10; ++row)); do
      [[ ${1:10*row+column:1} == 0 ]] || stack+=${1:10*row+column:1}
    done
    columns[column]=${padding:0:10-${#stack}}$stack
  done
  for ((row = 0; row < 10; ++row)); do
    for ((column = 0; column < 10; ++column)); do
      board+=${columns[column]:row:1}
    done
  done
  echo "$board"
}

# A scoring drop whose blink is seen, then the board once it has collapsed: the tiles that blinked
# gone, the tiles above them fallen, unless the collapse made a chain (the score changed again).
# A machine too slow to see both phases of one blink gets up to three blinks.
expect_blink() {
  local round
  for round in 1 2 3; do
    BLINK_SHOWN=""
    drop_until_score drop_watching_blink
    [[ -n $BLINK_SHOWN ]] && break
  done
  [[ -n $BLINK_SHOWN ]] || fail "three scoring drops, and no blink seen in both of its phases"
  echo "blink seen: shown $BLINK_SHOWN, hidden $BLINK_HIDDEN"
  local board score
  board=$(awk '{ print $1 }' <<<"$SETTLED")
  score=$(awk '{ print $NF }' <<<"$SETTLED")
  if [[ $score == "$BLINK_SCORE" ]]; then
    [[ $board == "$(collapsed "$BLINK_HIDDEN")" ]] ||
      fail "after the blink the board is $board, not $(collapsed "$BLINK_HIDDEN")"
  else
    (($(tile_total "$board") < $(tile_total "$BLINK_HIDDEN"))) ||
      fail "a chain after the blink left $board, no fewer tiles than $BLINK_HIDDEN"
  fi
}

# Escape in play brings the game-over screen and its ten-second hold. Space pressed and released
# within it is spent: the screen stays, also past the end of the hold, which the game marks with a
# frame. Space pressed and released after it leaves to the title.
expect_game_over_hold() {
  focus_window "$WINDOW" || true
  key_taken keydown Escape
  key_taken keyup Escape
  local entered
  entered=$(last_swap_ms)
  wait_until 10 "the game-over screen" game_over_is_shown
  key_taken keydown space
  key_taken keyup space
  local released before
  released=$(last_swap_ms)
  # The frame of the release is drawn after the game took it, and the hold began before the frame
  # of Escape's release: a release drawn within 9 s of that frame was taken within the hold.
  ((released - entered < 9000)) ||
    fail "Space was released $((released - entered)) ms into the hold: too late to be within it"
  game_over_is_shown || fail "Space released within the game-over hold left the screen"
  before=$(swap_count)
  wait_until 20 "a frame at the end of the game-over hold" swap_after $((entered + 10001))
  echo "$(($(swap_count) - before)) buffer swaps over the rest of the hold"
  ((($(swap_count) - before) <= IDLE_SWAP_BOUND)) ||
    fail "$(($(swap_count) - before)) buffer swaps over the rest of the game-over hold"
  game_over_is_shown || fail "the game-over screen did not stay after the hold"
  tap_key space
  wait_until 10 "the title after Space released past the hold" title_is_shown
}

log_swaps
case ${1:?server} in
  xorg)
    [[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
    start_x_server xorg
    start_fullscreen_game
    ;;
  xvfb)
    start_x_server xvfb
    start_game
    dismiss_warning_box
    wait_for_game_window
    wait_until 10 "the title in the window" title_is_shown
    ;;
  *) fail "unknown server $1" ;;
esac

# The log holds the title's frame: the count is of the game's own swaps.
(($(swap_count) >= 1)) || fail "the swap log holds no frame of the title"
expect_few_swaps_while "the idle title" title_is_shown
start_play "play"
expect_few_swaps_while "an idle game with its piece hanging" play_is_shown

case $1 in
  xorg)
    expect_blink
    expect_game_over_hold
    quit_from_title 1024 768
    ;;
  xvfb)
    "$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
    wait_for_game_end
    [[ $GAME_STATUS -eq 0 ]] || fail "closing the window ended the game with status $GAME_STATUS"
    ;;
esac
echo "PASS"
