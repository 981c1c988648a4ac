#!/usr/bin/env bash
# Installs what is needed, then builds and runs the whole test suite twice:
# a normal build and an address+undefined-sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
  cmake --build "$dir" -j "$jobs"
  (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

run_suite build -DZUVO_BUILD_TESTS=ON -DZUVO_BUILD_BENCH=ON -DZUVO_SANITIZE=OFF
run_suite build-asan -DZUVO_BUILD_TESTS=ON -DZUVO_SANITIZE=ON -DZUVO_BUILD_BENCH=OFF
# The benchmarks must at least run once.
build/bench/zuvo_bench --benchmark_min_time=0.01 >/dev/null
echo "all tests passed"
