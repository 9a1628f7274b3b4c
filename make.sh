#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the program or its tests.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'USAGE'
Usage: ./make.sh COMMAND

  run     build and open the program (needs a desktop session)
  test    build and pass every test (also under the sanitizers), fuzz each
          target for FUZZ_SECONDS (60), and check the package's hardening
  bench   build and run the benchmarks
  package build the Debian package build/packages/apartment-plan_VERSION_ARCH.deb;
          install it with: apt-get install ./build/packages/apartment-plan_*.deb

Missing Debian packages are installed with apt-get (as root, or through
sudo); nothing is installed when everything is there.
USAGE
}

# qt6-translations-l10n: Qt's own texts (menus, dialog buttons) in Japanese;
# libxlsxwriter-dev: the plan saved as an Excel workbook; qt6-charts-dev (with
# libqt6opengl6-dev, which its CMake files ask for): the chart of 「長期収支」.
readonly BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-ipafont-gothic qt6-translations-l10n libxlsxwriter-dev
  qt6-charts-dev libqt6opengl6-dev)
# dpkg-shlibdeps (dpkg-dev) finds the package's dependencies; CPack asks
# file(1) which files are programs.
readonly PACKAGE_PACKAGES=(dpkg-dev file)
# python3-openpyxl and LibreOffice read the saved workbook back; devscripts:
# hardening-check, for the package's binaries; shared-mime-info, xdg-utils and
# gio: the plan files' media type as a desktop finds it; python3-pyatspi,
# at-spi2-core and dbus: the window as a screen reader reads it.
readonly TEST_PACKAGES=(xvfb xauth xdotool x11-utils wmctrl openbox locales poppler-utils clang
  clang-format libclang-rt-14-dev desktop-file-utils appstream groff-base lintian devscripts
  python3-openpyxl libreoffice-calc-nogui shared-mime-info xdg-utils libglib2.0-bin
  python3-pyatspi at-spi2-core dbus dbus-x11
  "${PACKAGE_PACKAGES[@]}")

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

# Runs each libFuzzer target for a bounded time from its seed corpus; the
# corpus it grows stays in the build folder for the next run.
run_fuzzers() {
  if ! command -v clang++ >/dev/null; then
    echo "clang++ is not installed: the fuzz targets are skipped."
    return
  fi
  cmake --preset fuzz
  cmake --build --preset fuzz
  mkdir -p build/fuzz/artifacts
  # The targets, as CMake lists them: "NAME PATH" a line.
  while read -r target program; do
    mkdir -p "build/fuzz/corpus/$target"
    echo "Fuzzing $target for ${FUZZ_SECONDS:-60} s"
    "$program" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
      -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix=build/fuzz/artifacts/ "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target" \
      </dev/null
  done <build/fuzz/fuzz_targets.txt
}

# The package as users build it, checked for lintian's verdict and hardening.
check_package() {
  cmake --workflow --preset package
  local version
  version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build/package/CMakeCache.txt)
  tests/app/package_hardening_test.sh build/package \
    "build/packages/apartment-plan_${version}_$(dpkg --print-architecture).deb"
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
    run_fuzzers
    cmake --workflow --preset sanitize
    check_package
    ;;
  package)
    install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    cmake --workflow --preset package
    ;;
  bench)
    install_missing "${BUILD_PACKAGES[@]}"
    cmake --preset bench
    cmake --build --preset bench
    # The benchmarks, as CMake lists them.
    while read -r benchmark; do "$benchmark" </dev/null; done <build/bench/benchmarks.txt
    install_missing "${TEST_PACKAGES[@]}"
    echo "Start-up on a real X server:"
    QT_QPA_PLATFORM=xcb scripts/with-x-session.sh "$(grep '/startup_bench$' build/bench/benchmarks.txt)"
    ;;
  *)
    usage
    exit 2
    ;;
esac
