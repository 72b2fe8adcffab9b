#!/usr/bin/env bash
# Runs every benchmark of a release build and prints one table: each figure of the game, the same
# figure of a reference, their ratio, and the goal it is held against.
# Usage: run_benchmarks.sh BUILD_DIR [--brief]   (--brief: one short pass of each, for smoke tests)
set -euo pipefail

build=${1:?usage: run_benchmarks.sh BUILD_DIR [--brief]}
source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
timed_frames=600
runs=3
min_time=0.5
cpu_seconds=10
taps=20
if [[ ${2:-} == --brief ]]; then
  timed_frames=20
  runs=1
  min_time=0.001
  cpu_seconds=1
  taps=1
fi

game=$build/shell/sdl/quenvel2
reference=$build/bench/reference_window
probe=$build/bench/libframe_probe.so
launch=$build/bench/probe_launch
frame_test=$build/tests/frames/frame_allocation_test

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [[ -n $xvfb_pid ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "run_benchmarks: $*" >&2
  exit 1
}

# A private X server whose only mode is 640x480, so the game's fullscreen mode is granted without
# a mode switch; Mesa's llvmpipe renders for both programs.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    if [[ -s $work/display ]]; then
      export DISPLAY=:$(head -n1 "$work/display")
      return
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  fail "Xvfb did not start: $(cat "$work/xvfb.log")"
}

# The offset of one of the game's variables in its executable, for the probe to find it.
variable_offset() {
  local offset
  offset=$(nm "$game" | awk -v name="$1" '$3 == name { print "0x" $1 }')
  [[ -n $offset ]] || fail "no symbol $1 in $game (a stripped build?)"
  echo "$offset"
}

# probe_run NAME [ENV...] -- PROGRAM [ARGUMENTS...]: one probed run, its figures in $work/NAME.
probe_run() {
  local name=$1 environment=()
  shift
  while [[ $1 != -- ]]; do
    environment+=("$1")
    shift
  done
  shift
  env "${environment[@]}" QUENVEL2_PROBE_REPORT="$work/$name" QUENVEL2_PROBE_FRAMES="$timed_frames" \
    timeout 120 "$launch" "$probe" "$@" >"$work/$name.log" 2>&1 ||
    fail "$1 failed under the probe: $(cat "$work/$name" "$work/$name.log" 2>/dev/null)"
}

# cpu_ticks PID: the processor time of every thread of a process so far, in clock ticks.
cpu_ticks() {
  # The name in field 2 is in parentheses and may hold blanks: count the fields after it.
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# cpu_run NAME [ENV...]: the cores the paced game uses over cpu_seconds, from the moment the probe
# marks that the frames to be measured have begun; the figure goes to $work/NAME.
cpu_run() {
  local name=$1
  shift
  local ready=$work/$name.ready
  env "$@" QUENVEL2_PROBE_READY="$ready" QUENVEL2_PROBE_REPORT="$work/$name.report" \
    "$launch" "$probe" "$game" >"$work/$name.log" 2>&1 &
  local pid=$!
  for _ in $(seq 600); do
    [[ -e $ready ]] && break
    kill -0 "$pid" 2>/dev/null || fail "the game ended before its frames were measured: $(cat "$work/$name.log")"
    sleep 0.1
  done
  [[ -e $ready ]] || fail "the game did not reach the frames to be measured"
  local before after
  before=$(cpu_ticks "$pid")
  sleep "$cpu_seconds"
  after=$(cpu_ticks "$pid")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v a="$before" -v b="$after" -v s="$cpu_seconds" -v hz="$(getconf CLK_TCK)" \
    'BEGIN { printf "%.3f", (b - a) / hz / s }' >"$work/$name"
}

# median KEY NAME: the median over the runs of one figure.
median() {
  local key=$1 name=$2
  for run in $(seq "$runs"); do
    awk -v key="$key" '$1 == key { print $2 }' "$work/$name.$run"
  done | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'
}

# bench_time PROGRAM_CSV NAME: the real time of one micro-benchmark in nanoseconds.
bench_time() {
  awk -F, -v name="$2" '$1 ~ "^\"?" name "(/real_time)?\"?$" {
      scale = ($5 ~ /ms/) ? 1e6 : ($5 ~ /us/) ? 1e3 : 1; print $3 * scale }' "$1"
}

for program in "$game" "$reference" "$probe" "$launch" "$build/bench/rules_bench" \
  "$build/bench/render_bench"; do
  [[ -e $program ]] || fail "missing $program; build $build first"
done

start_xvfb
export LIBGL_ALWAYS_SOFTWARE=1 GALLIUM_DRIVER=llvmpipe
board=$(variable_offset board)
game_state=$(variable_offset gameState)
# The frame loop runs unpaced, so that its frames per second say what a frame costs.
for run in $(seq "$runs"); do
  probe_run "reference.$run" -- "$reference"
  probe_run "textured.$run" -- "$reference" --textured-quad
  probe_run "game.$run" QUENVEL2_UNPACED=1 QUENVEL2_PROBE_BOARD="$board" \
    QUENVEL2_PROBE_GAME_STATE="$game_state" -- "$game"
done
cpu_run cpu_title
cpu_run cpu_board QUENVEL2_PROBE_BOARD="$board" QUENVEL2_PROBE_GAME_STATE="$game_state"

# The quick taps need the Xorg dummy server of the end-to-end tests, whose helpers they use.
taps_started=n/a
if TAPS=$taps GAME=$game SCRIPTS=$source_dir/scripts CLOSE_TOOL=/bin/false \
  bash "$source_dir/tests/e2e/quick_taps_test.sh" >"$work/taps.log" 2>&1; then
  taps_started=$taps
else
  taps_started=$(awk '/^started/ { print $2 }' "$work/taps.log")
  [[ -n $taps_started ]] || taps_started=n/a
fi

"$build/bench/rules_bench" --benchmark_format=csv --benchmark_min_time="$min_time" \
  >"$work/rules.csv" 2>/dev/null || fail "rules_bench failed"
"$build/bench/render_bench" --benchmark_format=csv --benchmark_min_time="$min_time" \
  >"$work/render.csv" 2>/dev/null || fail "render_bench failed"

frames_allocating=n/a
if [[ -x $frame_test ]]; then
  "$frame_test" >"$work/frames.log" 2>&1 || true
  frames_allocating=$(awk '/^frames that allocated:/ { print $4 }' "$work/frames.log")
  [[ -n $frames_allocating ]] || fail "the allocation test printed no count: $(cat "$work/frames.log")"
fi

missed=0
# row FIGURE GAME REFERENCE GOAL_OPERATOR GOAL: one row of the table with its ratio and result.
row() {
  local figure=$1 game_value=$2 reference_value=$3 operator=$4 goal=$5
  local ratio result
  ratio=$(awk -v g="$game_value" -v r="$reference_value" 'BEGIN { printf "%.2f", g / r }')
  result=$(awk -v x="$ratio" -v op="$operator" -v goal="$goal" 'BEGIN {
      ok = (op == ">=") ? (x >= goal) : (x <= goal); print ok ? "pass" : "MISS" }')
  [[ $result == pass ]] || missed=$((missed + 1))
  printf '%-44s %12s %12s %7s %9s  %s\n' "$figure" "$game_value" "$reference_value" "$ratio" \
    "$operator $goal" "$result"
}

# ratio_only FIGURE GAME REFERENCE: a row that shows its ratio and holds it to no goal.
ratio_only() {
  printf '%-44s %12s %12s %7s %9s  %s\n' "$1" "$2" "$3" \
    "$(awk -v g="$2" -v r="$3" 'BEGIN { printf "%.2f", g / r }')" - -
}

# absolute FIGURE VALUE GOAL_OPERATOR GOAL: a row held against a goal of its own, not a ratio.
absolute() {
  local figure=$1 value=$2 operator=$3 goal=$4 result
  result=$(awk -v x="$value" -v op="$operator" -v goal="$goal" 'BEGIN {
      ok = (op == ">=") ? (x >= goal) : (x <= goal); print ok ? "pass" : "MISS" }')
  [[ $result == pass ]] || missed=$((missed + 1))
  printf '%-44s %12s %12s %7s %9s  %s\n' "$figure" "$value" - - "$operator $goal" "$result"
}

# micro FIGURE CSV NAME: a micro-benchmark row, which has no reference.
micro() {
  printf '%-44s %12s %12s %7s %9s  %s\n' "$1" "$(bench_time "$2" "$3" | awk '{ printf "%.0f", $1 }')" \
    - - - -
}

ms() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e6 }'; }
mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

echo
printf '%-44s %12s %12s %7s %9s  %s\n' figure game reference ratio goal result
row "frame loop, full board (frames/s)" "$(median fps game)" "$(median fps reference)" ">=" 0.8
row "start-up to first frame (ms)" "$(median startup_ms game)" "$(median startup_ms reference)" \
  "<=" 1.1
row "heaviest frame vs ordinary frame (ms)" \
  "$(ms "$(bench_time "$work/render.csv" BM_HeaviestFrame)")" \
  "$(ms "$(bench_time "$work/render.csv" BM_OrdinaryFrame)")" "<=" 3
row "display toggle vs game start-up (ms)" "$(median toggle_ms game)" \
  "$(median startup_ms game)" "<=" 1.0
row "peak resident memory vs textured quad (MiB)" "$(mib "$(median peak_rss_kb game)")" \
  "$(mib "$(median peak_rss_kb textured)")" "<=" 1.05
# Textures alone take the reference with one textured quad to 1.2 of the clear-only one, so this
# row shows the whole cost of the game's memory and holds it to no goal.
ratio_only "peak resident memory vs clear only (MiB)" "$(mib "$(median peak_rss_kb game)")" \
  "$(mib "$(median peak_rss_kb reference)")"
absolute "CPU on the title, paced (cores)" "$(cat "$work/cpu_title")" "<=" 0.3
absolute "CPU on a full board, paced (cores)" "$(cat "$work/cpu_board")" "<=" 0.5
if [[ $taps_started == n/a ]]; then
  printf '%-44s %12s %12s %7s %9s  %s\n' "quick Space taps that start a game" n/a "$taps" - \
    ">= 1" "no Xorg: $(tail -n1 "$work/taps.log")"
else
  row "quick Space taps that start a game, paced" "$taps_started" "$taps" ">=" 1
fi
if [[ $frames_allocating == n/a ]]; then
  printf '%-44s %12s %12s %7s %9s  %s\n' "frames that allocate" n/a - - 0 "not built"
else
  result=pass
  [[ $frames_allocating == 0 ]] || {
    result=MISS
    missed=$((missed + 1))
  }
  printf '%-44s %12s %12s %7s %9s  %s\n' "frames that allocate" "$frames_allocating" - - 0 "$result"
fi
micro "UpdateGame idle (ns)" "$work/rules.csv" BM_UpdateGameIdle
micro "drop with FindGroups, whole board (ns)" "$work/rules.csv" BM_DropWithFindGroups
micro "CollapseMarked, whole board (ns)" "$work/rules.csv" BM_CollapseMarked
micro "RefreshScoreLabel (ns)" "$work/render.csv" BM_RefreshScoreLabel
micro "DrawScene, full board (ns)" "$work/render.csv" BM_DrawSceneFullBoard
micro "InitializeGame (ns)" "$work/render.csv" BM_InitializeGame
echo
echo "goals missed: $missed (frame figures: median of $runs runs of $timed_frames frames;" \
  "CPU over $cpu_seconds s; $taps taps)"
