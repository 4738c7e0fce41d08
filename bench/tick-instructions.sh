#!/usr/bin/env bash
# How many instructions one meter tick costs, counted by callgrind in bench_tick's two seconds: a
# quiet one (only the time moves) and a busy one (the amount alternating 45 and 20, so units, money
# and time all change). Instruction counts do not depend on the machine's load, so figures of two
# builds compare directly. For each second it prints:
#
#   per call  the tick's inclusive instructions divided by its calls in a short run, the
#             benchmark's first (dearer) ticks included
#   steady    the same from the difference between a short and a longer run: the first ticks and
#             everything else that does not grow with the ticks cancel out
#
#   bench/tick-instructions.sh [builddir]
#
#   TICK_FUNCTION  the tick's entry point as callgrind names it, an extended regular expression
#                  matched against the end of the name ("::MeterTick\(\)" by default)
set -eu

build=$(cd "${1:-build}" && pwd)
bench=$build/bench/bench_tick
command -v valgrind >/dev/null || { echo "tick-instructions.sh: valgrind is missing" >&2; exit 2; }
[ -x "$bench" ] || { echo "tick-instructions.sh: $bench is missing; build the target bench_tick" >&2; exit 2; }
export TICK_FUNCTION=${TICK_FUNCTION:-'::MeterTick\(\)'}

work=$(mktemp -d "${TMPDIR:-/tmp}/stubwatch-tick.XXXXXX")
trap 'rm -rf "$work"' EXIT

# "instructions calls name" of the tick in one callgrind run of a scenario for so many seconds.
count() { # scenario seconds
  local out=$work/$1-$2.out
  QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" \
    "$bench" --benchmark_filter="$1" --benchmark_min_time="$2" >/dev/null 2>&1
  # In the caller tree each function's block lists its callers ("< ... (Nx)") above its own line
  # ("* ..."), which carries the inclusive count.
  callgrind_annotate --inclusive=yes --tree=caller "$out" | awk '
    BEGIN { fn = ENVIRON["TICK_FUNCTION"] }
    /^$/ { calls = 0; next }
    $0 ~ /^ *[0-9,]+ .*  < / {
      if (match($0, /\([0-9,]+x\)/)) {
        n = substr($0, RSTART + 1, RLENGTH - 3)
        gsub(/,/, "", n)
        calls += n
      }
      next
    }
    $0 ~ /^ *[0-9,]+ .*  \*  / {
      name = $0
      sub(/ \[[^]]*\]$/, "", name)
      if (name ~ (fn "$") && calls > 0) {
        ir = $1
        gsub(/,/, "", ir)
        print ir, calls, substr(name, index(name, ":") + 1)
        found = 1
        exit
      }
      calls = 0
    }
    END { if (!found) exit 1 }'
}

for scenario in Quiet Busy; do
  short=$(count "$scenario" 0.05) && long=$(count "$scenario" 0.25) || {
    echo "tick-instructions.sh: no function matching $TICK_FUNCTION in the $scenario runs" >&2
    exit 1
  }
  read -r ir1 calls1 name <<<"$short"
  read -r ir2 calls2 _ <<<"$long"
  awk -v s="$scenario" -v ir1="$ir1" -v c1="$calls1" -v ir2="$ir2" -v c2="$calls2" -v name="$name" 'BEGIN {
    steady = c2 > c1 ? sprintf("%.1fk", (ir2 - ir1) / (c2 - c1) / 1000) : "n/a"
    printf "%-5s tick: %.1fk instructions per call (%d ticks), steady %s (%s)\n", s, ir1 / c1 / 1000, c1, steady, name
  }'
done
