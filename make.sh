#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the program or its tests.
#
#   ./make.sh run     build and open the program (needs a desktop session)
#   ./make.sh test    build and pass every test (also under the sanitizers)
#   ./make.sh bench   build and run the benchmarks
#
# Missing Debian packages are installed with apt-get (as root, or through
# sudo); nothing is installed when everything is there.
set -euo pipefail
cd "$(dirname "$0")"

readonly BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-ipafont-gothic)
readonly TEST_PACKAGES=(xvfb xauth xdotool x11-utils wmctrl openbox locales)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  echo "Installing: ${missing[*]}"
  as_root apt-get update -q
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# The tests read and write numbers under a locale whose decimal separator
# is a comma.
ensure_test_locale() {
  locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$' && return
  grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null ||
    echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
  as_root locale-gen
}

case "${1:-}" in
  run)
    install_missing "${BUILD_PACKAGES[@]}"
    cmake --preset default
    cmake --build --preset default
    exec build/default/app/apartment-plan
    ;;
  test)
    install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    ensure_test_locale
    cmake --workflow --preset test
    cmake --workflow --preset sanitize
    ;;
  bench)
    install_missing "${BUILD_PACKAGES[@]}"
    cmake --preset bench
    cmake --build --preset bench
    build/bench/bench/calc_bench
    build/bench/bench/startup_bench
    install_missing "${TEST_PACKAGES[@]}"
    echo "Start-up on a real X server:"
    QT_QPA_PLATFORM=xcb scripts/with-x-session.sh build/bench/bench/startup_bench
    ;;
  *)
    sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
