#!/usr/bin/env bash
# Installs what is needed, builds the game and starts it.
# Without a display the game runs headless and prints its results.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUVO_BUILD_TESTS=OFF -DZUVO_BUILD_BENCH=OFF
cmake --build build -j "$(nproc)" --target zuvo
# In a window the game boots through the splash to the title screen.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "no display found: three rounds at the mall with the built-in driver, headless"
  if [ $# -eq 0 ]; then set -- --stage mall --vehicle CAR --autopilot --rounds 3; fi
  exec build/zuvo --headless --json "$@"
fi
exec build/zuvo "$@"
