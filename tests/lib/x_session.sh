#!/usr/bin/env bash
# Shared steps of the end-to-end tests: a private X server, the game, keys, screenshots, pixels.
# Sourced by each *_test.sh; needs GAME (the game), SCRIPTS (the scripts folder) and, for closing a
# window, CLOSE_TOOL in the environment, and takes QUENVEL2_TEST_TIME_FACTOR (see wait_until).
set -euo pipefail

RUN=$(mktemp -d "${TMPDIR:-/tmp}/quenvel2-e2e.XXXXXX")
# A runtime directory of the test's own: weston's socket, and whatever else a program keeps there,
# never reach the user's.
mkdir -m 0700 "$RUN/runtime"
export XDG_RUNTIME_DIR=$RUN/runtime
# A configuration directory of the test's own: the player's settings file and pad mappings never
# change what a test sees.
export XDG_CONFIG_HOME=$RUN/config
GAME_PID=""
GAME_STATUS=""
WINDOW=""
WINDOW_MANAGER_PID=""
MOUNTED=""
SHOT=$RUN/shot.rgb
SHOT_WIDTH=0

# Board cell (row, column) spans 30 pixels; row -3 to -1 are the rows of the hanging piece.
# On screen (y downwards) a cell's centre is at x = 185 + 30 column, y = 105 + 30 row. Tiles are
# probed 10 pixels up and left of the centre, clear of the digit printed in the middle.
readonly CELL_PROBE_X=175
readonly CELL_PROBE_Y=95
# The tile colors of the values 1 to 5, as they reach the screen; a probe within this distance
# on every channel counts as that value. A test of the clear tiles reads them in CLEAR_TILE_COLORS.
TILE_COLORS=("255 0 0" "0 170 0" "0 0 136" "255 170 0" "0 170 136")
readonly CLEAR_TILE_COLORS=("165 0 38" "234 236 204" "54 75 154" "253 179 102" "110 166 205")
readonly COLOR_TOLERANCE=40
readonly GAME_WINDOW_CAPTION="Quenvel2 - A Game by Tobrel (Hespengar)"
# Every warning and error box of the game has this caption.
readonly BOX_CAPTION="Error"

finish() {
  if [[ -n $GAME_PID ]] && kill -0 "$GAME_PID" 2>/dev/null; then
    kill -KILL "$GAME_PID" 2>/dev/null || true
  fi
  if [[ -n $WINDOW_MANAGER_PID ]]; then
    kill "$WINDOW_MANAGER_PID" 2>/dev/null || true
  fi
  if [[ -f $RUN/x-server.pid ]]; then
    kill "$(cat "$RUN/x-server.pid")" 2>/dev/null || true
  fi
  if [[ -n $MOUNTED ]]; then
    umount -l "$MOUNTED" || true
  fi
  rm -rf "$RUN"
}
trap finish EXIT
trap 'exit 1' TERM INT HUP

# A failure also lists the windows on the test's own X server: which box or window a wait was
# stuck on.
fail() {
  echo "FAIL: $*" >&2
  if [[ -f $RUN/x-server.pid ]]; then
    echo "windows on the screen:" >&2
    xwininfo -root -children 2>/dev/null | grep '"' >&2 || true
  fi
  if [[ -s $RUN/game.err ]]; then
    echo "--- the game's stderr:" >&2
    cat "$RUN/game.err" >&2
  fi
  exit 1
}

skip() {
  echo "SKIP: $*"
  exit 77
}

# The deadlines of wait_until suit a quiet machine; a busy one (two cores building and testing)
# gets QUENVEL2_TEST_TIME_FACTOR (3 unless set) times as long before a wait counts as failed.
readonly TIME_FACTOR=${QUENVEL2_TEST_TIME_FACTOR:-3}
[[ $TIME_FACTOR =~ ^[1-9][0-9]*$ ]] ||
  fail "QUENVEL2_TEST_TIME_FACTOR is '$TIME_FACTOR', not a whole number from 1 up"

# wait_until SECONDS DESCRIPTION COMMAND...: polls COMMAND until it succeeds or the time is up.
wait_until() {
  local seconds=$((TIME_FACTOR * $1)) description=$2
  shift 2
  poll_for "$seconds" "$@" || fail "timed out after ${seconds} s waiting for: $description"
}

# poll_for SECONDS COMMAND...: succeeds once COMMAND does, fails when the time is up first.
poll_for() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    ((SECONDS < deadline)) || return 1
    sleep 0.05
  done
}

# small_tmpfs DIRECTORY read-only|full: a tmpfs of 64 KiB mounted there, read-only or filled to its
# last byte (a new file can still be made, but no byte written to it), unmounted at the end. One per
# test. Mounting needs root; as root a directory's mode keeps no file out, so read-only takes a
# mount too.
small_tmpfs() {
  [[ $(id -u) -eq 0 ]] || skip "mounting a small tmpfs needs root"
  mkdir -p "$1"
  local options=size=64k,mode=0755
  [[ $2 == read-only ]] && options+=,ro
  mount -t tmpfs -o "$options" quenvel2-test "$1" || skip "a tmpfs cannot be mounted here"
  MOUNTED=$1
  if [[ $2 == full ]]; then
    dd if=/dev/zero of="$1/filler" bs=4k 2>/dev/null || true
    ! printf x >>"$1/filler" 2>/dev/null || fail "the tmpfs at $1 is not full"
  fi
}

# what_is_at PATH: what stands at a path, to tell later whether it changed: a directory's listing
# with sizes and times, a file's checksum, or "missing".
what_is_at() {
  if [[ -d $1 ]]; then
    ls -lA --time-style=+%s.%N "$1"
  elif [[ -e $1 ]]; then
    md5sum <"$1"
  else
    echo missing
  fi
}

start_x_server() {
  DISPLAY=$("$SCRIPTS/start-x-server" "$1" "$RUN") || fail "the $1 server did not start"
  export DISPLAY
}

window_manager_is_up() {
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"
}

# An EWMH window manager on the display: openbox with its packaged settings, which frames, places
# and focuses windows and honours fullscreen requests. It is up once it names its check window.
start_window_manager() {
  command -v openbox >/dev/null || skip "openbox is not installed"
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$RUN/openbox.log" 2>&1 &
  WINDOW_MANAGER_PID=$!
  poll_for 20 window_manager_is_up || fail "openbox did not start: $(cat "$RUN/openbox.log")"
}

# Set by log_swaps: the file in which the games started from then on log their buffer swaps.
SWAP_LOG=""

# start_game [ARGUMENTS...]: the game started in the background with these arguments.
start_game() {
  if [[ -n $SWAP_LOG ]]; then
    : >"$SWAP_LOG"
    LD_PRELOAD=$SWAP_LOG_LIBRARY${LD_PRELOAD:+:$LD_PRELOAD} QUENVEL2_SWAP_LOG=$SWAP_LOG \
      "$GAME" "$@" >"$RUN/game.out" 2>"$RUN/game.err" &
  else
    "$GAME" "$@" >"$RUN/game.out" 2>"$RUN/game.err" &
  fi
  GAME_PID=$!
  GAME_STATUS=""
}

# log_swaps: every game started from now on logs its buffer swaps, one line each with the
# CLOCK_MONOTONIC milliseconds of the swap, through the preloaded SWAP_LOG_LIBRARY
# (tests/e2e/swap_log.cpp).
log_swaps() {
  [[ -f ${SWAP_LOG_LIBRARY:-} ]] || fail "no swap log library at '${SWAP_LOG_LIBRARY:-}'"
  SWAP_LOG=$RUN/swaps
}

# The buffer swaps of the running game so far. The Wine tests count them in Wine's trace instead
# (tests/lib/wine_game.sh).
swap_count() {
  wc -l <"$SWAP_LOG"
}

# The CLOCK_MONOTONIC milliseconds of each of the game's swaps, one a line.
swap_times() {
  cat "$SWAP_LOG"
}

# The CLOCK_MONOTONIC milliseconds of the game's last swap.
last_swap_ms() {
  tail -n1 "$SWAP_LOG"
}

swaps_beyond() {
  (($(swap_count) > $1))
}

# swap_after MS: the game's last swap was at MS CLOCK_MONOTONIC milliseconds or later.
swap_after() {
  (($(last_swap_ms) >= $1))
}

# seconds_have_passed SINCE SECONDS: at least SECONDS have passed since SINCE, an EPOCHREALTIME.
seconds_have_passed() {
  awk -v now="$EPOCHREALTIME" -v since="$1" -v wanted="$2" 'BEGIN { exit !(now - since >= wanted) }'
}

# held_for SECONDS CHECK...: CHECK has succeeded at every poll for SECONDS; a poll that fails
# starts the span again. Reset HELD_SINCE before the first poll.
HELD_SINCE=""
held_for() {
  local seconds=$1
  shift
  if ! "$@"; then
    HELD_SINCE=""
    return 1
  fi
  [[ -n $HELD_SINCE ]] || HELD_SINCE=$EPOCHREALTIME
  seconds_have_passed "$HELD_SINCE" "$seconds"
}

# A game that draws only when its picture changes makes no swap while it stands still. A stray
# frame or two (a late expose of a new window, the window manager's settling) is allowed; a game
# drawing at the display's refresh would make about 60 a second, and one woken every second by
# mistake three or more over the stretch, over the bound as well.
readonly IDLE_SECONDS=3
readonly IDLE_SWAP_BOUND=2

# expect_few_swaps_while DESCRIPTION CHECK...: with no key touched, CHECK holds for IDLE_SECONDS
# and the game makes at most IDLE_SWAP_BOUND buffer swaps over that stretch.
expect_few_swaps_while() {
  local description=$1 before swaps
  shift
  before=$(swap_count)
  HELD_SINCE=""
  wait_until $((IDLE_SECONDS + 10)) "$description for $IDLE_SECONDS s" held_for "$IDLE_SECONDS" "$@"
  swaps=$(($(swap_count) - before))
  echo "$swaps buffer swaps over $IDLE_SECONDS s of $description"
  ((swaps <= IDLE_SWAP_BOUND)) ||
    fail "$swaps buffer swaps over $IDLE_SECONDS s of $description, more than $IDLE_SWAP_BOUND"
}

game_has_ended() {
  local state
  state=$(ps -o stat= -p "$GAME_PID" 2>/dev/null || true)
  [[ -z $state || $state == Z* ]]
}

# Waits for the game to end and sets GAME_STATUS to its exit status.
wait_for_game_end() {
  wait_until 20 "the game to end" game_has_ended
  local status=0
  wait "$GAME_PID" || status=$?
  GAME_STATUS=$status
  GAME_PID=""
}

# The client window with exactly the given title, also inside a window manager's frame; empty
# while there is none.
find_window() {
  xwininfo -root -tree 2>/dev/null | grep -F " \"$1\": " | awk '{ print $1; exit }' || true
}

# find_window_into NAME TITLE: sets the variable NAME to the window with that title; fails while
# there is none.
find_window_into() {
  local -n found=$1
  found=$(find_window "$2")
  [[ -n $found ]]
}

window_is_gone() {
  [[ -z $(find_window "$1") ]]
}

game_window_is_new() {
  local found
  found=$(find_window "$GAME_WINDOW_CAPTION")
  [[ -n $found && $found != "$1" ]] || return 1
  WINDOW=$found
}

# Waits for a game window other than the one given (none at first), and gives it the focus.
wait_for_game_window() {
  local previous=${1:-}
  wait_until 20 "a new game window" game_window_is_new "$previous"
  wait_until 10 "the keyboard focus on the game window" focus_window "$WINDOW"
}

focus_window() {
  xdotool windowfocus --sync "$1" 2>/dev/null
}

# window_geometry_is X Y WIDTH HEIGHT: the game window's client area on the screen.
window_geometry_is() {
  local geometry
  geometry=$(xwininfo -id "$WINDOW" 2>/dev/null) || return 1
  grep -q "Absolute upper-left X: *$1$" <<<"$geometry" &&
    grep -q "Absolute upper-left Y: *$2$" <<<"$geometry" &&
    grep -q "Width: *$3$" <<<"$geometry" && grep -q "Height: *$4$" <<<"$geometry"
}

# The game window's client area as "x y width height".
client_geometry() {
  xwininfo -id "$WINDOW" 2>/dev/null | awk '
    /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

# The game window with the frame the window manager gave it (_NET_FRAME_EXTENTS: left, right,
# top, bottom) as "x y width height"; empty while the window has no frame extents.
outer_geometry() {
  local x y width height left right top bottom
  read -r x y width height <<<"$(client_geometry)"
  read -r left right top bottom <<<"$(xprop -id "$WINDOW" _NET_FRAME_EXTENTS 2>/dev/null |
    sed -n 's/.* = //p' | tr -d ',')"
  [[ -n $bottom ]] || return 0
  echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

# Dismisses the "Mode Switch Failed." box with its default button and waits for it to go.
dismiss_warning_box() {
  local box
  wait_until 20 "the \"Mode Switch Failed\" box" find_window_into box "$BOX_CAPTION"
  wait_until 10 "the keyboard focus on the box" focus_window "$box"
  xdotool key Return
  wait_until 10 "the box to go" window_is_gone "$BOX_CAPTION"
}

display_mode_is() {
  xrandr 2>/dev/null | grep -q "current $1 x $2,"
}

# letterbox_of WIDTH HEIGHT: where the game draws its 640 by 480 scene in a client area of that
# size, as "left top width height" from the area's top-left corner: as large as fits, centred,
# 4:3. The game's viewport counts its offset from the bottom, rounded down.
letterbox_of() {
  local width=$1 height=$2 box_width=$1 box_height=$2
  if ((width * 480 > height * 640)); then
    box_width=$(((height * 640 + 240) / 480))
  else
    box_height=$(((width * 480 + 320) / 640))
  fi
  echo "$(((width - box_width) / 2)) $((height - box_height - (height - box_height) / 2))" \
    "$box_width $box_height"
}

# Takes a screenshot of the game window into SHOT as raw RGB rows, top row first; SHOT_WIDTH is its
# width. The Wine tests lay the screenshot out as the scene instead (tests/lib/wine_game.sh).
shoot() {
  xwd -silent -id "$WINDOW" -out "$RUN/shot.xwd" 2>/dev/null || return 1
  local width
  width=$(convert "xwd:$RUN/shot.xwd" -depth 8 -write "rgb:$SHOT" \
    -format '%w' info:) || return 1
  SHOT_WIDTH=$width
}

# Takes a screenshot of the game window laid out as the scene: the game draws the scene
# letterboxed into the client area (as large as fits, centred, 4:3), and the screenshot is that
# rectangle scaled back to 640 by 480, SHOT_WIDTH 640.
shoot_scene() {
  xwd -silent -id "$WINDOW" -out "$RUN/shot.xwd" 2>/dev/null || return 1
  local width height left top box_width box_height
  read -r width height <<<"$(identify -format '%w %h' "xwd:$RUN/shot.xwd")" || return 1
  read -r left top box_width box_height <<<"$(letterbox_of "$width" "$height")"
  convert "xwd:$RUN/shot.xwd" -crop "${box_width}x$box_height+$left+$top" +repage \
    -resize '640x480!' -depth 8 "rgb:$SHOT" || return 1
  SHOT_WIDTH=640
}

# The height of the last screenshot.
shot_height() {
  echo $(($(stat -c %s "$SHOT") / 3 / SHOT_WIDTH))
}

# pixel X Y: the red, green and blue of a pixel of the last screenshot.
pixel() {
  od -An -tu1 -j $((($2 * SHOT_WIDTH + $1) * 3)) -N3 "$SHOT" | awk '{print $1, $2, $3}'
}

# count_pixels X Y WIDTH HEIGHT AWK-CONDITION: how many pixels of a region of the last screenshot
# meet a condition on r, g and b.
count_pixels() {
  convert -size "${SHOT_WIDTH}x$(($(stat -c %s "$SHOT") / 3 / SHOT_WIDTH))" -depth 8 "rgb:$SHOT" \
    -crop "$3x$4+$1+$2" +repage -depth 8 rgb:- |
    od -An -v -tu1 -w3 | awk "{ r = \$1; g = \$2; b = \$3 } $5 { n++ } END { print n + 0 }"
}

# pixel_box AWK-CONDITION: "left top right bottom" of the pixels of the last screenshot that meet
# a condition on r, g and b; empty when none does.
pixel_box() {
  od -An -v -tu1 -w3 "$SHOT" | awk -v width="$SHOT_WIDTH" "{ r = \$1; g = \$2; b = \$3 } $1 "'{
      x = (NR - 1) % width; y = int((NR - 1) / width)
      if (!found++) { left = right = x; top = y }
      if (x < left) left = x
      if (x > right) right = x
      bottom = y
    } END { if (found) print left, top, right, bottom }'
}

readonly GREEN_TEXT='g > 150 && r < 100 && b < 100'

# near A B: within 2 pixels of each other.
near() {
  (($1 - $2 <= 2 && $2 - $1 <= 2))
}

# title_text_is_letterboxed BOX: the game window shows the green title text where BOX ("left top
# right bottom", the text's box in a client area of 640x480) puts it once the scene is letterboxed
# into the window's client area, to within 2 pixels.
title_text_is_letterboxed() {
  shoot || return 1
  local left top right bottom box_left box_top box_width box_height
  local full_left full_top full_right full_bottom
  read -r left top right bottom <<<"$(pixel_box "$GREEN_TEXT")"
  [[ -n $bottom ]] || return 1
  read -r box_left box_top box_width box_height <<<"$(letterbox_of "$SHOT_WIDTH" "$(shot_height)")"
  read -r full_left full_top full_right full_bottom <<<"$1"
  near "$left" $((box_left + full_left * box_width / 640)) &&
    near "$right" $((box_left + full_right * box_width / 640)) &&
    near "$top" $((box_top + full_top * box_height / 480)) &&
    near "$bottom" $((box_top + full_bottom * box_height / 480))
}

is_white() {
  local r g b
  read -r r g b <<<"$(pixel "$1" "$2")"
  ((r > 230 && g > 230 && b > 230))
}

# The tile value 1 to 5 shown in board cell (row, column) of the last screenshot, 0 when the cell
# shows none.
tile_at() {
  local r g b
  read -r r g b <<<"$(pixel $((CELL_PROBE_X + 30 * $2)) $((CELL_PROBE_Y + 30 * $1)))"
  local value=1 color tr tg tb limit=$((COLOR_TOLERANCE ** 2))
  for color in "${TILE_COLORS[@]}"; do
    read -r tr tg tb <<<"$color"
    if (((r - tr) ** 2 <= limit && (g - tg) ** 2 <= limit && (b - tb) ** 2 <= limit)); then
      echo "$value"
      return
    fi
    value=$((value + 1))
  done
  echo 0
}

# The hanging piece as "row,column=value" words, in reading order.
piece_cells() {
  local row column value cells=()
  for row in -3 -2 -1; do
    for column in 0 1 2 3 4 5 6 7 8 9; do
      value=$(tile_at "$row" "$column")
      ((value == 0)) || cells+=("$row,$column=$value")
    done
  done
  echo "${cells[*]}"
}

# piece_has_moved CELLS: the hanging piece shows its three tiles somewhere other than CELLS.
piece_has_moved() {
  shoot || return 1
  local cells
  cells=$(piece_cells)
  [[ $(wc -w <<<"$cells") -eq 3 && $cells != "$1" ]]
}

# The game reads the keys once per frame, so a press and its release must fall in different
# frames: the key is held for a quarter of a second, many frames even on a software renderer.
tap_key() {
  # A window that has just gone fullscreen may have lost the focus since it was given.
  if [[ -n ${WINDOW:-} ]]; then
    focus_window "$WINDOW" || true
  fi
  xdotool keydown "$1" sleep 0.25 keyup "$1"
}

# start_play DESCRIPTION: Space released on the title starts a game. A tap can be lost while a
# window that has just gone fullscreen settles its focus, so it is tapped again, up to three
# times, until play shows.
start_play() {
  local attempt
  for attempt in 1 2 3; do
    tap_key space
    poll_for 10 play_is_shown && return 0
  done
  fail "three taps of Space did not bring: $1"
}

# start_fullscreen_game [WHAT]: the game started, its window found, the display switched to
# 640x480 and the title shown; WHAT names the game in the failure messages.
start_fullscreen_game() {
  start_game
  wait_for_game_window
  wait_until 10 "the display in 640x480${1:+ for $1}" display_mode_is 640 480
  wait_until 10 "the title${1:+ of $1}" title_is_shown
}

# From play back to the title: Escape ends the game, Escape on the game-over screen leaves it.
leave_to_title() {
  tap_key Escape
  wait_until 10 "the game-over screen${1:+ ($1)}" game_over_is_shown
  tap_key Escape
  wait_until 10 "the title${1:+ ($1)}" title_is_shown
}

# quit_from_title WIDTH HEIGHT: Escape on the title; the game must end with status 1 and leave the
# display in its own mode of WIDTH by HEIGHT.
quit_from_title() {
  tap_key Escape
  wait_for_game_end
  [[ $GAME_STATUS -eq 1 ]] || fail "Escape on the title ended the game with status $GAME_STATUS, not 1"
  display_mode_is "$1" "$2" || fail "the display was left in $(xrandr | head -n1)"
}

# The title picture: its middle (scene 192..448 by 176..304) shows dark text, the rest is white.
title_is_shown() {
  shoot || return 1
  is_white 20 20 && is_white 620 460 &&
    (($(count_pixels 192 176 256 128 'r < 100 && g < 100 && b < 100') > 100)) &&
    (($(count_pixels 192 176 256 128 'g > 150 && r < 100 && b < 100') > 100))
}

# Play: the grid's corner lines, three piece tiles in the top rows and the red "Score: 0" label.
play_is_shown() {
  shoot || return 1
  (($(count_pixels 165 85 10 10 'r < 80 && g < 80 && b < 80') > 5)) &&
    (($(count_pixels 465 385 10 10 'r < 80 && g < 80 && b < 80') > 5)) || return 1
  local cells
  cells=$(piece_cells)
  [[ $(wc -w <<<"$cells") -eq 3 ]] || return 1
  (($(count_pixels 170 464 64 16 'r > 150 && g < 100 && b < 100') > 10))
}

# Game over: the black "GAME OVER" picture (scene 192..448 by 208..272) and the blue
# "Congratulations!" message below it (scene 192..448 by 192..208).
game_over_is_shown() {
  shoot || return 1
  (($(count_pixels 200 210 240 60 'r < 60 && g < 60 && b < 60') > 500)) &&
    (($(count_pixels 192 272 256 16 'b > 150 && r < 100 && g < 100') > 20))
}

# The whole board as 100 tile values, row by row, in the last screenshot.
board_values() {
  local row column values=""
  for row in 0 1 2 3 4 5 6 7 8 9; do
    for column in 0 1 2 3 4 5 6 7 8 9; do
      values+=$(tile_at "$row" "$column")
    done
  done
  echo "$values"
}

# The score label (scene 170..234 by 0..16) of the last screenshot, as a checksum of its pixels.
score_label_sum() {
  convert -size "${SHOT_WIDTH}x$(($(stat -c %s "$SHOT") / 3 / SHOT_WIDTH))" -depth 8 "rgb:$SHOT" \
    -crop 64x16+170+464 +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

# What the player sees of a game: the board, the hanging piece and the score label.
screen_state() {
  echo "$(board_values) $(piece_cells) $(score_label_sum)"
}

game_state_is() {
  shoot && [[ $(screen_state) == "$1" ]]
}

# settled_for SECONDS: the screen has shown one game state for that long, longer than a blink
# (tiles shown and hidden in 200 ms phases) when more than a second; the state is in SETTLED.
SETTLED=""
SETTLED_SINCE=0
settled_for() {
  shoot || return 1
  local state now
  state=$(screen_state)
  now=$EPOCHREALTIME
  if [[ $state != "$SETTLED" ]]; then
    SETTLED=$state
    SETTLED_SINCE=$now
    return 1
  fi
  awk -v now="$now" -v since="$SETTLED_SINCE" -v wanted="$1" 'BEGIN { exit !(now - since >= wanted) }'
}

wait_for_settled_game() {
  SETTLED=""
  wait_until 20 "$1" settled_for 1.5
}

# drop_until_score [DROP...]: drops pieces, a column further right each time, until the score
# label changes; every drop must land tiles or score. Each drop is the command DROP, a tap of Space
# unless given, which finds the settled game before it in SETTLED. Leaves the settled game in
# SETTLED.
drop_until_score() {
  local drop_command=("$@")
  ((${#drop_command[@]} > 0)) || drop_command=(tap_key space)
  wait_for_settled_game "the game before the drops"
  local before=$SETTLED score_before drop board_before
  score_before=$(awk '{ print $NF }' <<<"$before")
  for drop in 1 2 3 4 5 6 7 8 9 10 11 12; do
    board_before=$(awk '{ print $1 }' <<<"$SETTLED")
    "${drop_command[@]}"
    wait_for_settled_game "the board after drop $drop"
    [[ $(awk '{ print $NF }' <<<"$SETTLED") != "$score_before" ]] && return 0
    [[ $(awk '{ print $1 }' <<<"$SETTLED") != "$board_before" ]] || fail "drop $drop landed nothing"
    tap_key Right
  done
  fail "twelve drops scored nothing"
}

# score_with_tiles_left: drops until the score changes with tiles still on the board. A drop may
# clear every tile it landed (a piece holding a 1 and a pair, say), so it drops on until some stay,
# up to five rounds. Leaves the settled game in SETTLED.
score_with_tiles_left() {
  local round
  for round in 1 2 3 4 5; do
    drop_until_score
    [[ $(awk '{ print $1 }' <<<"$SETTLED") =~ [1-5] ]] && return 0
  done
  fail "no tile stayed on the board after five scoring rounds"
}

# press_keys KEYS: one press and release of a key combination, as xdotool names it.
press_keys() {
  focus_window "$WINDOW" || true
  xdotool key "$1"
}

# switch_with KEYS WIDTH HEIGHT: the keys bring a new window with the display in the given mode,
# showing the game as it was.
switch_with() {
  local state=$SETTLED
  press_keys "$1"
  expect_switched_game "$1" "$2" "$3" "$state"
}

# expect_switched_game KEYS WIDTH HEIGHT STATE
expect_switched_game() {
  wait_for_game_window "$WINDOW"
  wait_until 10 "the display in $2x$3 after $1" display_mode_is "$2" "$3"
  wait_until 10 "the same board, piece and score after $1" game_state_is "$4"
}

# hold_switch_key KEY WIDTH HEIGHT: the key held down switches once to the given mode, and not
# again while its auto-repeat reaches the new window.
hold_switch_key() {
  local state=$SETTLED
  focus_window "$WINDOW"
  xdotool keydown "$1"
  expect_switched_game "held $1" "$2" "$3" "$state"
  if poll_for 3 game_window_is_new "$WINDOW"; then
    xdotool keyup "$1"
    fail "a held $1 switched again"
  fi
  xdotool keyup "$1"
  display_mode_is "$2" "$3" || fail "a held $1 left the display in $(xrandr | head -n1)"
}

# hold_key KEY SECONDS: the key held down in the game window for that long, as a person holds it.
hold_key() {
  wait_until 10 "the keyboard focus on the game window" focus_window "$WINDOW"
  xdotool keydown "$1" sleep "$2" keyup "$1"
}
