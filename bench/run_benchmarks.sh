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
# No probed run may take longer than this: one that waits for frames that never come fails.
run_limit=120
if [[ ${2:-} == --brief ]]; then
  timed_frames=20
  runs=1
  min_time=0.001
  cpu_seconds=1
  taps=1
  run_limit=60
  web_runs=1
fi

game=$build/shell/sdl/quenvel2
reference=$build/bench/reference_window
probe=$build/bench/libframe_probe.so
launch=$build/bench/probe_launch
frame_test=$build/tests/frames/frame_allocation_test
# The Windows game of the cross build, where the windows tests find it.
windows_game=${GAME_EXE:-$source_dir/build-windows/shell/win32/quenvel2.exe}
# The browser build (`make web`), where the web tests find it; its rows are skipped without it.
web_build=${WEB_BUILD:-$source_dir/build-web}
web_runs=5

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
    timeout "$run_limit" "$launch" "$probe" "$@" >"$work/$name.log" 2>&1 ||
    fail "$name: $1 failed under the probe: $(cat "$work/$name" "$work/$name.log" 2>/dev/null)"
}

# cpu_run NAME [ENV...] -- PROGRAM [ARGUMENTS...]: a probed run in which the probe measures the
# cores the whole program uses (every thread, llvmpipe's included) over cpu_seconds from the
# moment the frames to be measured begin, and then ends it; the span_* figures go to $work/NAME.
cpu_run() {
  local name=$1
  shift
  probe_run "$name" QUENVEL2_PROBE_CPU_SECONDS="$cpu_seconds" "$@"
}

# figure KEY NAME: one figure of one run.
figure() {
  awk -v key="$1" '$1 == key { print $2 }' "$work/$2"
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
for run in $(seq "$runs"); do
  # The frame loop runs unpaced, so that its frames per second say what a frame costs.
  probe_run "reference.$run" -- "$reference"
  probe_run "textured.$run" -- "$reference" --textured-quad
  probe_run "game.$run" QUENVEL2_UNPACED=1 QUENVEL2_PROBE_BOARD="$board" \
    QUENVEL2_PROBE_GAME_STATE="$game_state" -- "$game"
  # The paced game from the Space press that drops a piece and starts a blink to the frame that
  # ends the blink.
  probe_run "blink.$run" QUENVEL2_PROBE_BOARD="$board" QUENVEL2_PROBE_GAME_STATE="$game_state" \
    QUENVEL2_PROBE_BLINK=1 -- "$game"
done
# The paced game left alone: on the title, and in play with the piece hanging over the new board.
cpu_run title_idle -- "$game"
cpu_run play_idle QUENVEL2_PROBE_GAME_STATE="$game_state" -- "$game"
# The paced game asked for a frame after every swap, as a desktop that has it redrawn at every
# refresh: the cost of its frames at the refresh rate.
cpu_run title_redraw QUENVEL2_PROBE_REDRAW=1 -- "$game"
cpu_run board_redraw QUENVEL2_PROBE_REDRAW=1 QUENVEL2_PROBE_BOARD="$board" \
  QUENVEL2_PROBE_GAME_STATE="$game_state" -- "$game"
cpu_run reference_60hz -- "$reference" --paced-60hz

# The Windows game under Wine on the same Xvfb, in a copy of the windows tests' prefix when they
# have made one, else of a prefix made here.
wine_title=n/a
wine_note=
if [[ ! -f $windows_game ]]; then
  wine_note="no Windows build at $windows_game"
elif ! command -v wine >/dev/null; then
  wine_note="wine is not installed"
else
  wine_template=${WINE_TEMPLATE:-}
  if [[ ! -f $wine_template/system.reg ]]; then
    wine_template=$work/wine-prefix
    bash "$source_dir/tests/windows/wine_prefix.sh" "$wine_template" >"$work/wine-prefix.log" 2>&1 ||
      fail "the Wine prefix could not be made: $(cat "$work/wine-prefix.log")"
  fi
  wine_status=0
  GAME_EXE=$windows_game WINE_TEMPLATE=$wine_template timeout "$run_limit" \
    bash "$source_dir/bench/wine_title_cpu.sh" "$cpu_seconds" >"$work/wine.log" 2>&1 ||
    wine_status=$?
  if ((wine_status == 77)); then
    wine_note=$(awk '/^SKIP: / { sub(/^SKIP: /, ""); print }' "$work/wine.log")
  elif ((wine_status != 0)); then
    fail "the Windows game on the title under Wine: $(cat "$work/wine.log")"
  else
    wine_title=$(awk '$1 == "cores" { print $2 }' "$work/wine.log")
  fi
fi

# The browser game in headless Chromium (bench/web_page_bench.mjs, with the web tests' harness).
web_note=
if [[ ! -f $web_build/quenvel2.wasm ]]; then
  web_note="no browser build at $web_build (make web)"
elif [[ ! -d $source_dir/tests/web/node_modules ]] || ! command -v chromium >/dev/null; then
  web_note="no chromium or no npm packages of tests/web (make setup)"
else
  timeout "$run_limit" node "$source_dir/bench/web_page_bench.mjs" "$web_build" "$web_runs" \
    >"$work/web" 2>&1 || fail "the browser game's figures: $(cat "$work/web")"
fi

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
# line FIGURE GAME REFERENCE RATIO GOAL RESULT: one row of the table as it is printed.
line() {
  printf '%-52s %12s %12s %7s %9s  %s\n' "$@"
}

# row FIGURE GAME REFERENCE GOAL_OPERATOR GOAL: one row of the table with its ratio and result.
row() {
  local figure=$1 game_value=$2 reference_value=$3 operator=$4 goal=$5
  local ratio result
  ratio=$(awk -v g="$game_value" -v r="$reference_value" 'BEGIN { printf "%.2f", g / r }')
  result=$(awk -v x="$ratio" -v op="$operator" -v goal="$goal" 'BEGIN {
      ok = (op == ">=") ? (x >= goal) : (x <= goal); print ok ? "pass" : "MISS" }')
  [[ $result == pass ]] || missed=$((missed + 1))
  line "$figure" "$game_value" "$reference_value" "$ratio" "$operator $goal" "$result"
}

# ratio_only FIGURE GAME REFERENCE: a row that shows its ratio and holds it to no goal.
ratio_only() {
  line "$1" "$2" "$3" "$(awk -v g="$2" -v r="$3" 'BEGIN { printf "%.2f", g / r }')" - -
}

# absolute FIGURE VALUE GOAL_OPERATOR GOAL: a row held against a goal of its own, not a ratio.
absolute() {
  local figure=$1 value=$2 operator=$3 goal=$4 result
  result=$(awk -v x="$value" -v op="$operator" -v goal="$goal" 'BEGIN {
      ok = (op == ">=") ? (x >= goal) : (x <= goal); print ok ? "pass" : "MISS" }')
  [[ $result == pass ]] || missed=$((missed + 1))
  line "$figure" "$value" - - "$operator $goal" "$result"
}

# micro FIGURE CSV NAME: a micro-benchmark row, which has no reference.
micro() {
  line "$1" "$(bench_time "$2" "$3" | awk '{ printf "%.0f", $1 }')" - - - -
}

ms() { awk -v ns="$1" 'BEGIN { printf "%.3f", ns / 1e6 }'; }
mib() { awk -v kb="$1" 'BEGIN { printf "%.1f", kb / 1024 }'; }

echo
line figure game reference ratio goal result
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
absolute "CPU on the title, idle (cores)" "$(figure span_cores title_idle)" "<=" 0.01
row "CPU on the title vs clear and swap at 60 Hz (cores)" "$(figure span_cores title_idle)" \
  "$(figure span_cores reference_60hz)" "<=" 0.05
absolute "CPU in play, piece hanging, idle (cores)" "$(figure span_cores play_idle)" "<=" 0.01
row "CPU in a second holding a blink vs 60 Hz (cores)" "$(median blink_cores blink)" \
  "$(figure span_cores reference_60hz)" "<=" 0.3
if [[ $wine_title == n/a ]]; then
  line "CPU on the title, Windows game under Wine (cores)" n/a - - "<= 0.02" "skipped: $wine_note"
else
  absolute "CPU on the title, Windows game under Wine (cores)" "$wine_title" "<=" 0.02
fi
absolute "CPU redrawing the title at every refresh (cores)" "$(figure span_cores title_redraw)" \
  "<=" 0.3
absolute "CPU redrawing a full board at every refresh (cores)" \
  "$(figure span_cores board_redraw)" "<=" 0.5
ratio_only "CPU per full-board frame, paced vs unpaced (ms)" \
  "$(figure span_frame_cpu_ms board_redraw)" "$(median frame_cpu_ms game)"
if [[ -n $web_note ]]; then
  line "browser page transfer, html+js+wasm gzip (KB)" n/a - - "<= 150" "skipped: $web_note"
  line "browser: navigation to first title frame (ms)" n/a - - "<= 1.5" "skipped: $web_note"
else
  absolute "browser page transfer, html+js+wasm gzip (KB)" "$(figure transfer_kb web)" "<=" 150
  row "browser: navigation to first title frame (ms)" "$(figure game_ms web)" \
    "$(figure bare_ms web)" "<=" 1.5
fi
if [[ $taps_started == n/a ]]; then
  line "quick Space taps that start a game" n/a "$taps" - ">= 1" \
    "no Xorg: $(tail -n1 "$work/taps.log")"
else
  row "quick Space taps that start a game, paced" "$taps_started" "$taps" ">=" 1
fi
if [[ $frames_allocating == n/a ]]; then
  line "frames that allocate" n/a - - 0 "not built"
else
  result=pass
  [[ $frames_allocating == 0 ]] || {
    result=MISS
    missed=$((missed + 1))
  }
  line "frames that allocate" "$frames_allocating" - - 0 "$result"
fi
micro "UpdateGame idle (ns)" "$work/rules.csv" BM_UpdateGameIdle
micro "drop with FindGroups, whole board (ns)" "$work/rules.csv" BM_DropWithFindGroups
micro "CollapseMarked, whole board (ns)" "$work/rules.csv" BM_CollapseMarked
micro "RefreshScoreLabel (ns)" "$work/render.csv" BM_RefreshScoreLabel
micro "DrawScene, full board (ns)" "$work/render.csv" BM_DrawSceneFullBoard
micro "InitializeGame (ns)" "$work/render.csv" BM_InitializeGame
echo
# What the span of each CPU row held: the frames drawn, and the context switches of every thread,
# each a wake-up of one.
for name in title_idle play_idle title_redraw board_redraw reference_60hz; do
  echo "$name: $(figure span_frames "$name") frames in $(figure span_ms "$name") ms," \
    "$(figure span_switches_per_s "$name") context switches/s"
done
echo "blink: $(median blink_frames blink) frames in $(median blink_ms blink) ms," \
  "$(median blink_switches_per_s blink) context switches/s (median of $runs runs)"
echo "goals missed: $missed (frame figures: median of $runs runs of $timed_frames frames;" \
  "CPU over $cpu_seconds s; $taps taps)"
