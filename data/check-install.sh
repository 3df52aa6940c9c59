#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the executable,
# the desktop entry, the metainfo, the icon and the manual pages land in the
# standard places and are valid there.
#   check-install.sh <build folder> <application id>
set -euo pipefail
build=$1
id=$2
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
         share/man/man1/magazin.1.gz share/man/bg/man1/magazin.1.gz; do
  [[ -e "$prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done
[[ -x "$prefix/bin/magazin" ]] || { echo "bin/magazin is not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop" \
  || { echo "the installed desktop entry is not valid" >&2; exit 1; }
"$(dirname "$0")/validate-metainfo.sh" "$prefix/share/metainfo/$id.metainfo.xml"
grep -qx "Exec=magazin" "$prefix/share/applications/$id.desktop" \
  || { echo "the installed desktop entry does not run plain 'magazin':" >&2
       grep "^Exec=" "$prefix/share/applications/$id.desktop" >&2; exit 1; }
# The manual pages are whole gzip files that man finds, in both languages.
for lang in "" bg; do
  page=$prefix/share/man/${lang:+$lang/}man1/magazin.1.gz
  gzip -t "$page" || { echo "not a whole gzip file: $page" >&2; exit 1; }
  LC_ALL=C.UTF-8 MANPATH=$prefix/share/man man -w ${lang:+-L "$lang"} magazin 2>/dev/null | grep -qx "$page" \
    || { echo "man ${lang:+-L $lang }does not find $page" >&2; exit 1; }
done
echo "installed layout is valid"
