#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang (ASan and UBSan) and runs each for a while:
#   scripts/fuzz.sh [SECONDS] [TARGET...]     (default 60 s each, every target)
# JOBS sets the build jobs (default: all cores); FUZZ_WORKERS the fuzzing processes per target
# (default 1; more use libFuzzer's fork mode). Corpora grow in build/fuzz/corpus/TARGET from
# fuzz/seeds and fuzz/regressions; a crashing input lands in build/fuzz/crashes/TARGET, to be kept in
# fuzz/regressions/TARGET once fixed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --fuzz
SECONDS_EACH=${1:-60}
shift || true
JOBS=${JOBS:-$(nproc)}
WORKERS=${FUZZ_WORKERS:-1}
BUILD=${BUILD_DIR:-build/fuzz}
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DTAVREK_FUZZ=ON -DTAVREK_SANITIZE=ON -DTAVREK_WERROR=ON -DTAVREK_TESTS=OFF -DTAVREK_BENCH=OFF >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for source in fuzz/*.cpp; do targets+=("$(basename "$source" .cpp)"); done
fi
cmake --build "$BUILD" -j "$JOBS" --target "${targets[@]/#/fuzz_}"
export TAVREK_CONTENT="$PWD/content"
# The settings target saves (with fsync) on every input: scratch folders go to memory when possible.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
failed=0
for target in "${targets[@]}"; do
  corpus="$BUILD/corpus/$target" crashes="$BUILD/crashes/$target"
  mkdir -p "$corpus" "$crashes"
  seeds=()
  for folder in fuzz/seeds/$target fuzz/regressions/$target; do
    if [ -d "$folder" ]; then seeds+=("$folder"); fi
  done
  log="$BUILD/$target.log"
  echo "fuzz: $target for ${SECONDS_EACH}s"
  parallel=()
  if [ "$WORKERS" -gt 1 ]; then parallel=(-fork="$WORKERS"); fi
  if "$BUILD/fuzz_$target" "$corpus" "${seeds[@]}" -max_total_time="$SECONDS_EACH" -max_len=262144 -timeout=20 \
       -rss_limit_mb=2048 -print_final_stats=1 "${parallel[@]}" -artifact_prefix="$crashes/" >"$log" 2>&1; then
    echo "fuzz: $target: $(grep -h -m1 '^Done \|stat::number_of_executed_units' "$log" | tail -n 1), no crash"
  else
    failed=1
    echo "fuzz: $target FAILED, see $log and $crashes"
  fi
done
exit $failed
