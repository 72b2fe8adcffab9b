#!/usr/bin/env bash
# Without any display the game says so in one line of its own, with what to do, and ends with a
# failure status: with or without a runtime directory, with DISPLAY empty, and with a Wayland
# display named where no compositor listens.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

# Each case: its name, then the environment's changes for env(1).
readonly CASES=(
  "no-runtime-directory|-u XDG_RUNTIME_DIR"
  "empty-runtime-directory|"
  "empty-display|DISPLAY="
  "wayland-display-without-compositor|WAYLAND_DISPLAY=wayland-7"
  "absolute-wayland-display-without-compositor|WAYLAND_DISPLAY=$RUN/runtime/wayland-0"
)
readonly EXPECTED="quenvel2: no display found: start the game from a desktop session, or set DISPLAY or WAYLAND_DISPLAY"

for case in "${CASES[@]}"; do
  name=${case%%|*}
  read -ra changes <<<"${case#*|}"
  status=0
  timeout -k 2 30 env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u SDL_VIDEODRIVER \
    "${changes[@]}" "$GAME" >"$RUN/game.out" 2>"$RUN/game.err" || status=$?
  [[ $status -eq 255 ]] || fail "$name: the game ended with status $status, not -1 (255)"
  [[ $(cat "$RUN/game.err") == "$EXPECTED" ]] ||
    fail "$name: stderr is not the one line '$EXPECTED'"
  echo "$name: $(cat "$RUN/game.err")"
done
echo "PASS"
