#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the real program, on a private virtual display with a
# tray host and a throw-away settings folder.
#
#   bench/startup.sh [builddir]
#
#   BENCH_SECONDS  length of each CPU measurement, in seconds (60 by default)
#   BENCH_RUNS     number of timed starts (5 by default)
#
# Start-up time is measured from outside: from just before the process is started to the moment
# its main window is mapped, as seen by polling the X server, so it includes the poll's own
# granularity (about 10 ms). CPU time is utime+stime from /proc/<pid>/stat.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
  build=$(cd "${1:-build}" && pwd)
  exec "$root/tests/support/with-xvfb" --tray "$0" --on-display "$build"
fi
build=$2
bin=$build/stubwatch
seconds=${BENCH_SECONDS:-60}
runs=${BENCH_RUNS:-5}
[ -x "$bin" ] || { echo "startup.sh: $bin is missing; build the target stubwatch" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/stubwatch-bench.XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
tick=$(getconf CLK_TCK)

now_ns() { date +%s%N; }

# A settings file as a user has it after some weeks: a quit date in the past, the window unfolded.
settings() { # visible(True|False)
  cat <<EOF
[stubwatch]
FirstStarted=2026-01-01T00:00:00
gIconSpeed=2
gCurrentPoison=Smoking
gCurrentVisible=$1
gMaxed=True
gMaxedUpDown=True
[Smoking]
DTPicker1=2025-06-01
DTPicker2=08:30:00
Cigarettes=20
PricePerPack=8.50
packof20=True
packof25=False
perDay=True
perWeek=False
EOF
}

# Starts the program with a fresh copy of the settings; sets pid.
launch() { # visible
  rm -rf "$work/config"
  mkdir -p -m 700 "$work/config/stubwatch"
  settings "$1" >"$work/config/stubwatch/stubwatch.ini"
  XDG_CONFIG_HOME=$work/config "$bin" >>"$work/program.log" 2>&1 &
  pid=$!
}

# Waits until a window of the program is mapped: with a title pattern, the main window ("No <vice>
# Stubwatch"); without, any window, as the tray icon's own (which a title search does not find,
# embedded in the tray host). Fails after 30 s.
wait_mapped() { # [name-pattern]
  local end=$(($(now_ns) + 30000000000))
  until xdotool search --all --onlyvisible --pid "$pid" ${1:+--name "$1"} >/dev/null 2>&1; do
    if ! kill -0 "$pid" 2>/dev/null || [ "$(now_ns)" -gt "$end" ]; then
      echo "startup.sh: no window appeared; program output:" >&2
      tail -n 20 "$work/program.log" >&2
      return 1
    fi
    sleep 0.01
  done
}

stop() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  [ "$status" -eq 0 ] || { echo "startup.sh: the program ended with status $status" >&2; return 1; }
}

cpu_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
status_kb() { awk -v k="$1:" '$1 == k { print $2 }' "/proc/$pid/status"; }

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : int((v[NR / 2] + v[NR / 2 + 1]) / 2) }'; }

# CPU the settled program uses over $seconds, as ms of CPU per minute.
cpu_per_minute() {
  local before after
  before=$(cpu_ticks)
  sleep "$seconds"
  after=$(cpu_ticks)
  echo $(((after - before) * 1000 * 60 / tick / seconds))
}

echo "stubwatch: $bin"
echo "display: $DISPLAY with trayer; $runs starts, CPU over $seconds s each"

times=()
for i in $(seq "$runs"); do
  t0=$(now_ns)
  launch True
  wait_mapped '^No Smoking Stubwatch$'
  t1=$(now_ns)
  times+=($(((t1 - t0) / 1000000)))
  stop
done
echo "start-up to window shown: median $(printf '%s\n' "${times[@]}" | median) ms (runs: ${times[*]} ms)"

launch True
wait_mapped '^No Smoking Stubwatch$'
sleep 5
echo "memory, window shown, settled: peak (VmHWM) $(status_kb VmHWM) kB, resident (VmRSS) $(status_kb VmRSS) kB"
echo "CPU, window shown: $(cpu_per_minute) ms per minute"
echo "memory after that: peak (VmHWM) $(status_kb VmHWM) kB, resident (VmRSS) $(status_kb VmRSS) kB"
stop

launch False
wait_mapped
sleep 5
if xdotool search --all --onlyvisible --pid "$pid" --name '^No Smoking Stubwatch$' >/dev/null 2>&1; then
  echo "startup.sh: the window shows although the settings say hidden" >&2
  exit 1
fi
echo "memory, only in the tray, settled: peak (VmHWM) $(status_kb VmHWM) kB, resident (VmRSS) $(status_kb VmRSS) kB"
echo "CPU, only in the tray: $(cpu_per_minute) ms per minute"
echo "memory after that: peak (VmHWM) $(status_kb VmHWM) kB, resident (VmRSS) $(status_kb VmRSS) kB"
stop
