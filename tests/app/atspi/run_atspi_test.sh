#!/usr/bin/env bash
# Runs an AT-SPI test script on an X server of its own with a session bus of
# its own, where Qt registers the program with the accessibility bus as it
# does on a desktop with a screen reader running.
#
#   tests/app/atspi/run_atspi_test.sh PROGRAM SCRIPT [TEST...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
export APARTMENT_PLAN_PROGRAM=$1
script=$2
shift 2
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb QT_ACCESSIBILITY=1
export NO_AT_BRIDGE=0 PYTHONPATH="$here${PYTHONPATH:+:$PYTHONPATH}"
XDG_CONFIG_HOME=$(mktemp -d)
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_CONFIG_HOME XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"' EXIT
# Debian's python3, where python3-pyatspi is installed, whatever python3 the PATH finds.
exec "$here/../../../scripts/with-x-session.sh" dbus-run-session -- /usr/bin/python3 "$script" "$@"
