#!/usr/bin/env bash
# The Debian packages the build, the tests and the game need: the one list the play and test
# commands and CI share. Sourced; installs what is missing when run as root, otherwise prints
# the apt-get line and stops.
ZT_PACKAGES=(
  cmake ninja-build g++ pkg-config clang-format
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev fonts-liberation
  libcairo2-dev qt6-base-dev libgtest-dev libgmock-dev
  xvfb xauth
  clang libclang-rt-dev
)

zt_ensure_packages() {
  local missing=()
  local pkg
  for pkg in "${ZT_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
      missing+=("$pkg")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq && apt-get install -y -qq "${missing[@]}" || return 1
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
