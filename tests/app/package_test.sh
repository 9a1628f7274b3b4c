#!/usr/bin/env bash
# The Debian package: builds it with CPack from the build folder, then checks
# its contents, its dependencies, lintian's verdict, and that the plan-calc
# it carries draws up the worked example.
#
#   tests/app/package_test.sh BUILD_DIR SOURCE_DIR VERSION APPLICATION_ID PLAN_CALC
set -euo pipefail
build=$1 source=$2 version=$3 id=$4 built_plan_calc=$5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; exit 1; }
deb="$work/out/apartment-plan_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { ls "$work/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

dpkg-deb -c "$deb" | awk '{print $6}' | sed 's#^\./#/#' >"$work/contents"
for path in /usr/bin/apartment-plan /usr/bin/plan-calc \
  "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
  "/usr/share/icons/hicolor/scalable/apps/$id.svg" "/usr/share/mime/packages/$id.xml" \
  /usr/share/man/man1/apartment-plan.1.gz /usr/share/man/man1/plan-calc.1.gz \
  /usr/share/doc/apartment-plan/copyright /usr/share/doc/apartment-plan/changelog.gz; do
  grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
for size in 16 32 48 64 128 256; do
  grep -qx "/usr/share/icons/hicolor/${size}x$size/apps/$id.png" "$work/contents" ||
    fail "the package lacks the $size px icon"
done
outside=$(grep -v '^/usr\(/\|$\)' "$work/contents" | grep -vx '/' || true)
[ -z "$outside" ] || fail "files outside /usr: $outside"

[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic; do
  [[ ", $depends," == *", $library "* || ", $depends," == *", $library,"* ]] ||
    fail "Depends lacks $library: $depends"
done
changelog_version=$(dpkg-parsechangelog -l "$source/packaging/changelog" -S Version)
[ "$changelog_version" = "$version" ] || fail "the changelog's last entry is $changelog_version"

# Errors fail the test; warnings and notes are shown for the record.
lintian --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.log" || true
grep -q '^E:' "$work/lintian.log" && fail "lintian reports errors"

# The package's own plan-calc, extracted, on the worked example.
dpkg-deb -x "$deb" "$work/root"
"$work/root/usr/bin/plan-calc" <"$source/examples/worked-example.txt" >"$work/plan" ||
  fail "the packaged plan-calc failed on the worked example"
"$built_plan_calc" <"$source/examples/worked-example.txt" >"$work/expected"
grep -qx 'Lbl(61)=.*' "$work/plan" && cmp -s "$work/plan" "$work/expected" ||
  fail "the packaged plan-calc printed: $(head -3 "$work/plan")"

# apt resolves the package's dependencies on this system (a simulation:
# nothing is installed).
apt-get install -s -q "$deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get cannot install $deb"; }

exit $((failures > 0))
