#!/usr/bin/env bash
# `stubwatch --status` side by side with `cat` of the same settings file: what a panel pays each
# second for the figures, as a multiple of merely reading the file. The settings file is a
# realistic one: the program's section, three vices' quit details and forty kept attempts.
#
#   bench/status.sh [builddir]      (BENCH_RUNS: runs of each, 20 by default)
#
# hyperfine (Debian's; scripts/install-deps brings it) times both whole processes, each started
# directly rather than through a shell, and prints how many times faster cat is.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
runs=${BENCH_RUNS:-20}
[ -x "$build/stubwatch" ] || { echo "status.sh: build the target stubwatch first" >&2; exit 2; }
command -v hyperfine >/dev/null || { echo "status.sh: hyperfine is missing (scripts/install-deps)" >&2; exit 2; }

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/stubwatch"
ini=$home/stubwatch/stubwatch.ini
{
  printf '[stubwatch]\ngCurrentPoison=Smoking\nSkin=harbour-blue\nShowMeters=1\n'
  for vice in Smoking Beer Starbucks; do
    printf '[%s]\ngAsWeeks=1\nDTPicker1=2024-03-01\nDTPicker2=08:00:00\nCigarettes=20\nSlippage=0\n' "$vice"
    printf 'packof20=True\npackof25=False\nperDay=True\nperWeek=False\nPricePerPack=$10.00\n'
  done
  for n in $(seq 1 40); do
    printf '[Attempt %d]\nVice=Smoking\nName=Cigarettes\nStart=2023-01-01T08:00:00+01:00\n' "$n"
    printf 'End=2023-02-01T08:00:00+01:00\nAmount=20\nPeriod=per day\nPeriodDays=1\nPrice=$10.00\n'
    printf 'PackSize=20\nSlippage=0\nUnitsNotConsumed=620\nMoneySaved=310\nEnded=started again\n'
  done
} >"$ini"

export XDG_CONFIG_HOME=$home LC_ALL=C.UTF-8
hyperfine --shell=none --warmup 3 --runs "$runs" --style basic "cat $ini" "$build/stubwatch --status"
