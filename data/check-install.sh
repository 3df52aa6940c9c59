#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the executable,
# the desktop entry, the metainfo, the icon and the manual pages land in the
# standard places and are valid there.
#   check-install.sh <build folder> <application id> <version>
set -euo pipefail
build=$1
id=$2
version=$3
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

# The install's own listing is shown only when it fails.
if ! log=$(cmake --install "$build" --prefix "$prefix" 2>&1); then
  echo "$log" >&2
  echo "cmake --install failed" >&2
  exit 1
fi
for f in bin/magazin "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg" \
         share/man/man1/magazin.1 share/man/bg/man1/magazin.1; do
  [[ -e "$prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done
[[ -x "$prefix/bin/magazin" ]] || { echo "bin/magazin is not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop" \
  || { echo "the installed desktop entry is not valid" >&2; exit 1; }
"$(dirname "$0")/validate-metainfo.sh" "$prefix/share/metainfo/$id.metainfo.xml"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$id.metainfo.xml" \
  || { echo "the installed metainfo has no release $version" >&2; exit 1; }
grep -qx "Exec=magazin" "$prefix/share/applications/$id.desktop" \
  || { echo "the installed desktop entry does not run plain 'magazin':" >&2
       grep "^Exec=" "$prefix/share/applications/$id.desktop" >&2; exit 1; }
# Each rendering of the icon is a PNG of its folder's size, in the icon
# theme's standard folders; at least the sizes a window's icon is shown in.
pngs=0
for png in "$prefix"/share/icons/hicolor/*/apps/"$id".png; do
  [[ -e $png ]] || continue
  size=$(basename "$(dirname "$(dirname "$png")")")
  real=$(python3 -c 'import struct,sys; d=open(sys.argv[1],"rb").read(24); assert d[:8]==b"\x89PNG\r\n\x1a\n"; print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png") \
    || { echo "not a PNG: $png" >&2; exit 1; }
  [[ $real == "$size" ]] || { echo "$png is $real, in the folder of $size" >&2; exit 1; }
  pngs=$((pngs + 1))
done
for size in 16x16 32x32 48x48; do
  [[ -e $prefix/share/icons/hicolor/$size/apps/$id.png ]] || { echo "no icon of $size installed" >&2; exit 1; }
done
# The manual pages are found by man, in both languages, and name the
# project's version.
for lang in "" bg; do
  page=$prefix/share/man/${lang:+$lang/}man1/magazin.1
  grep -q "^\.TH MAGAZIN 1 [0-9-]* \"magazin $version\"" "$page" \
    || { echo "$page does not name magazin $version in its header:" >&2; grep '^\.TH' "$page" >&2; exit 1; }
  LC_ALL=C.UTF-8 MANPATH=$prefix/share/man man -w ${lang:+-L "$lang"} magazin 2>/dev/null | grep -qx "$page" \
    || { echo "man ${lang:+-L $lang }does not find $page" >&2; exit 1; }
done
echo "installed layout is valid: $pngs renderings of the icon"
