#!/usr/bin/env bash
# Builds the Debian package from the build tree into a scratch folder and runs Debian's
# package checker on it: any error or warning fails.
# Usage: package-lint.sh BUILD_DIR
set -uo pipefail
build=$1
command -v lintian >/dev/null || { echo "FAIL: lintian is missing (scripts/setup.sh installs it)"; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# cpack rather than the package target: the build tree's own .deb and staging stay untouched.
cpack --config "$build/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1 \
  || { cat "$scratch/cpack.log"; echo "FAIL: cpack"; exit 1; }
deb=$(find "$scratch" -maxdepth 1 -name 'tavorin_*.deb')
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }

# Root is how CI runs; lintian's note about it is no finding about the package.
lintian --fail-on error,warning --tag-display-limit 0 "$deb" 2>&1 \
  | grep -v '^running with root privileges'
status=${PIPESTATUS[0]}
[ "$status" -eq 0 ] || { echo "FAIL: lintian finds errors or warnings in $(basename "$deb")"; exit 1; }
echo "lintian finds no error and no warning in $(basename "$deb")"
