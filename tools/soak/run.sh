#!/usr/bin/env bash
# Hostile input through the whole program: builds matematika-script and
# matematika-soak with address and undefined-behaviour sanitizers into
# build-asan-gui/, then puts every kind of hostile text (hostile_texts.jsonl)
# into every editable field of every screen, and runs a seeded series of
# random actions. Fails on an abort, a sanitizer report (leaks included, but
# for those inside system libraries, lsan.supp), an answer later than 20 s or
# a driver error that the action did not call for. The figures go to the log.
# Then the area and integral presses again and again with cancels (PRESSES,
# default 1000), the sums on four threads.
# Usage: tools/soak/run.sh [actions] [seed]      (defaults: 20000 actions, seed 13)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
ACTIONS="${1:-20000}"
SEED="${2:-13}"
PRESSES="${PRESSES:-1000}"
# MATEMATIKA_SOAK_BUILD names a sanitized build to use as it is configured
# (CI's, shared with the sanitized core tests); by default build-asan-gui/.
BUILD="${MATEMATIKA_SOAK_BUILD:-$ROOT/build-asan-gui}"

# Only what the driver needs: the engine, the plots, the program's windows
# and screens, the driver and the soak (the tests are left out).
built=$SECONDS
if [ -z "${MATEMATIKA_SOAK_BUILD:-}" ]; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DMATEMATIKA_TESTS=OFF -DMATEMATIKA_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" >/dev/null
fi
cmake --build "$BUILD" -j"$(nproc)" --target matematika-script matematika-soak
echo "== The sanitized build took $((SECONDS - built)) s"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$ROOT/tools/soak/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"

soak=("$BUILD/tools/matematika-soak" --driver "$BUILD/tools/matematika-script"
      --corpus "$ROOT/tools/soak/hostile_texts.jsonl" --deadline 20)
# Corpus and soak together get BUDGET seconds (default 15 minutes); a run
# that is still going then fails. Each run's actions go to a trace that
# matematika-script replays alone.
budget="${BUDGET:-900}"
started=$SECONDS
within_budget() {
  local left=$((budget - (SECONDS - started))) status=0
  ((left > 0)) || left=1
  timeout "$left" "$@" || status=$?
  ((status != 124)) || echo "FAILED: corpus and soak took longer than $budget s"
  return "$status"
}
echo "== Every kind of hostile text in every editable field"
within_budget "${soak[@]}" corpus --log "$BUILD/corpus.stderr" --trace "$BUILD/corpus.jsonl"
echo "== $ACTIONS random actions, seed $SEED"
within_budget "${soak[@]}" soak --seed "$SEED" --actions "$ACTIONS" --log "$BUILD/soak.stderr" \
  --trace "$BUILD/soak.jsonl"
echo "== $PRESSES presses of the area and integral screens, most cancelled at a random moment, on 4 threads"
MATEMATIKA_SUM_THREADS=4 within_budget "${soak[@]}" presses --seed "$SEED" --presses "$PRESSES" \
  --log "$BUILD/presses.stderr" --trace "$BUILD/presses.jsonl"
echo "== Corpus, soak and presses took $((SECONDS - started)) s"
