#!/usr/bin/env bash
# Builds the libFuzzer targets (the `fuzz` preset, clang) and runs each one
# for a bounded time. Exits non-zero if any target crashes, times out, runs
# out of memory or cannot be built.
#   scripts/fuzz.sh [seconds]   seconds per target, 20 by default
# Longer runs and reproducing a crash: fuzz/README.md.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [seconds per target]" >&2
  exit 2
fi

# libFuzzer's runtime comes with clang's compiler runtimes, which Debian ships
# apart (recommended by clang, so missing where recommends are skipped).
if ! command -v clang++ >/dev/null; then
  echo "clang++ is missing (Debian: apt-get install clang)" >&2
  exit 2
fi
if [[ ! -f $(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a") ]]; then
  echo "clang's libFuzzer runtime is missing: scripts/deps.sh test installs the one that matches clang" >&2
  exit 2
fi

echo "== fuzz: build"
cmake --preset fuzz -DMAGAZIN_WERROR="${MAGAZIN_WERROR:-OFF}" >/dev/null
cmake --build --preset fuzz -j"$(nproc)"

out=build/fuzz/fuzz-runs
mkdir -p "$out/artifacts"
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

# target, seed corpus, extra libFuzzer flags
runs=(
  "fuzz_jpeg_decoder|fuzz/corpus/jpeg|-dict=fuzz/jpeg.dict"
  "fuzz_customer_summary|fuzz/corpus/customer|"
)

failed=()
for run in "${runs[@]}"; do
  IFS='|' read -r target seeds extra <<<"$run"
  # New inputs go to a working corpus in the build tree; the seeds stay as
  # they are.
  corpus="$out/corpus/$target"
  log="$out/$target.log"
  mkdir -p "$corpus"
  echo "== $target: ${seconds} s"
  set +e
  # shellcheck disable=SC2086 # $extra is empty or one flag
  "build/fuzz/fuzz/$target" \
    -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="$out/artifacts/$target-" -print_final_stats=1 \
    $extra "$corpus" "$seeds" >"$log" 2>&1
  rc=$?
  set -e
  if [[ $rc -eq 0 ]]; then
    grep -E '^#[0-9]+[[:space:]]+DONE' "$log" || true
  else
    echo "!! $target failed (exit code $rc); the end of its log ($log):"
    tail -n 40 "$log"
    failed+=("$target")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "== failed: ${failed[*]}; crashing inputs are in $out/artifacts/"
  exit 1
fi
echo "== no crash"
