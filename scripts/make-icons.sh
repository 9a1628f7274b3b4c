#!/usr/bin/env bash
# Remakes the program's PNG icons from ui/icons/apartment-plan.svg, one for
# each size the hicolor theme is looked up in (rsvg-convert: librsvg2-bin).
set -euo pipefail
cd "$(dirname "$0")/../ui/icons"
for size in 16 32 48 64 128 256; do
  rsvg-convert --width="$size" --height="$size" --output="apartment-plan-$size.png" apartment-plan.svg
done
