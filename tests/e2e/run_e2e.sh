#!/usr/bin/env bash
# Runs an end-to-end script against the real magazin executable on a private
# display, with a private D-Bus session and accessibility bus. Ends by itself:
# every process it starts is stopped, and the whole run is bounded in time.
#   run_e2e.sh <magazin executable> <script.py>
# MAGAZIN_E2E_DESKTOP chooses the display:
#   x11      Xvfb without a window manager (the default)
#   openbox  Xvfb with the openbox window manager
#   wayland  weston's headless compositor, the program on Qt's Wayland platform
set -uo pipefail

exe=$1
script=$2
here=$(cd "$(dirname "$0")" && pwd)
desktop=${MAGAZIN_E2E_DESKTOP:-x11}

missing=()
command -v dbus-run-session >/dev/null || missing+=(dbus)
[[ -x /usr/libexec/at-spi-bus-launcher ]] || missing+=(at-spi2-core)
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || missing+=(python3-pyatspi)
case $desktop in
  x11) command -v xvfb-run >/dev/null || missing+=(xvfb) ;;
  openbox)
    command -v xvfb-run >/dev/null || missing+=(xvfb)
    command -v openbox >/dev/null || missing+=(openbox)
    /usr/bin/python3 -c 'import Xlib' 2>/dev/null || missing+=(python3-xlib) ;;
  wayland)
    command -v weston >/dev/null || missing+=(weston)
    compgen -G "/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so" >/dev/null \
      || missing+=(qt6-wayland) ;;
  *) echo "unknown MAGAZIN_E2E_DESKTOP: $desktop (x11, openbox or wayland)" >&2; exit 1 ;;
esac
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "end-to-end test cannot run: missing Debian packages: ${missing[*]}" >&2
  exit 1
fi

# shellcheck source=bounded_run.sh
source "$here/bounded_run.sh"
if [[ $desktop == wayland ]]; then
  rerun_bounded 330 dbus-run-session -- "$0" "$exe" "$script"
fi
rerun_bounded 330 "${private_xvfb[@]}" dbus-run-session -- "$0" "$exe" "$script"

# Waits, bounded, until the command given succeeds.
wait_for() {
  local what=$1
  shift
  for _ in $(seq 1 100); do
    "$@" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "timed out waiting for $what" >&2
  return 1
}

helpers=()
cleanup() { kill "${app:-}" "${helpers[@]}" 2>/dev/null; wait 2>/dev/null; [[ -n "${runtime:-}" ]] && rm -rf "$runtime"; }
trap cleanup EXIT

# Inside the private session: the platform the display needs, whatever the
# test environment chose for the other tests.
case $desktop in
  x11) export QT_QPA_PLATFORM=xcb ;;
  openbox)
    export QT_QPA_PLATFORM=xcb
    openbox --sm-disable >/dev/null 2>&1 &
    helpers+=($!)
    # A window manager announces itself on the root window once it manages.
    wait_for "openbox to manage the display" \
      sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || exit 1
    ;;
  wayland)
    runtime=$(mktemp -d)
    chmod 700 "$runtime"
    export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=magazin-e2e QT_QPA_PLATFORM=wayland
    unset DISPLAY
    weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
      --width=1280 --height=1024 >"$runtime/weston.log" 2>&1 &
    helpers+=($!)
    wait_for "weston's socket" test -S "$runtime/$WAYLAND_DISPLAY" || { cat "$runtime/weston.log" >&2; exit 1; }
    ;;
esac
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export NO_AT_BRIDGE=0
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
helpers+=($!)
# In a sanitizer build the program must also end without a leak report
# (LeakSanitizer then changes the exit code). The leaks suppressed, libdbus's
# and Qt's Wayland platform's, are explained in the suppressions file, and so
# is what the Wayland run does besides.
leak_options=detect_leaks=1
preload=${LD_PRELOAD:-}
sanitizer_runtime=$(ldd "$exe" 2>/dev/null | awk '$1 ~ /^libasan\.so/ { print $3 }')
if [[ $desktop == wayland && -n $sanitizer_runtime ]]; then
  # Stacks unwound in full, not by frame pointers alone: Debian builds its
  # libraries without them, so the fast unwinder stops at the first frame
  # inside one, too early to tell the Wayland platform's own allocations from
  # the program's.
  leak_options+=:fast_unwind_on_malloc=0:malloc_context_size=40
  # Mesa's software GL driver, which Qt's EGL integration loads and unloads
  # again before the leak check, stays loaded, so that what it still holds in
  # its own globals is seen as held (the sanitizer's runtime first, as it
  # must be).
  for driver in /usr/lib/*/dri/swrast_dri.so; do
    [[ -e $driver ]] && preload="$sanitizer_runtime $driver${preload:+ $preload}"
    break
  done
fi
LD_PRELOAD=$preload ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}$leak_options" \
  LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$here/lsan-suppressions.txt" "$exe" &
app=$!

# Bounded generously: the sanitizer build on a loaded machine is slow.
PYTHONPATH="$here" timeout 240 /usr/bin/python3 "$script" ${MAGAZIN_E2E_ARGS:-}
driver=$?
if [[ $driver -ne 0 ]]; then
  echo "the driver failed (exit $driver)" >&2
  exit 1
fi

# The program must end by itself, with exit code 0. On a busy machine the
# sanitizer build takes a while to end (the leak check runs at the exit), so
# the bound is generous.
program_ended_well "$app" 600 || exit 1
app=
echo "magazin ended with exit code 0"
