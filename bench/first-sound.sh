#!/usr/bin/env bash
# How long after a milestone its sound begins, now that the sound module is loaded at the first
# sound: plays one sound into a private PulseAudio server (a null sink, tests/support/with-pulse)
# and takes the time from the request to the server's new stream. Runs "cold" (the module loads with the sound) and
# "prepared" (QtSoundPlayer::prepare() loaded it before), BENCH_SOUND_RUNS times each (5).
#
#   bench/first-sound.sh [builddir]
set -eu
build=$(cd "${1:-build}" && pwd)
root=$(cd "$(dirname "$0")/.." && pwd)
tool=$build/bench/first_sound
runs=${BENCH_SOUND_RUNS:-5}
[ -x "$tool" ] || { echo "first-sound.sh: $tool is missing; build the target first_sound" >&2; exit 2; }
[ -f "$build/stubwatch_sound.so" ] || { echo "first-sound.sh: the sound module is missing; build stubwatch_sound" >&2; exit 2; }

# On a private server with a null sink, whatever server the caller has.
if [ -z "${FIRST_SOUND_PRIVATE_SERVER:-}" ]; then
  FIRST_SOUND_PRIVATE_SERVER=1 exec "$root/tests/support/with-pulse" "$0" "$build"
fi

work=$(mktemp -d "${TMPDIR:-/tmp}/stubwatch-sound.XXXXXX")
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

# Each new stream on the server, stamped as it is announced. Through a named pipe, so that the
# listener is a process of its own to stop (the server outlives this script).
mkfifo "$work/events"
pactl subscribe >"$work/events" 2>/dev/null &
pids+=("$!")
while read -r line; do
  case $line in *"'new' on sink-input"*) echo "$(date +%s%N)" ;; esac
done <"$work/events" >>"$work/streams" &
pids+=("$!")
sleep 0.5

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
for mode in cold prepared; do
  calls=() delays=()
  for i in $(seq "$runs"); do
    : >"$work/streams"
    "$tool" "$root/assets" "$build" "$mode" >"$work/out" 2>>"$work/tool.log" || { echo "first-sound.sh: no sound played:" >&2; tail "$work/tool.log" >&2; exit 1; }
    requested=$(awk '$1 == "requested" { print $2 }' "$work/out")
    calls+=("$(awk '$1 == "call" { print $2 }' "$work/out")")
    seen=$(head -n1 "$work/streams")
    [ -n "$seen" ] || { echo "first-sound.sh: the server saw no stream" >&2; exit 1; }
    delays+=("$(awk -v a="$requested" -v b="$seen" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')")
  done
  echo "$mode: request to stream on the server: median $(printf '%s\n' "${delays[@]}" | median) ms" \
    "(runs: ${delays[*]}); playEffect() itself: median $(printf '%s\n' "${calls[@]}" | median) ms"
done
