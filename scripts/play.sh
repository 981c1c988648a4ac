#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
# Without a display the game runs headless and prints its results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_BUILD_TESTS=OFF -DZUVO_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)" --target zuvo
# Until the title menus exist, the game starts straight in a round at the mall.
if [ $# -eq 0 ]; then set -- --stage mall --vehicle CAR; fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: running headless"
  exec build/zuvo --headless --seconds 30 --json "$@"
fi
exec build/zuvo "$@"
