#!/usr/bin/env bash
# Runs lintian on what the package build made (its .changes: the package,
# its -dbgsym twin and the .buildinfo) at every level lintian has (-I -E
# --pedantic) and fails on any tag it reports.
#   check-lintian.sh <magazin_VERSION_ARCH.changes>
# One tag may be let through, and only for this one cause: lintian from
# Debian 13 on runs AppStream 1.0's validator over the package and reports
# appstream-metadata-validation-failed, because AppStream 1.0 warns that the
# metainfo names no homepage (url-homepage-missing), and magazin has none
# yet. The tag is suppressed only where that warning is raised and the
# validator passes the unpacked package once that one warning is lowered to
# information; any other problem still fails.
set -uo pipefail
changes=$1
deb=${changes%.changes}.deb
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
dpkg-deb -x "$deb" "$tree" || exit 1

suppress=()
validate() { appstreamcli validate-tree --no-net --pedantic "$@" "$tree" 2>&1; }
# (It fails where it warns: its report is taken whole before it is read.)
if grep -q 'url-homepage-missing' <<<"$(validate)"; then
  if report=$(validate --override=url-homepage-missing=info); then
    suppress=(--suppress-tags appstream-metadata-validation-failed)
    echo "lintian's appstream-metadata-validation-failed is let through: AppStream $(appstreamcli --version | sed "s/.*: //")" \
         "warns only that the metainfo names no homepage"
  else
    echo "$report"
  fi
fi
lintian -I -E --pedantic --fail-on error,warning,info,pedantic,experimental \
  --tag-display-limit 0 "${suppress[@]}" "$changes"
