#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds, and runs the program or its tests.
set -euo pipefail
cd "$(dirname "$0")"

usage() {
  cat <<'USAGE'
Usage: ./make.sh COMMAND

  run     build and open the program (needs a desktop session)
  test    build and pass every test (also under the sanitizers), then fuzz
          the calculation for FUZZ_SECONDS (60) a target
  bench   build and run the benchmarks
  package build the Debian package build/packages/apartment-plan_VERSION_ARCH.deb;
          install it with: apt-get install ./build/packages/apartment-plan_*.deb

Missing Debian packages are installed with apt-get (as root, or through
sudo); nothing is installed when everything is there.
USAGE
}

# qt6-translations-l10n: Qt's own texts (menus, dialog buttons) in Japanese;
# libxlsxwriter-dev: the plan saved as an Excel workbook.
readonly BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-dev libgl-dev fonts-ipafont-gothic qt6-translations-l10n libxlsxwriter-dev)
# dpkg-shlibdeps (dpkg-dev) finds the package's dependencies; CPack asks
# file(1) which files are programs.
readonly PACKAGE_PACKAGES=(dpkg-dev file)
# python3-openpyxl and LibreOffice read the saved workbook back.
readonly TEST_PACKAGES=(xvfb xauth xdotool x11-utils wmctrl openbox locales poppler-utils clang
  libclang-rt-14-dev desktop-file-utils appstream groff-base lintian python3-openpyxl
  libreoffice-calc-nogui "${PACKAGE_PACKAGES[@]}")
readonly FUZZ_TARGETS=(number_text_fuzz plan_fuzz plan_input_fuzz plan_file_fuzz)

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
  for target in "${FUZZ_TARGETS[@]}"; do
    mkdir -p "build/fuzz/corpus/$target"
    echo "Fuzzing $target for ${FUZZ_SECONDS:-60} s"
    "build/fuzz/tests/fuzz/$target" -max_total_time="${FUZZ_SECONDS:-60}" -timeout=10 \
      -rss_limit_mb=4096 -max_len=8192 -print_final_stats=1 \
      -artifact_prefix=build/fuzz/artifacts/ "build/fuzz/corpus/$target" "tests/fuzz/corpus/$target"
  done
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
    ;;
  package)
    install_missing "${BUILD_PACKAGES[@]}" "${PACKAGE_PACKAGES[@]}"
    cmake --workflow --preset package
    ;;
  bench)
    install_missing "${BUILD_PACKAGES[@]}"
    cmake --preset bench
    cmake --build --preset bench
    build/bench/bench/calc_bench
    build/bench/bench/plan_calc_memory_bench
    build/bench/bench/plan_output_bench
    build/bench/bench/input_field_bench
    build/bench/bench/startup_bench
    install_missing "${TEST_PACKAGES[@]}"
    echo "Start-up on a real X server:"
    QT_QPA_PLATFORM=xcb scripts/with-x-session.sh build/bench/bench/startup_bench
    ;;
  *)
    usage
    exit 2
    ;;
esac
