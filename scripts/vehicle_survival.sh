#!/usr/bin/env bash
# Mean survival of the built-in driver per vehicle of the basic set: one
# headless round per vehicle and seed, each on a fresh data folder.
#
#   scripts/vehicle_survival.sh [--zuvo build/zuvo] [--stage mall] [--seeds 10] [--cap 300] [--jobs 6]
#                               [--] [extra zuvo flags]
#
# Prints one line per vehicle: key, mean and median round time in seconds,
# shortest and longest round, and how many rounds the round cap (--cap,
# default 300 s) ended.
set -euo pipefail
cd "$(dirname "$0")/.."

zuvo=build/zuvo stage=mall seeds=10 jobs=6 cap=300
while [ $# -gt 0 ]; do
  case "$1" in
    --zuvo) zuvo=$2; shift 2 ;;
    --stage) stage=$2; shift 2 ;;
    --seeds) seeds=$2; shift 2 ;;
    --cap) cap=$2; shift 2 ;;
    --jobs) jobs=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
extra=("$@")

# The basic set is the first 32 rows of the vehicle catalogue.
mapfile -t vehicles < <(grep -oE '^ *\{"[A-Z_ ]+", [0-9]+, T::' src/common/vehicle_catalogue.cpp |
                        sed -E 's/^ *\{"([^"]+)".*/\1/' | head -n 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {  # vehicle index, seed
  local key=${vehicles[$1]} dir="$work/$1-$2"
  mkdir -p "$dir"
  "$zuvo" --headless --stage "$stage" --vehicle "$key" --autopilot --seed "$2" --max-round-seconds "$cap" --json --data-dir "$dir" \
    "${extra[@]}" 2>/dev/null | head -n 1 > "$dir/round.json" || true
}

jobs_list=$(for i in "${!vehicles[@]}"; do for s in $(seq 1 "$seeds"); do echo "$i $s"; done; done)
running=0
while read -r i s; do
  run_one "$i" "$s" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then wait -n; running=$((running - 1)); fi
done <<< "$jobs_list"
wait

printf '%-12s %8s %8s %8s %8s %6s\n' vehicle mean median min max capped
for i in "${!vehicles[@]}"; do
  cat "$work/$i"-*/round.json | awk -v key="${vehicles[$i]}" '
    {
      t = $0; sub(/.*"time": /, "", t); sub(/,.*/, "", t); t += 0
      times[n++] = t; sum += t
      if ($0 ~ /"capped": true/) capped++
    }
    END {
      if (!n) { printf "%-12s  no rounds\n", key; exit }
      for (i = 1; i < n; i++) { v = times[i]; for (j = i - 1; j >= 0 && times[j] > v; j--) times[j + 1] = times[j]; times[j + 1] = v }
      median = n % 2 ? times[(n - 1) / 2] : (times[n / 2 - 1] + times[n / 2]) / 2
      printf "%-12s %8.1f %8.1f %8.1f %8.1f %6d\n", key, sum / n, median, times[0], times[n - 1], capped + 0
    }'
done
