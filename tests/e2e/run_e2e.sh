#!/usr/bin/env bash
# Runs an end-to-end script against the real magazin executable under Xvfb,
# with a private D-Bus session and accessibility bus. Ends by itself: every
# process it starts is stopped, and the whole run is bounded in time.
#   run_e2e.sh <magazin executable> <script.py>
set -uo pipefail

exe=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)

missing=()
command -v xvfb-run >/dev/null || missing+=(xvfb)
command -v dbus-run-session >/dev/null || missing+=(dbus)
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "end-to-end test cannot run: missing Debian packages: ${missing[*]}" >&2
  exit 1
fi

if [[ "${1:-}" != "--inner" && -z "${MAGAZIN_E2E_INNER:-}" ]]; then
  export MAGAZIN_E2E_INNER=1
  exec timeout --kill-after=10 330 xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \
    dbus-run-session -- "$0" "$exe" "$script"
fi

# Inside the private session and display: the real X11 platform, whatever
# the test environment chose for the other tests.
export QT_QPA_PLATFORM=xcb
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
# In a sanitizer build the program must also end without a leak report
# (LeakSanitizer then changes the exit code). The one leak suppressed is
# libdbus's, explained in the suppressions file.
ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=1" \
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan-suppressions.txt" "$exe" &
app=$!
cleanup() { kill "$app" "$bus" 2>/dev/null; wait 2>/dev/null; }
trap cleanup EXIT

# Bounded generously: the sanitizer build on a loaded machine is slow.
PYTHONPATH="$here" timeout 240 /usr/bin/python3 "$script" ${MAGAZIN_E2E_ARGS:-}
driver=$?
if [[ $driver -ne 0 ]]; then
  echo "the driver failed (exit $driver)" >&2
  exit 1
fi

# The program must end by itself, with exit code 0. On a busy machine the
# sanitizer build takes a while to end (the leak check runs at the exit), so
# the bound is generous; the loop ends as soon as the program does.
for _ in $(seq 1 600); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  echo "magazin is still running after the exit was confirmed" >&2
  exit 1
fi
wait "$app"
code=$?
trap - EXIT
kill "$bus" 2>/dev/null
if [[ $code -ne 0 ]]; then
  echo "magazin ended with exit code $code" >&2
  exit 1
fi
echo "magazin ended with exit code 0"
