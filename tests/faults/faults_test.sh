#!/usr/bin/env bash
# The faults the Linux game must survive, one row each: what is done to it, and what must follow.
# Every row starts its own X server and game and leaves nothing behind; a row that needs root
# (Xorg on the dummy driver) is skipped without it. faults_test.sh [ROW...] runs only those rows.
# Needs GAME, SCRIPTS and CLOSE_TOOL in the environment, like the end-to-end tests.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# row                     server      arrange               expect
readonly ROWS=(
  "no-display              none        no_display            no_display_told"
  "no-video-system         xvfb        unknown_video_driver  start_refused"
  "no-opengl               xvfb-noglx  nothing               no_opengl_window"
  "no-640x480-mode         xvfb        nothing               warning_then_window"
  "temp-dir-is-a-file      xvfb        temp_dir_is_a_file    toggle_in_play_keeps_game"
  "temp-dir-missing        xvfb        temp_dir_missing      toggle_in_play_keeps_game"
  "temp-dir-read-only      xvfb        temp_dir_read_only    toggle_in_play_keeps_game"
  "temp-dir-full           xvfb        temp_dir_full         toggle_in_play_keeps_game"
  "temp-file-in-cwd        xvfb        temp_file_in_cwd      plays_leaving_cwd_alone"
  "temp-link-in-cwd        xvfb        temp_link_in_cwd      plays_leaving_cwd_alone"
  "no-arial                xvfb        fonts_without_arial   plays_with_nearest_font"
  "no-font-at-all          xvfb        no_fonts              build_fails_naming_font"
  "sigint-in-fullscreen    xorg        nothing               signal_gives_desktop_back_INT"
  "sigterm-in-fullscreen   xorg        nothing               signal_gives_desktop_back_TERM"
  "sighup-in-fullscreen    xorg        nothing               signal_gives_desktop_back_HUP"
  "keys-without-a-code     xvfb        nothing               keys_without_code_ignored"
  "key-held-across-toggle  xvfb        nothing               held_key_up_after_toggle"
  "settings-is-a-fifo      xvfb        settings_fifo         window_and_one_line"
  "mappings-is-a-fifo      xvfb        mappings_fifo         window_and_one_line"
  "settings-arg-is-a-fifo  xvfb        settings_arg_fifo     window_and_one_line"
)

# --- arrange: the fault, set up before the game starts ------------------------------------------

nothing() { :; }

no_display() { unset DISPLAY WAYLAND_DISPLAY; }

unknown_video_driver() { export SDL_VIDEODRIVER=no-such-video-system; }

# The game's own temporary directory, checked empty at the end: the game writes no file there.
private_temp_dir() {
  mkdir -p "$RUN/tmp"
  export TMPDIR=$RUN/tmp
}

# game_temp_dir DIRECTORY: the game, and only the game, runs with TMPDIR set to the directory; the
# test's own tools keep theirs. What the directory holds is recorded, to be checked at the end.
game_temp_dir() {
  GAME_TEMP=$1
  printf '#!/bin/sh\nTMPDIR="%s" exec "%s"\n' "$GAME_TEMP" "$GAME" >"$RUN/game-with-temp"
  chmod +x "$RUN/game-with-temp"
  GAME=$RUN/game-with-temp
  GAME_TEMP_HELD=$(what_is_at "$GAME_TEMP")
}

temp_dir_is_a_file() {
  echo "the player's notes" >"$RUN/notes"
  game_temp_dir "$RUN/notes"
}

temp_dir_missing() { game_temp_dir "$RUN/no-such-directory"; }

temp_dir_read_only() {
  small_tmpfs "$RUN/read-only" read-only
  game_temp_dir "$RUN/read-only"
}

temp_dir_full() {
  small_tmpfs "$RUN/full" full
  game_temp_dir "$RUN/full"
}

temp_file_in_cwd() {
  private_temp_dir
  mkdir -p "$RUN/work"
  echo "the player's temp" >"$RUN/work/temp"
}

temp_link_in_cwd() {
  private_temp_dir
  mkdir -p "$RUN/work"
  echo "the player's file" >"$RUN/linked"
  ln -s "$RUN/linked" "$RUN/work/temp"
}

# fontconfig with one font that is neither Arial nor made to stand in for it.
fonts_without_arial() {
  mkdir -p "$RUN/fonts"
  ln -s /usr/share/fonts/truetype/liberation2/LiberationMono-Regular.ttf "$RUN/fonts/"
  write_fonts_conf "<dir>$RUN/fonts</dir>"
}

no_fonts() { write_fonts_conf ""; }

write_fonts_conf() {
  printf '<?xml version="1.0"?>\n<fontconfig>%s<cachedir>%s</cachedir></fontconfig>\n' \
    "$1" "$RUN/font-cache" >"$RUN/fonts.conf"
  export FONTCONFIG_FILE=$RUN/fonts.conf
}

# A FIFO in the place of the player's file, which no one writes to; ONE_LINE is the line that must
# tell of it.
player_file_fifo() {
  mkdir -p "$XDG_CONFIG_HOME/quenvel2"
  mkfifo "$XDG_CONFIG_HOME/quenvel2/$1"
}

settings_fifo() {
  player_file_fifo settings.ini
  ONE_LINE="$XDG_CONFIG_HOME/quenvel2/settings.ini: cannot be read: it is not a regular file"
}

mappings_fifo() {
  player_file_fifo gamecontrollerdb.txt
  ONE_LINE="reading the controller mappings $XDG_CONFIG_HOME/quenvel2/gamecontrollerdb.txt failed: it is not a regular file"
}

# The FIFO named by --settings has a writer that never writes: opening it no longer waits, but a
# read would. The test keeps the writer's end open; the game does not inherit it.
settings_arg_fifo() {
  mkfifo "$RUN/named.ini"
  exec 3<>"$RUN/named.ini"
  printf '#!/bin/sh\nexec "%s" --settings "%s" 3>&-\n' "$GAME" "$RUN/named.ini" >"$RUN/game-named"
  chmod +x "$RUN/game-named"
  GAME=$RUN/game-named
  ONE_LINE="$RUN/named.ini: cannot be read: it is not a regular file"
}

# --- expect: what the game must do --------------------------------------------------------------

# Dismisses every box until the game ends; BOXES counts them.
BOXES=0
dismiss_boxes_until_end() {
  local deadline=$((SECONDS + 30)) box
  until game_has_ended; do
    ((SECONDS < deadline)) || fail "the game neither ended nor showed a box within 30 s"
    box=$(find_window "$BOX_CAPTION")
    if [[ -n $box ]] && focus_window "$box"; then
      xdotool key Return
      BOXES=$((BOXES + 1))
      wait_until 10 "the box to go" eval '[[ $(find_window "$BOX_CAPTION") != "$box" ]]'
    fi
    sleep 0.05
  done
  wait_for_game_end
}

expect_status() {
  [[ $GAME_STATUS -eq $1 ]] || fail "the game ended with status $GAME_STATUS, not $1"
}

expect_stderr() {
  grep -qE -- "$1" "$RUN/game.err" || fail "no line on stderr matches: $1"
}

# SDL's video does not start on the display: one warning box, a line naming the step, none of the
# Windows registration texts, and status -1.
start_refused() {
  start_game
  dismiss_boxes_until_end
  ((BOXES == 1)) || fail "$BOXES warning boxes instead of 1"
  expect_status 255
  expect_stderr "starting SDL's video failed"
  ! grep -q "Regist" "$RUN/game.err" || fail "the Windows registration warnings reached stderr"
}

# No display at all: the one line of the game's that says what to do, and status -1.
no_display_told() {
  start_game
  wait_for_game_end
  expect_status 255
  [[ $(wc -l <"$RUN/game.err") -eq 1 ]] || fail "not one line on stderr"
  expect_stderr "^quenvel2: no display found: "
}

# Without GLX: the mode warning, then "Error Creating OpenGL Window", a line naming the step, and
# the failure status.
no_opengl_window() {
  start_game
  dismiss_boxes_until_end
  ((BOXES == 2)) || fail "$BOXES warning boxes instead of the mode warning and the window error"
  expect_status 2
  expect_stderr "(creating the window|creating the OpenGL context|making the OpenGL context current) failed"
}

start_in_window() {
  start_game
  dismiss_warning_box
  wait_for_game_window
  wait_until 20 "the title" title_is_shown
}

close_game() {
  "$CLOSE_TOOL" "$WINDOW" || fail "the close request could not be sent"
  wait_for_game_end
  expect_status 0
}

warning_then_window() {
  start_in_window
  display_mode_is 1024 768 || fail "the display left its mode"
  close_game
}

# Whatever the temporary directory, the game starts, and Alt+Enter in play gives a new window
# showing the same game; the directory is left exactly as it was.
toggle_in_play_keeps_game() {
  start_in_window
  start_play "play"
  wait_for_settled_game "the game before Alt+Enter"
  local state=$SETTLED
  press_keys alt+Return
  wait_for_game_window "$WINDOW"
  wait_until 10 "the same board, piece and score after Alt+Enter" game_state_is "$state"
  close_game
  [[ $(what_is_at "$GAME_TEMP") == "$GAME_TEMP_HELD" ]] || fail "the game changed $GAME_TEMP"
}

# Two start-up builds (one per display mode) from a folder holding "temp": the folder keeps
# exactly what it had, and nothing is written to the temporary directory.
plays_leaving_cwd_alone() {
  cd "$RUN/work"
  start_game
  cd - >/dev/null
  dismiss_warning_box
  wait_for_game_window
  wait_until 20 "the title" title_is_shown
  kill -USR1 "$GAME_PID"
  wait_for_game_window "$WINDOW"
  wait_until 20 "the title after the toggle" title_is_shown
  close_game
  [[ $(ls -A "$RUN/work") == temp ]] || fail "the game left files behind: $(ls -A "$RUN/work")"
  if [[ -L $RUN/work/temp ]]; then
    [[ $(readlink "$RUN/work/temp") == "$RUN/linked" ]] || fail "the link temp was changed"
    [[ $(cat "$RUN/linked") == "the player's file" ]] || fail "the game wrote through the link"
  else
    [[ $(cat "$RUN/work/temp") == "the player's temp" ]] || fail "the game changed ./temp"
  fi
  [[ -z $(ls -A "$TMPDIR") ]] || fail "files written to $TMPDIR: $(ls -A "$TMPDIR")"
}

# The score label and the tile digits drawn in the nearest font there is.
plays_with_nearest_font() {
  start_in_window
  start_play "play with its score label"
  close_game
}

# No font at all: the start-up build fails with the failure status and a line naming the font,
# rather than a game without digits on its tiles.
build_fails_naming_font() {
  start_game
  dismiss_boxes_until_end
  expect_status 2
  expect_stderr "Arial"
}

# The game's window comes as without the file, and stderr holds one line, the file's.
window_and_one_line() {
  start_in_window
  close_game
  echo "the game's stderr: $(cat "$RUN/game.err")"
  [[ $(wc -l <"$RUN/game.err") -eq 1 ]] || fail "not one line on stderr"
  grep -qF -- "$ONE_LINE" "$RUN/game.err" || fail "the line does not say: $ONE_LINE"
}

signal_gives_desktop_back() {
  start_fullscreen_game
  start_play "play in fullscreen"
  kill -"$1" "$GAME_PID"
  wait_for_game_end
  expect_status $((128 + $(kill -l "$1")))
  display_mode_is 1024 768 || fail "SIG$1 left the display in $(xrandr | head -n1)"
}
signal_gives_desktop_back_INT() { signal_gives_desktop_back INT; }
signal_gives_desktop_back_TERM() { signal_gives_desktop_back TERM; }
signal_gives_desktop_back_HUP() { signal_gives_desktop_back HUP; }

bottom_row_is_empty() {
  local column
  for column in 0 1 2 3 4 5 6 7 8 9; do
    (($(tile_at 9 "$column") == 0)) || return 1
  done
}

# In play, keys that have no virtual-key code change nothing; Left still moves the piece after.
keys_without_code_ignored() {
  start_in_window
  start_play "play"
  local before
  before=$(piece_cells)
  local key
  for key in XF86AudioMute XF86Launch1 XF86Back Hyper_L ISO_Level3_Shift Multi_key U20AC U1F600; do
    tap_key "$key"
  done
  shoot || fail "no screenshot"
  [[ $(piece_cells) == "$before" ]] || fail "the piece moved from $before to $(piece_cells)"
  bottom_row_is_empty || fail "a key without a code dropped the piece"
  tap_key Left
  wait_until 10 "Left to move the piece" piece_has_moved "$before"
  close_game
}

# Left held down across a toggle counts as up in the new window: Space released on the new title
# starts a game whose first piece stays at its start, the leftmost columns. With Left counted as
# down, that same update would move it, wrapping to the right edge.
held_key_up_after_toggle() {
  start_in_window
  xset r off
  start_play "play"
  xdotool keydown Left
  kill -USR1 "$GAME_PID"
  wait_for_game_window "$WINDOW"
  wait_until 20 "the title after the toggle" title_is_shown
  start_play "play after the toggle"
  local cells
  cells=$(piece_cells)
  xdotool keyup Left
  [[ $cells =~ (^| )-?[0-9],0= ]] || fail "the held Left moved the new piece: $cells"
  close_game
}

# --- the table's runner ---------------------------------------------------------------------------

run_row() {
  local name=$1 server=$2 arrange=$3 expect=$4
  source "$here/../lib/x_session.sh"
  [[ $server != xorg || $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
  [[ $server == none ]] || start_x_server "$server"
  "$arrange"
  "$expect"
}

wanted=("$@")
log=$(mktemp "${TMPDIR:-/tmp}/quenvel2-fault.XXXXXX")
passed=0
failed=()
skipped=()
for row in "${ROWS[@]}"; do
  read -r name server arrange expect <<<"$row"
  if ((${#wanted[@]} > 0)) && [[ " ${wanted[*]} " != *" $name "* ]]; then
    continue
  fi
  status=0
  (run_row "$name" "$server" "$arrange" "$expect") >"$log" 2>&1 ||
    status=$?
  case $status in
    0)
      passed=$((passed + 1))
      echo "pass  $name"
      grep -v '^PASS$' "$log" | sed 's/^/      /' || true
      ;;
    77)
      skipped+=("$name")
      echo "skip  $name: $(tail -n1 "$log")"
      ;;
    *)
      failed+=("$name")
      echo "FAIL  $name"
      sed 's/^/      /' "$log"
      ;;
  esac
done
rm -f "$log"
echo "faults: $passed passed, ${#failed[@]} failed, ${#skipped[@]} skipped"
((${#failed[@]} == 0))
