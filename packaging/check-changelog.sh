#!/usr/bin/env bash
# Checks that the latest entry of debian/changelog is the release the build
# names: its version, and its date (the day, in UTC).
#   check-changelog.sh <debian/changelog> <version> <YYYY-MM-DD>
set -uo pipefail
changelog=$1
version=$2
day=$3
entry_version=$(dpkg-parsechangelog -l "$changelog" -S Version) || exit 1
entry_date=$(dpkg-parsechangelog -l "$changelog" -S Date) || exit 1
entry_day=$(date -u -d "$entry_date" +%F) || exit 1
failed=0
if [[ $entry_version != "$version" ]]; then
  echo "debian/changelog's latest entry is version $entry_version; the project is $version" >&2
  failed=1
fi
if [[ $entry_day != "$day" ]]; then
  echo "debian/changelog's latest entry is dated $entry_day; the release date is $day" >&2
  failed=1
fi
[[ $failed -eq 0 ]] && echo "debian/changelog: $entry_version of $entry_day, as the project"
exit "$failed"
