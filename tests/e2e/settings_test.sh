#!/usr/bin/env bash
# The settings file read by the real game, one scenario a run:
#   keys      on Xorg: A, D, S and W play a game, while Left and Space, whose actions the file
#             names, do nothing any more
#   desktop   on Xorg: fullscreen = desktop keeps the display at 1024x768 with the scene over it;
#             Alt+Enter, F11 and SIGUSR1 go to a 640x480 window and back
#   wide      on Xvfb at 1280x720 under openbox: the desktop fullscreen letterboxes the scene
#   start     on Xorg: start = window, --window and --fullscreen choose the first window
#   problems  on Xorg: a file with an unknown key and a bad line has its lines on stderr, each once,
#             and the game starts; --settings naming no file ends with status 2; --list-keys
#   clear     on Xorg: tiles = clear and blink = steady: the tiles show the clear fills, a scoring
#             drop shows its marked tiles in negative, and the game swaps at most 2 frames between
#             the drop's frame and the collapse's
# The default settings file is read from the test's own XDG_CONFIG_HOME (x_session.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/whole_game.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../lib/steady_marks.sh"

scenario=${1:?scenario: keys, desktop, wide, start, problems or clear}
DEFAULT_SETTINGS=$XDG_CONFIG_HOME/quenvel2/settings.ini
mkdir -p "${DEFAULT_SETTINGS%/*}"
REAL_GAME=$GAME

# write_settings TEXT: the settings file at its default place.
write_settings() {
  printf '%b' "$1" >"$DEFAULT_SETTINGS"
}

# game_takes ARGUMENTS...: the games started from now on get these arguments; start_game runs GAME
# alone, so GAME becomes a script that hands them on.
game_takes() {
  GAME=$RUN/game-with-arguments
  local argument line
  line=$(printf 'exec %q' "$REAL_GAME")
  for argument in "$@"; do
    line+=$(printf ' %q' "$argument")
  done
  printf '#!/bin/sh\n%s "$@"\n' "$line" >"$GAME"
  chmod +x "$GAME"
}

client_area_is() {
  [[ $(client_geometry) == "$1" ]]
}

# Sets BOX to the reference box of the green title text: in a client area of 640x480, the scene's
# own size.
BOX=""
window_title_box() {
  wait_until 10 "a client area of 640x480" eval '[[ $(client_geometry) == *" 640 480" ]]'
  wait_until 10 "the title in the window" title_is_shown
  BOX=$(pixel_box "$GREEN_TEXT")
}

# start_play_with KEY: as start_play, with the key the settings file gave the drop.
start_play_with() {
  local attempt
  for attempt in 1 2 3; do
    tap_key "$1"
    poll_for 10 play_is_shown && return 0
  done
  fail "three taps of $1 did not start a game"
}

# desktop_fullscreen_shows WIDTH HEIGHT BOX: the game window covers the WIDTH by HEIGHT display,
# which keeps that mode, and shows the title letterboxed into it.
desktop_fullscreen_shows() {
  wait_until 10 "a window over the whole ${1}x$2 display" client_area_is "0 0 $1 $2"
  wait_until 10 "the title letterboxed into ${1}x$2" title_text_is_letterboxed "$3"
  display_mode_is "$1" "$2" || fail "the desktop fullscreen left the display in $(xrandr | head -n1)"
}

# Waits for the game's stderr to hold exactly the given lines.
stderr_is() {
  [[ $(cat "$RUN/game.err") == "$1" ]]
}

case $scenario in
  keys)
    [[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
    start_x_server xorg
    write_settings '[keys]\nleft = A\nright = D\ndrop = W, S\n'
    start_fullscreen_game "the game with WASD"
    start_play_with s
    piece=$(piece_cells)
    score=$(score_label_sum)
    # Left would wrap the piece to the right edge and Space drop it: after both and D, the piece
    # hangs one column right over an empty board, and the score is as it was.
    empty_board=$(printf '0%.0s' $(seq 100))
    one_right=$(shifted "$piece" 1)
    tap_key Left
    tap_key space
    tap_key d
    wait_until 10 "the piece one column right over an empty board after Left, Space and D" \
      eval '[[ $(shoot && piece_cells) == "$one_right" && $(board_values) == "$empty_board" &&
        $(score_label_sum) == "$score" ]]'
    rightmost=$(shifted "$piece" $((9 - $(columns_of "$piece" | tail -n1))))
    press_until a "A to move the piece back to column 0" piece_is "$piece"
    press_until a "A to wrap the piece to the right edge" piece_is "$rightmost"
    press_until d "D to wrap the piece back to column 0" piece_is "$piece"
    # The dropped tiles land, or score and vanish.
    press_until w "the piece dropped by W" eval '[[ $(shoot && board_values) != "$empty_board" ||
      $(score_label_sum) != "$score" ]]'
    leave_to_title
    # Space on the title no longer starts a game: the Escape after it quits.
    tap_key space
    quit_from_title 1024 768
    ;;

  desktop)
    [[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
    start_x_server xorg
    write_settings '[Display]\nFullscreen = Desktop\n'
    start_game
    wait_for_game_window
    wait_until 10 "a window over the whole 1024x768 display" client_area_is "0 0 1024 768"
    display_mode_is 1024 768 || fail "the desktop fullscreen left the display in $(xrandr | head -n1)"
    for keys in alt+Return F11 USR1; do
      if [[ $keys == USR1 ]]; then
        kill -USR1 "$GAME_PID"
      else
        press_keys "$keys"
      fi
      wait_for_game_window "$WINDOW"
      window_title_box
      display_mode_is 1024 768 || fail "the window after $keys left the display in $(xrandr | head -n1)"
      if [[ $keys == USR1 ]]; then
        kill -USR1 "$GAME_PID"
      else
        press_keys "$keys"
      fi
      wait_for_game_window "$WINDOW"
      desktop_fullscreen_shows 1024 768 "$BOX"
    done
    quit_from_title 1024 768
    ;;

  wide)
    DISPLAY=$("$SCRIPTS/start-x-server" xvfb "$RUN" 1280x720) || fail "Xvfb did not start"
    export DISPLAY
    start_window_manager
    write_settings '[display]\nfullscreen = desktop\nstart = window\n'
    start_game
    wait_for_game_window
    window_title_box
    press_keys alt+Return
    wait_for_game_window "$WINDOW"
    # The title text where a 960 by 720 scene centred between bars puts it: a scene stretched to
    # the display's width would put it further out.
    desktop_fullscreen_shows 1280 720 "$BOX"
    quit_from_title 1280 720
    ;;

  start)
    [[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
    start_x_server xorg
    # settings, arguments, the first window: "window" (640x480 on the 1024x768 desktop) or
    # "switched" (the display switched to 640x480)
    cases=(
      '[display]\nstart = window\n' '' window
      '[display]\nstart = window\n' --fullscreen switched
      '' --window window
      '[display]\nstart = fullscreen\n' '--fullscreen --window' window
      '[display]\nstart = window\n' '--window --fullscreen' switched
    )
    for ((index = 0; index < ${#cases[@]}; index += 3)); do
      write_settings "${cases[index]}"
      read -ra arguments <<<"${cases[index + 1]}"
      game_takes "${arguments[@]}"
      what="settings '${cases[index]}' and arguments '${cases[index + 1]}'"
      start_game
      wait_for_game_window
      if [[ ${cases[index + 2]} == window ]]; then
        wait_until 10 "a client area of 640x480 for $what" \
          eval '[[ $(client_geometry) == *" 640 480" ]]'
        display_mode_is 1024 768 || fail "$what switched the display: $(xrandr | head -n1)"
      else
        wait_until 10 "the display in 640x480 for $what" display_mode_is 640 480
      fi
      wait_until 10 "the title for $what" title_is_shown
      quit_from_title 1024 768
    done
    ;;

  problems)
    [[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
    start_x_server xorg
    bad=$RUN/bad.ini
    printf '[keys]\nleft = Foo, A\nthis is no setting\n' >"$bad"
    game_takes --settings "$bad"
    expected="$bad:2: unknown key 'Foo'; quenvel2 --list-keys lists the key names
$bad:3: 'this is no setting' is neither a [section] header nor name = value"
    start_fullscreen_game "the game with a bad settings file"
    stderr_is "$expected" || fail "the game's stderr is not the file's two problems"
    start_play "play with the keys the bad file left"
    press_until a "A to move the piece" piece_has_moved "$(piece_cells)"
    leave_to_title
    quit_from_title 1024 768
    stderr_is "$expected" || fail "the game's stderr changed after the start"

    # A --settings file that is not there: status 2 and one line (shell.command_line shows that no
    # window system is even reached).
    status=0
    "$REAL_GAME" --settings "$RUN/none.ini" >"$RUN/game.out" 2>"$RUN/game.err" || status=$?
    ((status == 2)) || fail "--settings naming no file ended with status $status, not 2"
    stderr_is "quenvel2: the settings file '$RUN/none.ini' does not exist; quenvel2 --help lists what it takes" ||
      fail "--settings naming no file printed: $(cat "$RUN/game.err")"
    "$REAL_GAME" --list-keys >"$RUN/keys" || fail "--list-keys failed"
    [[ $(sed -n '1p;27p;37p;$p' "$RUN/keys" | tr '\n' ,) == "A,0,F1,Right Alt," ]] ||
      fail "--list-keys printed: $(head -n 3 "$RUN/keys")"
    ;;

  clear)
    [[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
    start_x_server xorg
    write_settings '[display]\ntiles = clear\nblink = steady\n'
    # The classic fills are each more than the tolerance away from every clear fill, so a piece
    # read in the clear colors is a piece drawn in them.
    TILE_COLORS=("${CLEAR_TILE_COLORS[@]}")
    log_swaps
    start_fullscreen_game "the game with clear tiles and steady marks"
    start_play "play with the clear tiles"
    expect_steady_marks
    leave_to_title
    quit_from_title 1024 768
    ;;

  *)
    fail "unknown scenario '$scenario'"
    ;;
esac
echo "PASS"
