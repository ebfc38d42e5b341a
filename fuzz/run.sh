#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# the given number of seconds (default 60) on a copy of its seed corpus:
#   evaluator    the evaluator under every screen's settings   fuzz/corpus/
#   sample_sum   the area and integral screens' summation      fuzz/corpus-sample-sum/
#   x_reduction  the x field's reduction                       fuzz/corpus-x-reduction/
# First the slow inputs found so far (fuzz/slow/<target>/) run once each and
# must end within SLOW_SECONDS (default 10) under the sanitizers.
# Usage: fuzz/run.sh [seconds] [target...]      (default: all three targets)
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SECONDS_TO_RUN="${1:-60}"
shift $(($# > 0 ? 1 : 0))
TARGETS=("$@")
((${#TARGETS[@]})) || TARGETS=(evaluator sample_sum x_reduction)
SLOW_SECONDS="${SLOW_SECONDS:-10}"
# clang and the fuzzer's libraries are installed here only, not by run.sh or test.sh.
SETUP_FOR=fuzz source "$ROOT/scripts/setup.sh"
BUILD="$ROOT/build-fuzz"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DMATEMATIKA_FUZZ=ON -DMATEMATIKA_GUI=OFF -DMATEMATIKA_TESTS=OFF -DMATEMATIKA_BENCH=OFF >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target "${TARGETS[@]/%/_fuzz}"

mkdir -p "$BUILD/findings"
for target in "${TARGETS[@]}"; do
  case "$target" in
    evaluator) seeds="$ROOT/fuzz/corpus" max_len=366 ;;
    sample_sum) seeds="$ROOT/fuzz/corpus-sample-sum" max_len=430 ;;
    x_reduction) seeds="$ROOT/fuzz/corpus-x-reduction" max_len=512 ;;
    *) echo "fuzz/run.sh: unknown target $target" >&2; exit 2 ;;
  esac
  fuzzer="$BUILD/fuzz/${target}_fuzz"
  slow=("$ROOT/fuzz/slow/$target"/*)
  if [ -e "${slow[0]}" ]; then
    echo "== $target: ${#slow[@]} slow inputs, each within $SLOW_SECONDS s"
    "$fuzzer" -timeout="$SLOW_SECONDS" -rss_limit_mb=2048 "${slow[@]}"
  fi
  echo "== $target: $SECONDS_TO_RUN s of fuzzing"
  # New inputs go to a scratch corpus; the seeds in the repository stay as they are.
  work="$BUILD/corpus-$target"
  mkdir -p "$work"
  "$fuzzer" "$work" "$seeds" \
    -max_total_time="$SECONDS_TO_RUN" -max_len="$max_len" -timeout=30 -rss_limit_mb=2048 \
    -artifact_prefix="$BUILD/findings/$target-" -print_final_stats=1
done
