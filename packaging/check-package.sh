#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root and starts the unpacked
# program under Xvfb: its main window must show, and closing it must end the
# program with exit code 0. Bounded in time; leaves nothing behind.
#   check-package.sh <package.deb> <close_main_window.py>
set -uo pipefail
deb=$1
closer=$2
# shellcheck source=../tests/e2e/bounded_run.sh
source "$(dirname "$closer")/bounded_run.sh"

rerun_bounded 150 "${private_xvfb[@]}" "$0" "$@"

root=$(mktemp -d)
cleanup() { kill "${app:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$root"; }
trap cleanup EXIT

dpkg-deb -x "$deb" "$root" || exit 1
exe=$root/usr/bin/magazin
[[ -x $exe ]] || { echo "the package holds no usr/bin/magazin" >&2; exit 1; }
# Leaks are the end-to-end runs' business; here the program runs without a
# session bus, where libdbus keeps a buffer to the end.
QT_QPA_PLATFORM=xcb "$exe" &
app=$!
PYTHONPATH=$(dirname "$closer") timeout 60 /usr/bin/python3 "$closer" || exit 1
# The program must end by itself within the end-to-end run's bound (60 s),
# since the sanitizer-free package can still meet a loaded machine.
program_ended_well "$app" 600 || exit 1
app=
echo "the unpacked magazin showed its window and ended with exit code 0"
