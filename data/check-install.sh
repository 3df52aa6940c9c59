#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks that the executable,
# the desktop entry, the metainfo and the icon land in the standard places
# and are valid there.
#   check-install.sh <build folder> <application id>
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/magazin "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
         "share/icons/hicolor/scalable/apps/$id.svg"; do
  [[ -e "$prefix/$f" ]] || { echo "not installed: $f" >&2; exit 1; }
done
[[ -x "$prefix/bin/magazin" ]] || { echo "bin/magazin is not executable" >&2; exit 1; }
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
grep -qx "Exec=magazin" "$prefix/share/applications/$id.desktop"
echo "installed layout is valid"
