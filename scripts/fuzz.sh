#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/*_fuzz.cpp) with clang in build-fuzz/ and
# runs each of them for SECONDS (default 60) seconds, one after the other,
# starting from its seed corpus in fuzz/corpus/NAME/. New inputs that reach
# new code are kept in build-fuzz/corpus/NAME/ (the seeds stay untouched).
# A crash, a sanitizer report or a broken property fails the script; the
# input that caused it is left in build-fuzz/findings/.
#
#   scripts/fuzz.sh [SECONDS]        every target for SECONDS each
#   FUZZ_TARGETS="base64_fuzz" scripts/fuzz.sh 30    only these targets
#   FUZZ_JOBS=6                      compile jobs (default 6)
set -euo pipefail

cd "$(dirname "$0")/.."
root=$(pwd)
seconds=${1:-60}
jobs=${FUZZ_JOBS:-6}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -lt 1 ]; then
  echo "usage: scripts/fuzz.sh [SECONDS]  (seconds per target, a whole number >= 1)" >&2
  exit 2
fi

scripts/install-deps.sh
# clang and its libFuzzer runtime, installed like the other packages: only when missing.
if ! command -v clang++ >/dev/null 2>&1 || ! dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q 'install ok installed'; then
  echo "fuzz: installing clang"
  if [ "$(id -u)" -eq 0 ]; then SUDO=(); else SUDO=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${SUDO[@]}" apt-get update -q
  "${SUDO[@]}" apt-get install -y -q --no-install-recommends clang
fi

export CCACHE_BASEDIR="$root"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZUVO_FUZZ=ON -DZUVO_SANITIZE=OFF -DZUVO_BUILD_TESTS=OFF -DZUVO_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz -j "$jobs"

targets=()
if [ -n "${FUZZ_TARGETS:-}" ]; then
  read -r -a targets <<<"$FUZZ_TARGETS"
else
  for source in fuzz/*_fuzz.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi

mkdir -p build-fuzz/findings
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
failed=()
for target in "${targets[@]}"; do
  corpus=build-fuzz/corpus/$target
  mkdir -p "$corpus"
  seeds=()
  [ -d "fuzz/corpus/$target" ] && seeds=("fuzz/corpus/$target")
  echo "fuzz: $target for ${seconds} s"
  if ! "build-fuzz/fuzz/$target" "$corpus" "${seeds[@]}" -max_total_time="$seconds" -max_len=65536 \
       -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="build-fuzz/findings/$target-" \
       >"build-fuzz/$target.log" 2>&1; then
    echo "fuzz: $target FAILED; see build-fuzz/$target.log and build-fuzz/findings/" >&2
    tail -n 40 "build-fuzz/$target.log" >&2
    failed+=("$target")
  else
    grep -E "^stat::number_of_executed_units|^cov:|^#[0-9]+.*DONE" "build-fuzz/$target.log" | tail -n 2 || true
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "fuzz: failures in ${failed[*]}" >&2
  exit 1
fi
echo "fuzz: ${#targets[@]} targets ran ${seconds} s each without a finding"
