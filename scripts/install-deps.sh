#!/usr/bin/env bash
# Installs every Debian package the build, the tests and the game need.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache python3
  libgtest-dev googletest libgmock-dev libbenchmark-dev
  libsdl2-dev libepoxy-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libglm-dev
  libbullet-dev librecast-dev
  libsqlite3-dev nlohmann-json3-dev libstb-dev fonts-dejavu-core
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
else
  SUDO=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${SUDO[@]}" apt-get update -q
"${SUDO[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
