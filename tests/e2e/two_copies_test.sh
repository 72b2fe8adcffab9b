#!/usr/bin/env bash
# Two copies of the game on Xorg with the dummy driver, the second started while the first holds
# the display in 640x480. two_copies_test.sh: closed in the order they started and in the other
# order (the second toggled to a window and back first), after a copy killed outright, beside a
# stale or a foreign record, beside a planted link, with a runtime directory open to others and
# with two spellings of the display.
# two_copies_test.sh ways-out: every pair of ways out (Escape, a close request, SIGTERM) in both
# orders, with no runtime directory, its own and one open to others. two_copies_test.sh
# refresh: both orders on a desktop in the second of two 1024x768 modes, at 75 Hz. Each time the
# display ends in its own 1024x768 mode, the very one it had, the copies' record on the root
# window is gone, and no file is left.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
if [[ ${1:-} == refresh ]]; then
  start_x_server xorg-two-rates
  # The 75 Hz mode comes after the 60 Hz one of the same size.
  xrandr --output "$(xrandr | awk '/ connected/ { print $1; exit }')" --mode 1024x768_75 ||
    fail "the desktop could not be put into 1024x768 at 75 Hz"
else
  start_x_server xorg
fi
readonly RECORD=_QUENVEL2_DESKTOP_MODE
readonly OWN_RUNTIME=$XDG_RUNTIME_DIR
readonly OPEN_RUNTIME=$RUN/open-runtime
mkdir -m 0777 "$OPEN_RUNTIME"
FIRST_PID=""
FIRST_WINDOW=""
trap '[[ -z $FIRST_PID ]] || kill -KILL "$FIRST_PID" 2>/dev/null; finish' EXIT

# start_copy RUNTIME [DISPLAY]: one copy started with its own runtime directory ("own"), none
# ("none") or one that others may write to ("open"), on the display as DISPLAY spells it or as
# given.
start_copy() {
  case $1 in
    own) ;;
    none) unset XDG_RUNTIME_DIR ;;
    open) export XDG_RUNTIME_DIR=$OPEN_RUNTIME ;;
  esac
  DISPLAY=${2:-$DISPLAY} start_game
  export XDG_RUNTIME_DIR=$OWN_RUNTIME
}

# start_first_copy [RUNTIME [DISPLAY]]: the first copy, fullscreen at the title, kept aside as
# FIRST_PID and FIRST_WINDOW.
start_first_copy() {
  start_copy "${1:-own}" "${2:-}"
  wait_for_game_window
  wait_until 10 "the display in 640x480 for the first copy" display_mode_is 640 480
  wait_until 10 "the title of the first copy" title_is_shown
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

# The record's values: the RandR id of the desktop's mode, then one member window per copy.
record_values() {
  xprop -root "$RECORD" 2>/dev/null | sed -n "s/^$RECORD(CARDINAL) = //p" | tr -d ','
}

record_holds_copies() {
  local values
  read -ra values <<<"$(record_values)"
  ((${#values[@]} == 1 + $1))
}

record_is_gone() {
  xprop -root "$RECORD" 2>/dev/null | grep -q "not found"
}

# start_second_copy [RUNTIME [DISPLAY]]: the second copy at its title, the display still in
# 640x480 and both copies in the record.
start_second_copy() {
  start_copy "${1:-own}" "${2:-}"
  wait_until 20 "the second copy's window" second_window_is_new
  wait_until 10 "the keyboard focus on the second copy" focus_window "$WINDOW"
  wait_until 10 "the second copy's title" title_is_shown
  display_mode_is 640 480 || fail "the second copy left the display in $(xrandr | head -n1)"
  record_holds_copies 2 || fail "the record does not hold both copies: $(record_values)"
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

# end_copy PID WINDOW HOW: ends one copy by Escape on the title (status 1), a close request
# (status 0) or SIGTERM (status 143), and checks its status.
end_copy() {
  local pid=$1 window=$2 how=$3 expected
  GAME_PID=$pid
  WINDOW=$window
  case $how in
    escape)
      tap_escape_until_ended
      expected=1
      ;;
    close)
      "$CLOSE_TOOL" "$window" || fail "the close request could not be sent"
      expected=0
      ;;
    term)
      kill -TERM "$pid"
      expected=$((128 + 15))
      ;;
  esac
  wait_for_game_end
  [[ $GAME_STATUS -eq $expected ]] || fail "$how ended a copy with status $GAME_STATUS, not $expected"
  [[ $pid != "$FIRST_PID" ]] || FIRST_PID=""
}

# The RandR id of the mode that the display shows, as "(0x..)".
current_mode_id() {
  xrandr --verbose 2>/dev/null | awk '/\*current/ && !found++ { print $2 }'
}
readonly DESKTOP_MODE=$(current_mode_id)

desktop_mode_is_back() {
  display_mode_is 1024 768 && [[ $(current_mode_id) == "$DESKTOP_MODE" ]]
}

desktop_is_back() {
  wait_until 10 "the desktop's 1024x768 mode $DESKTOP_MODE $1" desktop_mode_is_back
}

# all_is_given_back WHEN: the desktop's mode, no record, and no file in any runtime directory.
all_is_given_back() {
  desktop_is_back "$1"
  record_is_gone || fail "the record was left behind $1: $(record_values)"
  local left
  left=$(find "$OWN_RUNTIME" "$OPEN_RUNTIME" -mindepth 1)
  [[ -z $left ]] || fail "a file was left in a runtime directory $1: $left"
}

# two_copies_end RUNTIME ORDER FIRST-WAY SECOND-WAY [FIRST-DISPLAY SECOND-DISPLAY]: two copies,
# ended the first first ("in-order") or the second first ("reversed"), each its own way; the
# first to end gives the desktop back although the other still runs, and the other does not take
# it away again.
two_copies_end() {
  local runtime=$1 order=$2 first_way=$3 second_way=$4
  local case="(runtime $runtime, $order, the first by $first_way, the second by $second_way)"
  start_first_copy "$runtime" "${5:-}"
  start_second_copy "$runtime" "${6:-}"
  local second_pid=$GAME_PID second_window=$WINDOW
  if [[ $order == in-order ]]; then
    end_copy "$FIRST_PID" "$FIRST_WINDOW" "$first_way"
    desktop_is_back "after the first copy of two ended $case"
    end_copy "$second_pid" "$second_window" "$second_way"
  else
    end_copy "$second_pid" "$second_window" "$second_way"
    desktop_is_back "after the second copy of two ended $case"
    end_copy "$FIRST_PID" "$FIRST_WINDOW" "$first_way"
  fi
  all_is_given_back "after both copies ended $case"
}

if [[ ${1:-} == refresh ]]; then
  two_copies_end own in-order escape close
  two_copies_end own reversed close term
  echo "PASS"
  exit 0
elif [[ ${1:-} == ways-out ]]; then
  for runtime in none own open; do
    for order in in-order reversed; do
      for first_way in escape close term; do
        for second_way in escape close term; do
          two_copies_end "$runtime" "$order" "$first_way" "$second_way"
        done
      done
    done
  done
  echo "PASS"
  exit 0
fi

# In the order they started, also with a runtime directory open to others, and with two
# spellings of the display for the two copies: they share one record all the same.
two_copies_end own in-order escape close
two_copies_end open in-order escape close
two_copies_end own in-order close escape "$DISPLAY.0" "unix$DISPLAY"
two_copies_end own reversed term escape "unix$DISPLAY.0" "$DISPLAY"

# In the other order: the second copy, which found the display in 640x480, gives back 1024x768,
# on its toggle to a window as on its end.
start_first_copy
start_second_copy
toggle_second_copy
desktop_is_back "after the second copy's toggle to a window"
wait_until 10 "the second copy's title in a window" title_is_shown
toggle_second_copy
wait_until 10 "the display in 640x480 for the second copy again" display_mode_is 640 480
end_copy "$GAME_PID" "$WINDOW" term
desktop_is_back "after the second copy of two ended"
end_copy "$FIRST_PID" "$FIRST_WINDOW" escape
all_is_given_back "after the first copy ended"

# A copy killed outright leaves the display in 640x480 and its record behind; the next copy
# finds the display in 640x480 and the recorded 1024x768 still offered, takes the killed copy's
# entry for dead, and gives 1024x768 back.
start_first_copy
kill -KILL "$FIRST_PID"
GAME_PID=$FIRST_PID
wait_for_game_end
FIRST_PID=""
record_holds_copies 1 || fail "the killed copy left no record: $(record_values)"
display_mode_is 640 480 || fail "the killed copy did not leave the display in 640x480: $(xrandr | head -n1)"
start_game
wait_for_game_window
wait_until 10 "the title after the killed copy" title_is_shown
record_holds_copies 1 || fail "the killed copy is still in the record: $(record_values)"
end_copy "$GAME_PID" "$WINDOW" escape
all_is_given_back "after the copy that followed the killed one"

# A record of the 640x480 mode left behind while the display is in its own mode is not trusted:
# the copy records 1024x768 afresh and gives that back.
game_mode=$(xrandr --verbose | awk '$1 == "640x480" && !found++ { gsub(/[()]/, "", $2); print $2 }')
xprop -root -f "$RECORD" 32c -set "$RECORD" "$((game_mode))"
start_fullscreen_game "the copy beside a stale record"
end_copy "$GAME_PID" "$WINDOW" escape
all_is_given_back "after the copy that found a stale record"

# A hard link to a private file of the player's, planted in the runtime directory under the name
# that the record's file once had, is left as it was by two copies.
echo "the player's notes" >"$RUN/notes"
chmod 0600 "$RUN/notes"
ln "$RUN/notes" "$OWN_RUNTIME/quenvel2-desktop-mode-$DISPLAY"
start_first_copy
start_second_copy
second_pid=$GAME_PID
second_window=$WINDOW
end_copy "$FIRST_PID" "$FIRST_WINDOW" escape
end_copy "$second_pid" "$second_window" close
[[ $(cat "$RUN/notes") == "the player's notes" ]] || fail "the player's file was written: $(cat "$RUN/notes")"
rm "$OWN_RUNTIME/quenvel2-desktop-mode-$DISPLAY"
all_is_given_back "after two copies beside a planted link"

# A property of that name that is no record of the game's is named on stderr and replaced.
xprop -root -f "$RECORD" 8s -set "$RECORD" "not a mode"
start_fullscreen_game "the copy beside a foreign record"
end_copy "$GAME_PID" "$WINDOW" escape
grep -q "_QUENVEL2_DESKTOP_MODE is not the game's record" "$RUN/game.err" ||
  fail "the copy did not name the foreign record"
all_is_given_back "after the copy that found a foreign record"
echo "PASS"
