#!/usr/bin/env bash
# Validates an AppStream metainfo file offline and prints the validator's
# whole report, whether it passes or fails.
#   validate-metainfo.sh <file.metainfo.xml>
# magazin has no web site, so it names no homepage. AppStream 1.0 warns about
# that (url-homepage-missing), which would fail the validation; the override
# lowers it to information. AppStream 0.16 has no such check and refuses to
# override a check it does not know, so there it runs without the override.
set -uo pipefail
file=$1
validate() { appstreamcli validate --no-net --pedantic --explain "$@" "$file" 2>&1; }

override=--override=url-homepage-missing=info
report=$(validate "$override")
code=$?
if grep -q "issue tag 'url-homepage-missing' is not recognized" <<<"$report"; then
  report=$(validate)
  code=$?
fi
echo "$report"
if [[ $code -ne 0 ]]; then
  echo "$file: the AppStream validator ($(appstreamcli --version)) rejects it (exit $code)" >&2
  exit 1
fi
