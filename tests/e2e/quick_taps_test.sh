#!/usr/bin/env bash
# On the Xorg dummy at 640x480: quick taps of Space on the title, each a press and a release that
# xdotool sends 12 ms apart, so that both can fall between two frames of the paced game. Every tap
# must start a game, the first too, which comes as soon as the title shows: often before SDL has
# given the new window the keyboard focus. TAPS (5) sets how many; the benchmarks count 20.
# Prints "started N of TAPS".
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

taps=${TAPS:-5}

start_x_server xorg
start_game
wait_for_game_window
wait_until 10 "the title" title_is_shown

started=0
for tap in $(seq "$taps"); do
  focus_window "$WINDOW" || true
  xdotool key space
  if poll_for 5 play_is_shown; then
    started=$((started + 1))
  else
    # The tap was lost: a second, held tap starts the game, so that the next tap is on the title
    # again.
    tap_key space
    wait_until 10 "play after a held tap (tap $tap)" play_is_shown
  fi
  leave_to_title "tap $tap"
done

echo "started $started of $taps"
((started == taps)) || fail "only $started of $taps quick taps of Space started a game"
echo "PASS"
