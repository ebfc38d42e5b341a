#!/usr/bin/env bash
# Builds the evaluator's fuzz target with clang into build-fuzz/ and runs it
# for the given number of seconds (default 60) on a copy of the seed corpus.
# Usage: fuzz/run.sh [seconds]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_TO_RUN="${1:-60}"
# clang and the fuzzer's libraries are installed here only, not by run.sh or test.sh.
SETUP_FOR=fuzz source "$ROOT/scripts/setup.sh"
BUILD="$ROOT/build-fuzz"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMATEMATIKA_FUZZ=ON -DMATEMATIKA_GUI=OFF -DMATEMATIKA_TESTS=OFF -DMATEMATIKA_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target evaluator_fuzz

# New inputs go to a scratch corpus; the seeds in the repository stay as they are.
WORK="$BUILD/corpus"
mkdir -p "$WORK" "$BUILD/findings"
"$BUILD/fuzz/evaluator_fuzz" "$WORK" "$ROOT/fuzz/corpus" \
  -max_total_time="$SECONDS_TO_RUN" -max_len=366 -timeout=30 -rss_limit_mb=2048 \
  -artifact_prefix="$BUILD/findings/" -print_final_stats=1
