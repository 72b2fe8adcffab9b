#!/usr/bin/env bash
# The soak itself, shared by the Linux and the Windows game: a storm of random real key events
# with a display toggle every few seconds for SOAK_SECONDS. Throughout, the game must not end and
# must show the title, play or the game-over screen after every storm and the title after every
# toggle; after some toggles of warm-up its open descriptors must stay the same and the floor of its resident
# memory (the least sample of each half of the run: single samples swing with what the software
# OpenGL happens to hold at that moment) must rise by less than MEMORY_BOUND_KIB.
# Sourced after tests/lib/x_session.sh. The test defines:
#   toggle_display   asks the game for the other display mode
#   game_process     prints the pid of the process whose memory and descriptors are watched

readonly STORM_SECONDS=3
readonly MEMORY_BOUND_KIB=1024

# Every key the storm may press: movement and drop, F1 (the help on the title), keys the game
# ignores, modifiers and their combinations (Alt combinations and F10 reach the game as system
# keys), and keys the game does not name. Escape is left out: released on the title it ends the
# game by design.
readonly STORM_KEYS=(
  Left Right space Left Right space Left Right space Up Down Return Tab BackSpace
  a q z 0 7 F1 F5 F10 F12 shift ctrl alt+a ctrl+space shift+Left Insert Delete Home End
  Prior Next KP_5 KP_Add comma period slash bracketleft semicolon apostrophe grave minus equal
  Num_Lock Menu Super_L XF86AudioMute XF86Launch1 Hyper_L
)

# storm SECONDS: random presses, releases and short holds for about that long.
storm() {
  local until=$((SECONDS + $1)) key hold
  while ((SECONDS < until)); do
    local steps=()
    for _ in 1 2 3 4 5 6 7 8; do
      key=${STORM_KEYS[RANDOM % ${#STORM_KEYS[@]}]}
      hold=$(printf '0.%02d' $((RANDOM % 12)))
      steps+=(keydown "$key" sleep "$hold" keyup "$key")
    done
    timeout 20 xdotool "${steps[@]}" || fail "xdotool did not deliver the storm"
  done
}

# Dismisses the "Mode Switch Failed." box when one is shown (a display without 640x480 brings it
# the first time fullscreen is asked for), then reports whether a game window other than the one given
# is up. Return is pressed again while a busy desktop has not yet given the box the focus.
box_dismissed_and_new_window() {
  local box
  box=$(find_window "$BOX_CAPTION")
  if [[ -n $box ]] && focus_window "$box"; then
    xdotool key Return
    sleep 0.2
  fi
  [[ -z $(find_window "$BOX_CAPTION") ]] && game_window_is_new "$1"
}

# Waits for the game window that follows a start or a toggle, past any warning box, and gives it
# the focus.
wait_for_window_past_box() {
  wait_until 40 "a new game window, past any warning box" box_dismissed_and_new_window "${1:-}"
  wait_until 10 "the keyboard focus on the game window" focus_window "$WINDOW"
}

# Play by its grid's corner lines and the red score label. The hanging piece is not looked for:
# in the window of a refused mode switch under Wine the client area is shorter than the scene,
# which cuts off the piece's top row.
play_grid_is_shown() {
  (($(count_pixels 165 85 10 10 'r < 80 && g < 80 && b < 80') > 5)) &&
    (($(count_pixels 465 385 10 10 'r < 80 && g < 80 && b < 80') > 5)) &&
    (($(count_pixels 170 464 64 16 'r > 150 && g < 100 && b < 100') > 10))
}

# The help, which F1 of the storm opens on the title: the how-to-play picture's green heading.
help_heading_is_shown() {
  (($(count_pixels 84 122 300 40 'g > 120 && r < 100 && b < 120') > 500))
}

SHOTS=()
a_screen_is_shown() {
  game_has_ended && fail "the game ended during the soak"
  title_is_shown || play_grid_is_shown || game_over_is_shown || help_heading_is_shown || return 1
  SHOTS+=("$(md5sum <"$SHOT")")
}

# Keeps a screenshot that shows none of them as soak-unknown-screen.png in the current folder.
expect_a_screen() {
  local deadline=$((SECONDS + 10))
  until a_screen_is_shown; do
    if ((SECONDS >= deadline)); then
      convert -size "${SHOT_WIDTH}x$(($(stat -c %s "$SHOT") / 3 / SHOT_WIDTH))" -depth 8 \
        "rgb:$SHOT" "$PWD/soak-unknown-screen.png" || true
      fail "neither the title, play nor game over shown; see $PWD/soak-unknown-screen.png"
    fi
    sleep 0.1
  done
}

least() {
  printf '%s\n' "$@" | sort -n | head -n1
}

# run_soak SECONDS WARM-UP-TOGGLES: the storm and the toggles, then the verdict on memory and
# descriptors sampled after the warm-up.
run_soak() {
  local seconds=$1 warmUp=$2 seed=${SOAK_SEED:-$$}
  RANDOM=$seed
  echo "soak: $seconds s, key seed $seed"
  local toggles=0 resident=() descriptors=() started=$SECONDS pid
  while ((SECONDS - started < seconds)); do
    storm "$STORM_SECONDS"
    expect_a_screen
    # A key held across the toggle, which the new window must count as up.
    xdotool keydown Left
    toggle_display
    wait_for_window_past_box "$WINDOW"
    xdotool keyup Left
    wait_until 30 "the title after a toggle" title_is_shown
    toggles=$((toggles + 1))
    # Like with like: every second toggle, on the title in the same display mode.
    if ((toggles >= warmUp && toggles % 2 == 0)); then
      pid=$(game_process)
      resident+=("$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")")
      descriptors+=("$(ls "/proc/$pid/fd" | wc -l)")
    fi
  done

  ((${#resident[@]} >= 3)) || fail "only ${#resident[@]} samples; give the soak more time"
  local half=$((${#resident[@]} / 2))
  local early late distinct
  early=$(least "${resident[@]:0:half}")
  late=$(least "${resident[@]:half}")
  distinct=$(printf '%s\n' "${SHOTS[@]}" | sort -u | wc -l)
  echo "soak: $toggles toggles in $((SECONDS - started)) s, ${#SHOTS[@]} screens checked" \
    "($distinct distinct); resident floor $early KiB early, $late KiB late" \
    "($((late - early)) KiB growth); descriptors ${descriptors[*]}"
  echo "soak: resident KiB by sample: ${resident[*]}"
  ((distinct >= 2)) || fail "the screen never changed"
  ((late - early < MEMORY_BOUND_KIB)) || fail "resident memory grew by $((late - early)) KiB"
  local count
  for count in "${descriptors[@]}"; do
    ((count == descriptors[0])) || fail "open descriptors changed: ${descriptors[*]}"
  done
}
