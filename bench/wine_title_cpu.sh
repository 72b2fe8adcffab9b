#!/usr/bin/env bash
# The cores the Windows game's own process uses on the title under Wine: wine_title_cpu.sh SECONDS,
# on the X server of DISPLAY, once the title shows; prints "cores N". Needs GAME_EXE (quenvel2.exe)
# and WINE_TEMPLATE (the prefix tests/windows/wine_prefix.sh made); skips (77) without them.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../tests/lib/x_session.sh"
source "$here/../tests/lib/wine_session.sh"
source "$here/../tests/lib/wine_game.sh"

seconds=${1:?usage: wine_title_cpu.sh SECONDS}
[[ -n ${DISPLAY:-} ]] || fail "no DISPLAY to run the game on"
command -v wine >/dev/null || skip "wine is not installed"
skip_unless_built "$GAME_EXE"
[[ -f ${WINE_TEMPLATE:-}/system.reg ]] || skip "no Wine prefix at ${WINE_TEMPLATE:-(unset)}"

# The processor time of every thread of the process so far, in clock ticks.
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

use_wine_prefix
# The script that starts the game execs wine, which becomes the game's own process.
start_wine_game
wait_for_game_window
wait_until 20 "the title" title_is_shown
before=$(cpu_ticks "$GAME_PID")
sleep "$seconds"
after=$(cpu_ticks "$GAME_PID")
awk -v a="$before" -v b="$after" -v s="$seconds" -v hz="$(getconf CLK_TCK)" \
  'BEGIN { printf "cores %.3f\n", (b - a) / hz / s }'
