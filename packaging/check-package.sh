#!/usr/bin/env bash
# Starts the packaged program under Xvfb: its main window must show with its
# icon, and closing it must end the program with exit code 0. Given the
# package, it runs the program unpacked into a scratch root; given the
# installed program (the autopkgtest, debian/tests), that one. Bounded in
# time; leaves nothing behind.
#   check-package.sh <package.deb | /usr/bin/magazin> <close_main_window.py>
set -uo pipefail
what=$1
closer=$2
# shellcheck source=../tests/e2e/bounded_run.sh
source "$(dirname "$closer")/bounded_run.sh"

rerun_bounded 150 "${private_xvfb[@]}" "$0" "$@"

root=$(mktemp -d)
cleanup() { kill "${app:-}" 2>/dev/null; wait 2>/dev/null; rm -rf "$root"; }
trap cleanup EXIT

if [[ $what == *.deb ]]; then
  dpkg-deb -x "$what" "$root" || exit 1
  exe=$root/usr/bin/magazin
  [[ -x $exe ]] || { echo "the package holds no usr/bin/magazin" >&2; exit 1; }
  # Its icon comes from the package's own icon theme folder, found as an
  # installed one is (the built-in renderings are for where none is).
  export XDG_DATA_DIRS=$root/usr/share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}
  where=unpacked
else
  exe=$what
  where=installed
fi
# Leaks are the end-to-end runs' business; here the program runs without a
# session bus, where libdbus keeps a buffer to the end.
QT_QPA_PLATFORM=xcb "$exe" &
app=$!
PYTHONPATH=$(dirname "$closer") timeout 60 /usr/bin/python3 "$closer" || exit 1
# The program must end by itself within the end-to-end run's bound (60 s),
# since the sanitizer-free package can still meet a loaded machine.
program_ended_well "$app" 600 || exit 1
app=
echo "the $where magazin showed its window with its icon and ended with exit code 0"
