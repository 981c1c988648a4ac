#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole test suite twice:
# a normal build and an address+undefined-sanitizer build, then runs the
# benchmarks once. Each phase prints its wall and CPU time.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
TIMEFORMAT='%R s wall, %U s user, %S s sys'

run_suite() {
  local dir=$1; shift
  # Ninja for a new build folder (it keeps both cores busy across targets);
  # an existing folder keeps the generator it was made with.
  local generator=()
  if [ ! -f "$dir/CMakeCache.txt" ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
  echo "== $dir: build"
  time {
    cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$dir" -j "$jobs"
  }
  echo "== $dir: tests"
  time (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build -DZUVO_BUILD_TESTS=ON -DZUVO_BUILD_BENCH=ON -DZUVO_SANITIZE=OFF
run_suite build-asan -DZUVO_BUILD_TESTS=ON -DZUVO_SANITIZE=ON -DZUVO_BUILD_BENCH=OFF
# The benchmarks must at least run once.
echo "== benchmarks"
time build/bench/zuvo_bench --benchmark_min_time=0.01 >/dev/null
echo "all tests passed"
