#!/usr/bin/env bash
# Builds everything and runs every test. ZT_BUILD_DIR and ZT_SANITIZE=ON select a sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/deps.sh
zt_ensure_packages
build_dir=${ZT_BUILD_DIR:-build}
sanitize=${ZT_SANITIZE:-OFF}
jobs=$(nproc)
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZT_SANITIZE="$sanitize"
cmake --build "$build_dir" -j "$jobs"
ctest --test-dir "$build_dir" --output-on-failure --no-tests=error -j "$jobs"
