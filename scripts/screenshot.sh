#!/usr/bin/env bash
# Makes the pictures in docs/: the window after a calculation of the worked
# example (screenshot.png), typed and clicked through a real X server as a
# person would, and each window beside it opened by its key on that plan:
# 投資指標, 長期収支, 相続税の試算, and 計画の比較 with the two example plan
# files added.
#
#   scripts/screenshot.sh [PROGRAM]     (default: build/default/app/apartment-plan)
#
# It types with xdotool and takes the pictures with ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/default/app/apartment-plan}

if [ -z "${DISPLAY_FOR_SCREENSHOT:-}" ]; then
  exec env DISPLAY_FOR_SCREENSHOT=1 X_SESSION_SCREEN=1100x820x24 scripts/with-x-session.sh "$0" "$program"
fi

# A settings folder of its own, so that the pictures show the default look
# whatever this user chose, and the runs leave no recent files behind.
config=$(mktemp -d)
XDG_CONFIG_HOME=$config "$program" &
pid=$!
trap 'kill $pid 2>/dev/null || true; rm -rf "$config"' EXIT
mkdir -p docs

# The window of this exact title once it is shown, after a moment to paint.
shown_window() {
  local window
  window=$(xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1)
  sleep 1
  echo "$window"
}
# A palette of 256 colours keeps the files small and looks the same.
picture() {
  import -window "$1" -colors 256 "PNG8:docs/$2.png"
  echo "docs/$2.png"
}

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
picture "$window" screenshot

# Each window beside the plan, by its key from the plan window; Esc closes
# it and gives the caret back to the plan.
for shot in "ctrl+i 投資指標 indicators" "ctrl+l 長期収支 projection" "ctrl+j 相続税の試算 estate"; do
  read -r key title name <<<"$shot"
  xdotool key "$key"
  picture "$(shown_window "$title")" "screenshot-$name"
  xdotool key Escape
  sleep 0.5
done

# 計画の比較 sets the worked example beside the two example plan files,
# chosen together in the dialog of 「ファイルを追加…」 (Alt+A).
xdotool key ctrl+k
comparison=$(shown_window 計画の比較)
xdotool key alt+a
shown_window 比較する計画ファイルを選択 >/dev/null
xdotool type --delay 5 "\"$PWD/examples/ten-units.aplan\" \"$PWD/examples/higher-rate.aplan\""
xdotool key Return
sleep 1
picture "$comparison" screenshot-comparison
