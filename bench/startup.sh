#!/usr/bin/env bash
# The program side by side with its floor (bench/floor.cpp: a bare Qt window of the same size with
# a tray icon and a one-second timer), on one private virtual display with a tray host, each start
# with a throw-away settings folder. Prints four figures for both and their ratios:
#
#   start-up      from just before the process starts to the MapNotify of its main window
#                 (bench/map_watch.cpp, the same watch for both), median of the starts
#   peak memory   VmHWM a few seconds after the window was mapped, median of the same starts
#   CPU shown     CPU per minute over BENCH_SECONDS with the window shown
#   CPU hidden    the same with the window never shown, only the tray icon
#
#   bench/startup.sh [builddir]
#
#   BENCH_RUNS     starts of each program, alternating floor and program (9 by default)
#   BENCH_SECONDS  length of each CPU measurement, in seconds (60 by default)
#   BENCH_SETTLE   seconds between the window's map and the memory reading (3 by default)
#   BENCH_PROGRAM  the program to measure (builddir/stubwatch by default), say an older build
#
# CPU is read from /proc/<pid>/stat (utime+stime, in clock ticks of 10 ms, all threads) and, for
# the ratio, from /proc/<pid>/task/*/schedstat (nanoseconds): a floor that idles at a tick or two
# a minute gives no usable ratio in whole ticks.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
  build=$(cd "${1:-build}" && pwd)
  exec "$root/tests/support/with-xvfb" --tray "$0" --on-display "$build"
fi
build=$2
prog=${BENCH_PROGRAM:-$build/stubwatch}
floor=$build/bench/stubwatch_floor
watch=$build/bench/map_watch
runs=${BENCH_RUNS:-9}
seconds=${BENCH_SECONDS:-60}
settle=${BENCH_SETTLE:-3}
for f in "$prog" "$floor" "$watch"; do
  [ -x "$f" ] || { echo "startup.sh: $f is missing; build the targets stubwatch, stubwatch_floor and map_watch" >&2; exit 2; }
done

work=$(mktemp -d "${TMPDIR:-/tmp}/stubwatch-bench.XXXXXX")
runner= # the process started in the background: map_watch, or the program itself when hidden
pid=    # the program
cleanup() {
  if [ -n "$runner" ]; then kill "$runner" 2>/dev/null || true; wait "$runner" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

export LC_ALL=C.UTF-8 LANG=C.UTF-8 QT_QPA_PLATFORM=xcb
tick=$(getconf CLK_TCK)

# A settings file as a user starts with after some weeks: a quit date in the past, the window
# unfolded (569 x 537, the floor's size), and the milestones so far recorded (settle_settings), so
# that a measured start announces none: a start after a long pause would, and load the sound output.
settings() { # visible(True|False)
  sed "s/^gCurrentVisible=.*/gCurrentVisible=$1/" "$work/settled.ini"
}
first_settings() {
  cat <<EOF
[stubwatch]
FirstStarted=2026-01-01T00:00:00
gIconSpeed=2
gCurrentPoison=Smoking
gCurrentVisible=True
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

title() { # which
  if [ "$1" = floor ]; then echo 'Stubwatch floor'; else echo 'No Smoking Stubwatch'; fi
}

# Starts floor or program with a fresh private settings folder; sets runner and pid. Shown, it
# goes through the map watch and sets started_ms; hidden, it waits for the tray icon's window.
launch() { # which(floor|stubwatch) visible(True|False)
  local bin=$prog args=()
  rm -rf "$work/config" "$work/map"
  mkdir -p -m 700 "$work/config/stubwatch"
  if [ "$1" = floor ]; then
    bin=$floor
    [ "$2" = True ] || args=(--hidden)
  else
    settings "$2" >"$work/config/stubwatch/stubwatch.ini"
  fi
  if [ "$2" = True ]; then
    "$watch" "$work/map" "$(title "$1")" env XDG_CONFIG_HOME="$work/config" "$bin" "${args[@]}" >>"$work/$1.log" 2>&1 &
    runner=$!
    until [ -s "$work/map" ]; do
      kill -0 "$runner" 2>/dev/null || fail "$1" "map_watch ended early"
      sleep 0.02
    done
    read -r pid started_ms <"$work/map"
    [ "$started_ms" != -1 ] || fail "$1" "its window was not mapped within 30 s"
  else
    XDG_CONFIG_HOME=$work/config "$bin" "${args[@]}" >>"$work/$1.log" 2>&1 &
    runner=$!
    pid=$runner
    # Only the tray icon's window shows (a title search does not find it, embedded in the tray).
    local end=$((SECONDS + 30))
    until xdotool search --all --onlyvisible --pid "$pid" >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null && [ $SECONDS -lt $end ] || fail "$1" "no tray icon appeared"
      sleep 0.05
    done
    if xdotool search --all --onlyvisible --pid "$pid" --name "^$(title "$1")\$" >/dev/null 2>&1; then
      fail "$1" "the window shows although it should be hidden"
    fi
  fi
}

fail() { # which message
  echo "startup.sh: $1: $2; its output:" >&2
  tail -n 20 "$work/$1.log" >&2
  exit 1
}

stop() { # which
  kill -TERM "$runner"
  local status=0
  wait "$runner" || status=$?
  runner= pid=
  # The floor has no handler of its own for SIGTERM.
  [ "$status" -eq 0 ] || { [ "$1" = floor ] && [ "$status" -eq 143 ]; } || fail "$1" "it ended with status $status"
}

stat_ticks() { sed 's/.*) //' "/proc/$pid/stat" | awk '{ print $12 + $13 }'; }
sched_ns() { cat /proc/"$pid"/task/*/schedstat 2>/dev/null | awk '{ s += $1 } END { printf "%.0f\n", s }'; }
hwm_kb() { awk '$1 == "VmHWM:" { print $2 }' "/proc/$pid/status"; }
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# CPU of the settled program over $seconds, as ms per minute: "<from stat> <from schedstat>".
cpu_per_minute() {
  sleep 5
  local t0 n0 t1 n1
  t0=$(stat_ticks) n0=$(sched_ns)
  sleep "$seconds"
  t1=$(stat_ticks) n1=$(sched_ns)
  awk -v t="$((t1 - t0))" -v n="$((n1 - n0))" -v hz="$tick" -v s="$seconds" \
    'BEGIN { printf "%.0f %.1f\n", t * 1000 / hz * 60 / s, n / 1e6 * 60 / s }'
}

# One run of the program records the milestones up to now in its settings file.
settle_settings() {
  rm -rf "$work/config"
  mkdir -p -m 700 "$work/config/stubwatch"
  first_settings >"$work/config/stubwatch/stubwatch.ini"
  XDG_CONFIG_HOME=$work/config "$prog" >>"$work/stubwatch.log" 2>&1 &
  runner=$! pid=$!
  sleep 3
  stop stubwatch
  grep -q '^gCigaretteHuzzahs=' "$work/config/stubwatch/stubwatch.ini" || fail stubwatch "it recorded no milestones"
  cp "$work/config/stubwatch/stubwatch.ini" "$work/settled.ini"
}

settle_settings
echo "program: $prog"
echo "floor:   $floor"
echo "display: $DISPLAY with trayer; $runs starts of each, alternating; CPU over $seconds s each"

declare -A start_ms hwm_kb
for i in $(seq "$runs"); do
  for which in floor stubwatch; do
    launch "$which" True
    start_ms[$which]+="$started_ms "
    sleep "$settle"
    hwm_kb[$which]+="$(hwm_kb) "
    stop "$which"
  done
done

declare -A cpu_shown cpu_hidden
for which in floor stubwatch; do
  launch "$which" True
  cpu_shown[$which]=$(cpu_per_minute)
  stop "$which"
done
for which in floor stubwatch; do
  launch "$which" False
  cpu_hidden[$which]=$(cpu_per_minute)
  stop "$which"
done

med() { printf '%s\n' $1 | median; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2f", a / b; else print "-" }'; }
row() { # figure floor program goal unit
  printf '| %-34s | %12s | %12s | %5s | %7s |\n' "$1" "$2 $5" "$3 $5" "$(ratio "$3" "$2")" "$4"
}

fs=$(med "${start_ms[floor]}") ss=$(med "${start_ms[stubwatch]}")
fm=$(med "${hwm_kb[floor]}") sm=$(med "${hwm_kb[stubwatch]}")
fm=$(awk -v k="$fm" 'BEGIN { printf "%.1f", k / 1024 }') sm=$(awk -v k="$sm" 'BEGIN { printf "%.1f", k / 1024 }')
read -r fcs_stat fcs <<<"${cpu_shown[floor]}"
read -r scs_stat scs <<<"${cpu_shown[stubwatch]}"
read -r fch_stat fch <<<"${cpu_hidden[floor]}"
read -r sch_stat sch <<<"${cpu_hidden[stubwatch]}"

echo
printf '| %-34s | %12s | %12s | %5s | %7s |\n' Figure Floor Stubwatch Ratio Goal
echo '|------------------------------------|--------------|--------------|-------|---------|'
row "start -> main window mapped" "$fs" "$ss" "<= 1.15" ms
row "peak RSS (VmHWM)" "$fm" "$sm" "<= 1.10" MiB
row "CPU per minute, window shown" "$fcs" "$scs" "<= 2" ms
row "CPU per minute, hidden in the tray" "$fch" "$sch" "<= 1.5" ms
echo
echo "start-up runs (ms):   floor ${start_ms[floor]}/ stubwatch ${start_ms[stubwatch]}"
echo "VmHWM runs (kB):      floor ${hwm_kb[floor]}/ stubwatch ${hwm_kb[stubwatch]}"
echo "CPU per minute from /proc/<pid>/stat (10 ms ticks): shown floor $fcs_stat ms, stubwatch $scs_stat ms;" \
  "hidden floor $fch_stat ms, stubwatch $sch_stat ms"
