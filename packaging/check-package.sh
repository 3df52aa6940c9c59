#!/usr/bin/env bash
# Unpacks the Debian package into a scratch root and starts the unpacked
# program under Xvfb: its main window must show, and closing it must end the
# program with exit code 0. Bounded in time; leaves nothing behind.
#   check-package.sh <package.deb> <close_main_window.py>
set -uo pipefail
deb=$1
closer=$2

if [[ -z "${MAGAZIN_PACKAGE_INNER:-}" ]]; then
  export MAGAZIN_PACKAGE_INNER=1
  exec timeout --kill-after=10 150 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" "$0" "$@"
fi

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
# The program must end by itself; the bound is the end-to-end run's (60 s),
# since the sanitizer-free package can still meet a loaded machine. The loop
# ends as soon as the program does.
for _ in $(seq 1 600); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "the unpacked magazin is still running after its window was closed" >&2
  exit 1
fi
wait "$app"
code=$?
app=
[[ $code -eq 0 ]] || { echo "the unpacked magazin ended with exit code $code" >&2; exit 1; }
echo "the unpacked magazin showed its window and ended with exit code 0"
