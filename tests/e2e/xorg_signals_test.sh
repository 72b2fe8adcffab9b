#!/usr/bin/env bash
# Signals on Xorg with the dummy driver: SIGUSR1 brings a new window in the other display mode at
# the title, a second one brings fullscreen back; SIGTERM, SIGINT and SIGHUP end the game with the
# desktop's 1024x768 given back.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

[[ $(id -u) -eq 0 ]] || skip "Xorg on the dummy driver needs root"
start_x_server xorg

start_fullscreen_game
start_play "play"

kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the desktop's 1024x768 back for the window" display_mode_is 1024 768
wait_until 10 "a 640x480 client area at (0, 0)" window_geometry_is 0 0 640 480
wait_until 10 "the title in the new window" title_is_shown

kill -USR1 "$GAME_PID"
wait_for_game_window "$WINDOW"
wait_until 10 "the display in 640x480 again" display_mode_is 640 480
wait_until 10 "the title in fullscreen" title_is_shown

# Every pass releases what the last one held: after eight more toggles, back in fullscreen at the
# title, the game holds the same file descriptors and its resident memory has grown by less than
# 3 MB (a pass's context alone holds several MB, so a pass left behind shows at once; the
# tolerance absorbs the allocator's settling).
open_files() {
  find "/proc/$GAME_PID/fd" -mindepth 1 | wc -l
}
resident_kb() {
  awk '/^VmRSS:/ { print $2 }' "/proc/$GAME_PID/status"
}
files_before=$(open_files)
memory_before=$(resident_kb)
for toggle in 1 2 3 4 5 6 7 8; do
  kill -USR1 "$GAME_PID"
  wait_for_game_window "$WINDOW"
  wait_until 10 "the title after toggle $toggle" title_is_shown
done
display_mode_is 640 480 || fail "eight toggles did not end in fullscreen: $(xrandr | head -n1)"
files_after=$(open_files)
memory_after=$(resident_kb)
((files_after == files_before)) || fail "open files went from $files_before to $files_after"
((memory_after - memory_before < 3072)) ||
  fail "resident memory grew from $memory_before kB to $memory_after kB over eight toggles"
start_play "play"

kill -TERM "$GAME_PID"
wait_for_game_end
[[ $GAME_STATUS -eq $((128 + 15)) ]] || fail "SIGTERM ended the game with status $GAME_STATUS"
display_mode_is 1024 768 || fail "SIGTERM left the display in $(xrandr | head -n1)"

for signal in INT HUP; do
  start_game
  wait_for_game_window
  wait_until 10 "the display in 640x480" display_mode_is 640 480
  wait_until 10 "the title" title_is_shown
  kill -"$signal" "$GAME_PID"
  wait_for_game_end
  expected=$((128 + $(kill -l "$signal")))
  [[ $GAME_STATUS -eq $expected ]] || fail "SIG$signal ended the game with status $GAME_STATUS"
  display_mode_is 1024 768 || fail "SIG$signal left the display in $(xrandr | head -n1)"
done
echo "PASS"
