#!/usr/bin/env bash
# The installed tree, as a desktop sees it: installs the build into a scratch
# DESTDIR under /usr and checks it with the validators the desktops use.
#
#   tests/app/install_test.sh BUILD_DIR VERSION APPLICATION_ID MIME_TYPE FILE_SUFFIX
set -euo pipefail
build=$1 version=$2 id=$3 mime_type=$4 suffix=$5

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
usr="$root/usr"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

desktop_entry="$usr/share/applications/$id.desktop"
desktop-file-validate "$desktop_entry" || fail "desktop-file-validate $desktop_entry"
grep -qx "Icon=$id" "$desktop_entry" || fail "the desktop entry's icon is not $id"
grep -qx "Exec=apartment-plan %f" "$desktop_entry" || fail "the desktop entry does not pass the file"
grep -qx "MimeType=$mime_type;" "$desktop_entry" || fail "the desktop entry does not open $mime_type"

# The plan files' type, as a desktop finds it: the database built from the
# installed package, then asked by name and by content (a plan saved under
# another name, with and without a byte order mark), and a text file that
# only mentions the program stays text.
XDG_DATA_DIRS="$usr/share" update-mime-database "$usr/share/mime" >"$root/mime.log" 2>&1 || fail "update-mime-database failed"
[ ! -s "$root/mime.log" ] || { cat "$root/mime.log" >&2; fail "update-mime-database warned"; }
mkdir "$root/plans"
printf '# apartment-plan plan 1\nText1(1)=5000\n' >"$root/plans/駅前.$suffix"
printf '# apartment-plan plan 1\nText1(1)=5000\n' >"$root/plans/renamed"
printf '\xef\xbb\xbf# apartment-plan plan 1\n' >"$root/plans/with-bom.txt"
printf 'notes on # apartment-plan plan 1\n' >"$root/plans/notes.txt"
printf 'Text1(1)=5000\n' >"$root/plans/empty-but-named.$suffix"
file_type() {
  XDG_DATA_DIRS="$usr/share" XDG_DATA_HOME="$root/no-user-data" XDG_CURRENT_DESKTOP=GNOME \
    xdg-mime query filetype "$1"
}
for plan in "駅前.$suffix" renamed with-bom.txt "empty-but-named.$suffix"; do
  found=$(file_type "$root/plans/$plan")
  [ "$found" = "$mime_type" ] || fail "xdg-mime says $plan is '$found', not $mime_type"
done
found=$(file_type "$root/plans/notes.txt")
[ "$found" = "text/plain" ] || fail "xdg-mime says notes.txt is '$found', not text/plain"

# The chart and printing modules, in the program's private folder beside
# the libraries.
for module in chart print; do
  find "$usr/lib" -path "*/apartment-plan/libapartment-plan-$module.so" | grep -q . ||
    fail "the $module module is not installed"
done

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
