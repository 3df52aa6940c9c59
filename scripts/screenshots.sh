#!/usr/bin/env bash
# Starts the real magazin under Xvfb and saves a picture of each of its four
# screens into docs/ (needs the test packages and ImageMagick).
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
command -v import >/dev/null || { echo "needs ImageMagick's import (Debian: imagemagick)" >&2; exit 1; }
scripts/build-program
mkdir -p docs
MAGAZIN_E2E_ARGS="$PWD/docs" tests/e2e/run_e2e.sh build/release/shell/magazin \
  "$PWD/tests/e2e/screenshots.py"
