#!/usr/bin/env bash
# Without any display the game says so on stderr and ends with a failure status.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

status=0
timeout -k 2 30 env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" >"$RUN/game.out" 2>"$RUN/game.err" || status=$?
[[ $status -ne 0 ]] || fail "the game ended with status 0 without a display"
[[ $status -eq 255 ]] || fail "the game ended with status $status, not -1 (255)"
grep -q "starting SDL's video failed" "$RUN/game.err" || fail "no line names the failed step"
grep -q "RegisterClassEx Failed!" "$RUN/game.err" || fail "the first warning is missing"
grep -q "Error Registering Window Class!" "$RUN/game.err" || fail "the second warning is missing"
echo "PASS"
