#!/usr/bin/env bash
# Builds the Debian package of the game with CPack: the zuvo executable in
# /usr/bin, its assets (the font included) in /usr/share/zuvo/assets, a menu
# entry and its icon. The package lands in build-package/ (its path printed).
#
#   scripts/package.sh [--jobs N]
#
# Install it with `sudo apt install ./build-package/zuvo_*.deb`; then start
# the game from the menu (Games) or as `zuvo`.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs=$2; shift 2 ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done

scripts/install-deps.sh
generator=()
if [ ! -f build-package/CMakeCache.txt ] && command -v ninja >/dev/null; then generator=(-G Ninja); fi
cmake -S . -B build-package "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
      -DZUVO_BUILD_TESTS=OFF -DZUVO_BUILD_BENCH=OFF -DZUVO_SANITIZE=OFF
cmake --build build-package -j "$jobs"
(cd build-package && cpack -G DEB)
ls -1 "$PWD"/build-package/zuvo_*.deb
