#!/usr/bin/env bash
# Time from the hot key's release to the last character typed, for the en_US sentence, on a
# private virtual display with a window manager.
#
#   bench/hotpaste.sh [builddir]
#
#   BENCH_RUNS  number of presses (20 by default)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-build}" && pwd)
bin=$build/bench/hotpaste_latency
[ -x "$bin" ] || { echo "hotpaste.sh: $bin is missing; build the target hotpaste_latency" >&2; exit 2; }
LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb "$root/tests/support/with-xvfb" --wm "$bin"
