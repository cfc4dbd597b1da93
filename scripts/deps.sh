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
  libxtst-dev
)

# apt-get with its arguments; while another package tool holds the package lock it waits (up to ten
# minutes) and says so, instead of failing at once.
ZT_LOCK_WAIT_SECONDS=${ZT_LOCK_WAIT_SECONDS:-600}
zt_apt() {
  local log waited=0 status errexit=0
  [[ $- == *e* ]] && errexit=1
  log=$(mktemp)
  while :; do
    set +e
    apt-get -o DPkg::Lock::Timeout=5 "$@" 2>&1 | tee "$log"
    status=${PIPESTATUS[0]}
    [ "$errexit" -eq 1 ] && set -e
    if [ "$status" -eq 0 ]; then
      rm -f "$log"
      return 0
    fi
    if ! grep -q "Could not get lock\|Unable to lock\|Unable to acquire the dpkg frontend lock" "$log" ||
      [ "$waited" -ge "$ZT_LOCK_WAIT_SECONDS" ]; then
      rm -f "$log"
      return "$status"
    fi
    echo "Waiting for the package lock: another package tool is running (${waited} s so far)..."
    sleep 10
    waited=$((waited + 10))
  done
}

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
    zt_apt update -qq && zt_apt install -y -qq "${missing[@]}" || return 1
  else
    echo "Missing packages. Install them with:"
    echo "  sudo apt-get install -y ${missing[*]}"
    return 1
  fi
}
