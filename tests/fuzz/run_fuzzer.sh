#!/usr/bin/env bash
# Runs one fuzzer for FUZZ_SECONDS (20 unless set) from its committed corpus, keeping what it
# finds in its work folder, and prints how many inputs it ran.
set -euo pipefail

fuzzer=$1
corpus=$2
work=$3
seconds=${FUZZ_SECONDS:-20}

mkdir -p "$work/found" "$work/artifacts"
log="$work/fuzz.log"
if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
  -artifact_prefix="$work/artifacts/" "$work/found" "$corpus" >"$log" 2>&1; then
  tail -n 60 "$log"
  echo "fuzzer failed; the input that broke it is in $work/artifacts/" >&2
  exit 1
fi
executions=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
echo "$(basename "$fuzzer"): $executions inputs in $seconds s, no fault"
