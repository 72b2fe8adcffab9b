#!/usr/bin/env bash
# Two copies of the game on Xorg with the dummy driver, the second started while the first holds
# the display in 640x480: closed in the order they started and in the other order (the second
# toggled to a window and back first), after a copy killed outright and beside a stale record, the
# display ends in its own 1024x768 and the copies' record is gone.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg
readonly RECORD=$XDG_RUNTIME_DIR/quenvel2-desktop-mode-$DISPLAY
FIRST_PID=""
FIRST_WINDOW=""
trap '[[ -z $FIRST_PID ]] || kill -KILL "$FIRST_PID" 2>/dev/null; finish' EXIT

# Starts the first copy, fullscreen at the title, and keeps it aside as FIRST_PID and FIRST_WINDOW.
start_first_copy() {
  start_fullscreen_game "the first copy"
  FIRST_PID=$GAME_PID
  FIRST_WINDOW=$WINDOW
  GAME_PID=""
}

# second_window_is_new [PREVIOUS]: the second copy's window is the game window that is neither the
# first copy's nor the second copy's previous one.
second_window_is_new() {
  local found
  found=$(xwininfo -root -children 2>/dev/null |
    grep -F " \"$GAME_WINDOW_CAPTION\": " | awk '{ print $1 }' |
    grep -vx -e "$FIRST_WINDOW" -e "${1:-none}" | head -n1 || true)
  [[ -n $found ]] || return 1
  WINDOW=$found
}

# toggle_second_copy: SIGUSR1 to the second copy, and its new window with the focus.
toggle_second_copy() {
  kill -USR1 "$GAME_PID"
  wait_until 20 "the second copy's new window" second_window_is_new "$WINDOW"
  wait_until 10 "the keyboard focus on the second copy" focus_window "$WINDOW"
}

start_second_copy() {
  start_game
  wait_until 20 "the second copy's window" second_window_is_new
  wait_until 10 "the keyboard focus on the second copy" focus_window "$WINDOW"
  wait_until 10 "the second copy's title" title_is_shown
  display_mode_is 640 480 || fail "the second copy left the display in $(xrandr | head -n1)"
  [[ $(stat -c %a "$RECORD") == 600 ]] || fail "the record is not private: $(stat -c %a "$RECORD")"
}

# A tap can be lost while a window that has just been shown settles its focus, so Escape is
# tapped again until the game has ended. Each tap goes only to the copy's own window: once that is
# gone, a tap could reach the other copy.
tap_escape_until_ended() {
  local attempt
  for attempt in 1 2 3 4 5; do
    focus_window "$WINDOW" || return 0
    xdotool keydown Escape sleep 0.25 keyup Escape
    poll_for 2 game_has_ended && return 0
  done
}

# end_copy PID WINDOW HOW EXPECTED-STATUS: ends one copy by Escape on the title, a close request
# or SIGTERM, and checks its status.
end_copy() {
  local pid=$1 window=$2 how=$3 expected=$4
  GAME_PID=$pid
  WINDOW=$window
  case $how in
    escape) tap_escape_until_ended ;;
    close) "$CLOSE_TOOL" "$window" || fail "the close request could not be sent" ;;
    term) kill -TERM "$pid" ;;
  esac
  wait_for_game_end
  [[ $GAME_STATUS -eq $expected ]] || fail "$how ended a copy with status $GAME_STATUS, not $expected"
  [[ $pid != "$FIRST_PID" ]] || FIRST_PID=""
}

desktop_is_back() {
  wait_until 10 "the desktop's 1024x768 $1" display_mode_is 1024 768
}

# In the order they started: the first copy gives the desktop back although the second still
# runs, and the second does not take it away again.
start_first_copy
start_second_copy
second_pid=$GAME_PID
second_window=$WINDOW
end_copy "$FIRST_PID" "$FIRST_WINDOW" escape 1
desktop_is_back "after the first copy of two ended"
end_copy "$second_pid" "$second_window" close 0
desktop_is_back "after the second copy ended"
[[ ! -e $RECORD ]] || fail "the last copy left its record behind"

# In the other order: the second copy, which found the display in 640x480, gives back 1024x768,
# on its toggle to a window as on its end.
start_first_copy
start_second_copy
toggle_second_copy
desktop_is_back "after the second copy's toggle to a window"
wait_until 10 "the second copy's title in a window" title_is_shown
toggle_second_copy
wait_until 10 "the display in 640x480 for the second copy again" display_mode_is 640 480
end_copy "$GAME_PID" "$WINDOW" term $((128 + 15))
desktop_is_back "after the second copy of two ended"
end_copy "$FIRST_PID" "$FIRST_WINDOW" escape 1
desktop_is_back "after the first copy ended"
[[ ! -e $RECORD ]] || fail "the last copy left its record behind"

# A copy killed outright leaves the display in 640x480 and its record behind; the next copy
# finds the display in 640x480 and the recorded 1024x768 still offered, and gives that back.
start_first_copy
kill -KILL "$FIRST_PID"
GAME_PID=$FIRST_PID
wait_for_game_end
FIRST_PID=""
[[ -e $RECORD ]] || fail "the killed copy left no record"
display_mode_is 640 480 || fail "the killed copy did not leave the display in 640x480: $(xrandr | head -n1)"
start_game
wait_for_game_window
wait_until 10 "the title after the killed copy" title_is_shown
end_copy "$GAME_PID" "$WINDOW" escape 1
desktop_is_back "after the copy that followed the killed one"
[[ ! -e $RECORD ]] || fail "the copy after the killed one left the record behind"

# A record of 640x480 left behind while the display is in its own mode is not trusted: the copy
# records 1024x768 afresh and gives that back.
(umask 077 && echo "640 480" >"$RECORD")
start_fullscreen_game "the copy beside a stale record"
end_copy "$GAME_PID" "$WINDOW" escape 1
desktop_is_back "after the copy that found a stale record"
[[ ! -e $RECORD ]] || fail "the copy that found a stale record left it behind"
echo "PASS"
