#!/usr/bin/env bash
# Builds the game and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
zt_ensure_packages
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build-release --target zt_play -j "$(nproc)"
game=build-release/game/Vaskaran
if [ ! -x "$game" ]; then
  echo "The build has no game to start yet (build-release/game/Vaskaran does not exist)."
  exit 1
fi
exec "$game"
