#!/usr/bin/env bash
# Runs a command against a real X server of its own: Xvfb with the openbox
# window manager, so that windows are decorated, maximized and activated as
# on a desktop. The server and the window manager end with the command.
#
#   scripts/with-x-session.sh COMMAND [ARGUMENT...]
set -euo pipefail

work=$(mktemp -d)
xvfb_pid=""
wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display number and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 "${X_SESSION_SCREEN:-1366x768x24}" -nolisten tcp \
  3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
# The waits are long because a machine busy with a parallel test run can
# take seconds to start either; a window shown before the window manager
# runs is never activated, so the manager must be up before the command.
for _ in $(seq 600); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start:" >&2; cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
for _ in $(seq 600); do
  wm_ready && break
  sleep 0.05
done
wm_ready || { echo "openbox did not start:" >&2; cat "$work/openbox.log" >&2; exit 1; }

"$@"
