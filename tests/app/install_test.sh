#!/usr/bin/env bash
# The installed tree, as a desktop sees it: installs the build into a scratch
# DESTDIR under /usr and checks it with the validators the desktops use.
#
#   tests/app/install_test.sh BUILD_DIR VERSION APPLICATION_ID
set -euo pipefail
build=$1 version=$2 id=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop_entry="$usr/share/applications/$id.desktop"
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate $desktop_entry"
grep -qx "Icon=$id" "$desktop_entry" || fail "the desktop entry's icon is not $id"

metainfo="$usr/share/metainfo/$id.metainfo.xml"
# --no-net: the screenshot's address is not fetched; every other check runs.
appstreamcli validate --no-net "$metainfo" >"$root/appstream.log" 2>&1 ||
  { cat "$root/appstream.log" >&2; fail "appstreamcli validate $metainfo"; }
grep -Eq '^(E|W):' "$root/appstream.log" && { cat "$root/appstream.log" >&2; fail "appstream warnings"; }
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

for size in 16 32 48 64 128 256; do
  icon="$usr/share/icons/hicolor/${size}x$size/apps/$id.png"
  file "$icon" | grep -q "PNG image data, $size x $size," || fail "icon $icon is not $size px: $(file "$icon")"
done
svg="$usr/share/icons/hicolor/scalable/apps/$id.svg"
file "$svg" | grep -q "SVG" || fail "no scalable icon: $(file "$svg")"

for program in apartment-plan plan-calc; do
  said=$("$usr/bin/$program" --version)
  [ "$said" = "$program $version" ] || fail "$program --version said '$said', not '$program $version'"
  page="$usr/share/man/man1/$program.1.gz"
  # -ww: every warning groff knows; -z: render, print nothing.
  warnings=$(zcat "$page" | groff -man -ww -z -Tutf8 2>&1) || fail "groff failed on $page"
  [ -z "$warnings" ] || fail "$page renders with warnings: $warnings"
  zcat "$page" | grep -q "^\.TH .*\"$program $version\"" || fail "$page does not carry version $version"
done

# Any argument but Qt's own and the two above is refused with the usage.
status=0
"$usr/bin/apartment-plan" --calculate >"$root/out" 2>"$root/err" || status=$?
[ "$status" -eq 2 ] && [ ! -s "$root/out" ] && grep -q '^Usage: apartment-plan' "$root/err" ||
  fail "apartment-plan --calculate: status $status, stderr $(head -1 "$root/err")"
"$usr/bin/apartment-plan" --help >"$root/out" 2>"$root/err" || fail "apartment-plan --help failed"
grep -q '^使い方: apartment-plan' "$root/out" && grep -q '^Usage: apartment-plan' "$root/out" &&
  [ ! -s "$root/err" ] || fail "apartment-plan --help printed: $(head -1 "$root/out")"

exit $((failures > 0))
