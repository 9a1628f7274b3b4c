#!/usr/bin/env bash
# Makes docs/screenshot.png: the window after a calculation of the worked
# example, typed and clicked through a real X server as a person would.
#
#   scripts/screenshot.sh [PROGRAM]     (default: build/default/app/apartment-plan)
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/apartment-plan}

if [ -z "${DISPLAY_FOR_SCREENSHOT:-}" ]; then
  exec env DISPLAY_FOR_SCREENSHOT=1 X_SESSION_SCREEN=1100x820x24 scripts/with-x-session.sh "$0" "$program"
fi

"$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true' EXIT
window=$(xdotool search --sync --onlyvisible --name 'ぬぴろアパート収支計画表' | head -n 1)
sleep 0.5
# The worked example's inputs, in the order Tab and its jumps visit the
# fields, from the example plan file; Tab after the last one reaches the button.
mapfile -t texts < <(sed -n 's/^Text1([0-9]*)=//p' examples/worked-example.txt)
[ ${#texts[@]} -gt 0 ] || { echo "no inputs in examples/worked-example.txt" >&2; exit 1; }
for text in "${texts[@]}"; do
  xdotool type --delay 5 "$text"
  xdotool key Tab
done
xdotool key Return
sleep 0.5
mkdir -p docs
import -window "$window" docs/screenshot.png
echo "docs/screenshot.png"
