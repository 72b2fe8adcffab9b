#!/usr/bin/env bash
# The game on weston, nested in a private Xvfb: a whole game, two toggles and Escape, once on
# SDL's wayland driver with no X display at all and once on its x11 driver through Xwayland, there
# moved by the keypad with NumLock off. The fullscreen game is scaled to the output, whose mode
# never changes.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"

# weston's output, twice the scene in each direction: a fullscreen scene pixel is a 2x2 block.
readonly OUTPUT_WIDTH=1280
readonly OUTPUT_HEIGHT=960
# The top of weston's desktop holds its panel, never the game's window.
readonly PANEL_HEIGHT=32
readonly WESTON_SOCKET=quenvel2-weston
WESTON_PID=""
XWAYLAND_DISPLAY=""
# How the game is expected on screen: fullscreen (scaled to the output) or a window.
EXPECTED_VIEW=fullscreen

stop_weston() {
  if [[ -n $WESTON_PID ]]; then
    kill "$WESTON_PID" 2>/dev/null || true
    wait "$WESTON_PID" 2>/dev/null || true
  fi
}
trap 'stop_weston; finish' EXIT

xwayland_is_listening() {
  XWAYLAND_DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$RUN/weston.log")
  [[ -n $XWAYLAND_DISPLAY ]]
}

# weston on its X11 backend: headless weston has no seat, so no keys would reach the game. The
# keys go to the outer Xvfb, whose only window is weston's output.
start_weston() {
  command -v weston >/dev/null || skip "weston is not installed"
  DISPLAY=$("$SCRIPTS/start-x-server" xvfb "$RUN" "${OUTPUT_WIDTH}x$OUTPUT_HEIGHT") ||
    skip "the Xvfb for weston did not start"
  export DISPLAY
  weston --backend=x11-backend.so --use-pixman --xwayland --socket="$WESTON_SOCKET" --no-config \
    --width="$OUTPUT_WIDTH" --height="$OUTPUT_HEIGHT" >"$RUN/weston.log" 2>&1 &
  WESTON_PID=$!
  if ! poll_for 20 eval '[[ -S $XDG_RUNTIME_DIR/$WESTON_SOCKET ]] && xwayland_is_listening'; then
    cat "$RUN/weston.log" >&2
    skip "weston did not start"
  fi
}

output_mode_is_own() {
  WAYLAND_DISPLAY=$WESTON_SOCKET weston-info 2>/dev/null |
    grep -q "width: $OUTPUT_WIDTH px, height: $OUTPUT_HEIGHT px"
}

# start_game_with VARIABLE=VALUE...: the game with the given environment and no X display unless
# one is given.
start_game_with() {
  env -u DISPLAY WAYLAND_DISPLAY="$WESTON_SOCKET" "$@" "$GAME" >"$RUN/game.out" 2>"$RUN/game.err" &
  GAME_PID=$!
  GAME_STATUS=""
}

# white_box GEOMETRY: "width height x y" of the smallest box holding every pure white pixel of
# that region of the last root screenshot, in root coordinates. Every other pixel turns black and
# a black border is added, so that the trim always takes black away.
white_box() {
  convert "xwd:$RUN/shot.xwd" -crop "$1" +repage -fill black +opaque white -bordercolor black \
    -border 1 -trim -format '%w %h %X %Y' info: 2>/dev/null | awk -v geometry="$1" '
      { split(geometry, at, "+"); print $1, $2, $3 - 1 + at[2], $4 - 1 + at[3] }'
}

# The game in scene pixels from a screenshot of the outer Xvfb: fullscreen, one pixel of each 2x2
# block of the output; in a window, wherever weston placed it, the 640x480 client area with its
# white edges. The desktop around it is never pure white; a frame's white title bar sits above
# the client area, so the box is taken again over the bottom 480 rows of the first one.
shoot() {
  xwd -silent -root -out "$RUN/shot.xwd" 2>/dev/null || return 1
  if [[ $EXPECTED_VIEW == fullscreen ]]; then
    convert "xwd:$RUN/shot.xwd" -filter point -resize 640x480! -depth 8 "rgb:$SHOT" || return 1
  else
    local width height x y
    read -r width height x y <<<"$(white_box "${OUTPUT_WIDTH}x$((OUTPUT_HEIGHT - PANEL_HEIGHT))+0+$PANEL_HEIGHT")"
    [[ -n $height ]] && ((height >= 480)) || return 1
    read -r width height x y <<<"$(white_box "${width}x480+$x+$((y + height - 480))")"
    [[ $width == 640 && $height == 480 ]] || return 1
    convert "xwd:$RUN/shot.xwd" -crop "640x480+$x+$y" +repage -depth 8 "rgb:$SHOT" || return 1
  fi
  SHOT_WIDTH=640
}

# run_session DESCRIPTION LEFT-KEY RIGHT-KEY VARIABLE=VALUE...: a whole game moved by the keys
# given, a toggle to a window and back, and Escape on the title with status 1, the output in its
# own mode afterwards.
run_session() {
  local description=$1 left=$2 right=$3
  shift 3
  EXPECTED_VIEW=fullscreen
  start_game_with "$@"
  wait_until 20 "the title in fullscreen ($description)" title_is_shown
  play_whole_game "$left" "$right"

  kill -USR1 "$GAME_PID"
  EXPECTED_VIEW=window
  wait_until 20 "the title in a window after the first toggle ($description)" title_is_shown
  kill -USR1 "$GAME_PID"
  EXPECTED_VIEW=fullscreen
  wait_until 20 "the title in fullscreen after the second toggle ($description)" title_is_shown

  tap_key Escape
  wait_for_game_end
  [[ $GAME_STATUS -eq 1 ]] || fail "Escape on the title ended the game with status $GAME_STATUS ($description)"
  ! grep -q "Mode Switch Failed" "$RUN/game.err" || fail "the game reported a refused mode ($description)"
  output_mode_is_own || fail "weston's output left its mode ($description)"
}

start_weston
output_mode_is_own || fail "weston's output did not start at ${OUTPUT_WIDTH}x$OUTPUT_HEIGHT"
run_session "wayland driver" Left Right
# The keypad's 4 and 6 with NumLock off (the X server starts with it off) are Left and Right.
run_session "x11 driver through Xwayland, moved by the keypad" KP_Left KP_Right \
  DISPLAY="$XWAYLAND_DISPLAY"
echo "PASS"
