#!/usr/bin/env bash
# Renders each manual page as man would, in UTF-8, and fails on any warning
# groff gives (an unknown request, a line it cannot break or fill, a
# character it lacks), on an empty page, and on a page without the
# sections every page has.
#   check-man-pages.sh <page.1>...
set -uo pipefail
status=0
for page in "$@"; do
  warnings=$(LC_ALL=C.UTF-8 groff -Tutf8 -K utf-8 -man -ww -z "$page" 2>&1)
  if [[ -n $warnings ]]; then
    echo "$page: groff warns:" >&2
    echo "$warnings" >&2
    status=1
  fi
  text=$(LC_ALL=C.UTF-8 groff -Tutf8 -K utf-8 -man -P-cbou "$page" 2>/dev/null)
  # NAME, SYNOPSIS, DESCRIPTION and SEE ALSO are the first, second, third and
  # last headings of every page, whatever its language.
  headings=$(grep -E '^[^[:space:]].*[^)]$' <<<"$text" | grep -v '^MAGAZIN(1)' || true)
  count=$(grep -c . <<<"$headings")
  if [[ $count -lt 5 ]]; then
    echo "$page: only $count section headings:" >&2
    echo "$headings" >&2
    status=1
  fi
  # The synopsis is the program's name alone: it takes no options.
  synopsis=$(awk 'NR > 1 && /^[^[:space:]]/ { n++ } n == 2 && /^[[:space:]]/ { print }' <<<"$text" \
             | sed 's/^[[:space:]]*//' | grep .)
  if [[ $synopsis != magazin ]]; then
    echo "$page: the synopsis is not the bare name 'magazin': '$synopsis'" >&2
    status=1
  fi
done
[[ $status -eq 0 ]] && echo "$# manual pages render cleanly"
exit "$status"
