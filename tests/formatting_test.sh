#!/usr/bin/env bash
# Every C++ source of the repository is laid out as .clang-format says:
# clang-format would change nothing. The files are git's tracked ones, or
# every source under the folder when it is no git checkout.
#
#   tests/formatting_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z -- '*.cpp' '*.h'
else
  find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 -r -n 50 clang-format --dry-run -Werror
