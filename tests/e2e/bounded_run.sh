# Sourced by the scripts that start the real program: the end-to-end runs and
# the package check. Bash only.

# Unless this is already the bounded run: runs the command given (the calling
# script again, under what it needs around it) bounded to `seconds`, and does
# not return.
#   rerun_bounded <seconds> <command...>
rerun_bounded() {
  [[ -n "${MAGAZIN_BOUNDED_RUN:-}" ]] && return 0
  export MAGAZIN_BOUNDED_RUN=1
  local seconds=$1
  shift
  exec timeout --kill-after=10 "$seconds" "$@"
}

# A private X display for the rest of the command line, of a size that holds
# the window and its boxes.
private_xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24 -noreset")

# Waits, at most `tenths` tenths of a second, for the program `pid` (a
# background job of the calling shell) to end by itself, and checks that it
# ended with exit code 0; says what went wrong otherwise. The loop ends as soon
# as the program does.
#   program_ended_well <pid> <tenths>
program_ended_well() {
  local pid=$1 tenths=$2 code
  for _ in $(seq 1 "$tenths"); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "magazin is still running after it was asked to end" >&2
    return 1
  fi
  wait "$pid"
  code=$?
  if [[ $code -ne 0 ]]; then
    echo "magazin ended with exit code $code" >&2
    return 1
  fi
}
