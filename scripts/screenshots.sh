#!/usr/bin/env bash
# Starts the real magazin under Xvfb and saves a picture of each of its four
# screens into docs/ (needs the test packages and ImageMagick), and the
# catalog screen under other widget styles and schemes into docs/styles/.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
command -v import >/dev/null || { echo "needs ImageMagick's import (Debian: imagemagick)" >&2; exit 1; }
scripts/build-program
mkdir -p docs
MAGAZIN_E2E_ARGS="$PWD/docs" tests/e2e/run_e2e.sh build/release/shell/magazin \
  "$PWD/tests/e2e/screenshots.py"

# The gallery of styles and schemes: the catalog screen under Adwaita-Dark,
# a high-contrast scheme and Breeze (where its Qt 6 style is installed), as
# the styles test walks it.
shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
for row in "Adwaita-Dark" "Fusion, high contrast" "Breeze"; do
  /usr/bin/python3 tests/desktop_colours/desktop_styles_test.py build/release/shell/magazin "$row" "$shots"
done
mkdir -p docs/styles
for shot in "$shots"/catalog-*.png; do
  cp "$shot" "docs/styles/$(basename "$shot")"
  echo "saved docs/styles/$(basename "$shot")"
done
