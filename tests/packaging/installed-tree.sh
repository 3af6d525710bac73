#!/usr/bin/env bash
# Installs the build into a scratch folder as a package would and checks what the desktop
# reads there: the menu entry, the AppStream description, the icons and the man page; and
# that the installed program carries its Japanese.
# Usage: installed-tree.sh BUILD_DIR APP_ID
set -uo pipefail
build=$1
app_id=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
need() { command -v "$1" >/dev/null || { echo "FAIL: $1 is missing (scripts/setup.sh installs it)"; exit 1; }; }
need appstreamcli; need desktop-file-validate; need identify; need groff

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR=$stage cmake --install "$build" --prefix /usr >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
usr=$stage/usr

[ -x "$usr/bin/tavorin" ] || fail "no executable at bin/tavorin"
# The Japanese goes with the program itself, away from the build tree it was compiled in.
help=$(env -u LC_ALL -u LC_MESSAGES LANG=ja_JP.UTF-8 "$usr/bin/tavorin" --help 2>&1)
case $help in 使い方:*) ;; *) fail "the installed program's help is not in Japanese: ${help%%$'\n'*}" ;; esac

desktop=$usr/share/applications/$app_id.desktop
if [ -f "$desktop" ]; then
  out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
  grep -q '^Name\[ja\]=' "$desktop" || fail "the menu entry has no Japanese name"
  grep -q '^Comment\[ja\]=' "$desktop" || fail "the menu entry has no Japanese comment"
  grep -q '^Categories=Education;Science;Astronomy;$' "$desktop" || fail "categories"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
else
  fail "no menu entry at share/applications/$app_id.desktop"
  icon=tavorin
fi

metainfo=$usr/share/metainfo/$app_id.metainfo.xml
if [ -f "$metainfo" ]; then
  out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
  grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the AppStream description does not launch $app_id.desktop"
else
  fail "no AppStream description at share/metainfo/$app_id.metainfo.xml"
fi

hicolor=$usr/share/icons/hicolor
[ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
pngs=0
for png in "$hicolor"/*x*/apps/"$icon".png; do
  [ -f "$png" ] || continue
  pngs=$((pngs + 1))
  folder=$(basename "$(dirname "$(dirname "$png")")")
  size=$(identify -format '%wx%h' "$png")
  [ "$size" = "$folder" ] || fail "$png is $size, not $folder"
done
[ "$pngs" -ge 4 ] || fail "only $pngs PNG icon sizes"

man=$usr/share/man/man1/tavorin.1.gz
if [ -f "$man" ]; then
  out=$(zcat "$man" | groff -k -man -Tutf8 -ww -z 2>&1)
  [ -z "$out" ] || fail "the man page has warnings: $out"
  zcat "$man" | grep -q '@' && fail "the man page has an unreplaced @VARIABLE@"
  man_date=$(zcat "$man" | sed -n 's/^\.TH [^"]*"\([^"]*\)".*/\1/p')
  release_date=$(sed -n 's/.*<release .*date="\([^"]*\)".*/\1/p' "$metainfo")
  [ "$man_date" = "$release_date" ] \
    || fail "the man page is dated '$man_date', the AppStream release '$release_date'"
else
  fail "no compressed man page at share/man/man1/tavorin.1.gz"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the installed tree failed"
  exit 1
fi
echo "the installed tree is complete: executable, menu entry, AppStream, $((pngs + 1)) icons, man page"
