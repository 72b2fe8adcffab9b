#!/usr/bin/env bash
# Runs a cross-built test program under Wine, in a throw-away prefix and with its own Xvfb for
# the programs that make a GL context: run_test_program.sh PROGRAM.exe [ARGUMENTS...]
# Needs WINE_TEMPLATE and SCRIPTS in the environment; the program's status is the result.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../lib/x_session.sh"
source "$here/../lib/wine_session.sh"

program=${1:?the test program}
shift
skip_unless_built "$program"
start_x_server xvfb
use_wine_prefix
mkdir "$RUN/work"
cd "$RUN/work"
status=0
wine "$program" "$@" || status=$?
exit "$status"
