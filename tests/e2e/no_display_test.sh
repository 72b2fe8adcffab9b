#!/usr/bin/env bash
# Without any display the game says on stderr which step failed, in Linux terms, and ends with a
# failure status.
source "$(dirname "${BASH_SOURCE[0]}")/../lib/x_session.sh"

status=0
timeout -k 2 30 env -u DISPLAY -u WAYLAND_DISPLAY "$GAME" >"$RUN/game.out" 2>"$RUN/game.err" || status=$?
[[ $status -ne 0 ]] || fail "the game ended with status 0 without a display"
[[ $status -eq 255 ]] || fail "the game ended with status $status, not -1 (255)"
grep -q "starting SDL's video failed" "$RUN/game.err" || fail "no line names the failed step"
! grep -q "Regist" "$RUN/game.err" || fail "the Windows registration warnings reached stderr"
echo "PASS"
