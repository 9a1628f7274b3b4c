#!/usr/bin/env bash
# The Debian package as users build it (the package preset): lintian's
# verdict, and the hardening of both programs. hardening-check (devscripts)
# reads PIE, the stack protector, read-only relocations and immediate
# binding from the binaries (control-flow protection is left out: Debian 12's
# own start files lack it, so no program linked there shows it). FORTIFY leaves a mark only where a buffer's size
# is known to the compiler, so the check is that the binaries are those of
# the package build (the same build id, which stripping keeps) and that
# every source of that build was compiled with _FORTIFY_SOURCE=2 and
# optimisation, without which it does nothing.
#
#   tests/app/package_hardening_test.sh PACKAGE_BUILD_DIR DEB
set -euo pipefail
build=$1 deb=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

lintian --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 || true
grep -v '^running with root privileges' "$work/lintian.log" || true
grep -q '^E:' "$work/lintian.log" && fail "lintian reports errors"
# lintian's note on FORTIFY has the same blind spot as hardening-check's.
grep 'hardening-' "$work/lintian.log" | grep -qv 'hardening-no-fortify-functions' &&
  fail "lintian reports missing hardening"

dpkg-deb -x "$deb" "$work/root"
build_id() { readelf -n "$1" | awk '/Build ID:/ {print $3}'; }
for program in apartment-plan plan-calc; do
  packaged="$work/root/usr/bin/$program"
  built=$(find "$build" -type f -name "$program" -perm -u+x | head -1)
  hardening-check --nofortify --nocfprotection "$packaged" >"$work/check" 2>&1 ||
    { cat "$work/check" >&2; fail "$program lacks PIE, the stack protector, RELRO or BIND_NOW"; }
  for property in 'Position Independent Executable' 'Stack protected' 'Read-only relocations' \
    'Immediate binding'; do
    grep -q "^ $property: yes" "$work/check" || fail "$program: $property is not yes"
  done
  [ -n "$built" ] && [ "$(build_id "$packaged")" = "$(build_id "$built")" ] ||
    fail "the packaged $program is not the one of $build"
done

# The chart and printing modules the window loads: shared objects, so not
# PIEs, and hardened as the programs are otherwise.
for name in chart print; do
  module=$(find "$work/root/usr/lib" -name "libapartment-plan-$name.so" | head -1)
  if [ -z "$module" ]; then
    fail "the package has no $name module"
  else
    hardening-check --nopie --nofortify --nocfprotection "$module" >"$work/check" 2>&1 ||
      { cat "$work/check" >&2; fail "the $name module lacks the stack protector, RELRO or BIND_NOW"; }
  fi
done

# Every compile command of the package build, for the project's own sources.
python3 - "$build/compile_commands.json" <<'PYTHON' || fail "a source was compiled without FORTIFY"
import json, sys
commands = json.load(open(sys.argv[1]))
unfortified = [c["file"] for c in commands
               if "-D_FORTIFY_SOURCE=2" not in c["command"].split()
               or not any(flag in c["command"].split() for flag in ("-O2", "-O3"))]
for name in unfortified:
    print("compiled without -D_FORTIFY_SOURCE=2 and -O2: " + name, file=sys.stderr)
sys.exit(1 if unfortified or not commands else 0)
PYTHON

exit $((failures > 0))
