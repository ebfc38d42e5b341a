#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the tests with ThreadSanitizer into build-tsan/ and runs those that
# start threads: the presses that run in the background (progress dialog,
# cancel, closing a screen and ending the program mid-press, completed presses
# against the handler's own run, a computation that does not stop) and the
# engine's parallel sample sum, its control and its stress runs with cancels
# and faults on 2, 3, 4 and 8 threads. Any race report fails the run.
# Usage: scripts/tsan.sh [GoogleTest filter of the window tests]
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
APP_FILTER="${1:-BackgroundPress*:RemainingTimeText*}"
ENGINE_FILTER="SampleSum*.*:RunFormula*"

# The same packages as the tests; the sanitizer run-time comes with g++.
SETUP_FOR=none source "$ROOT/scripts/setup.sh"
install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
# Set after setup.sh, which names the ordinary build folder BUILD.
BUILD="$ROOT/build-tsan"

cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Debug -DMATEMATIKA_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -g -fsanitize=thread -fno-omit-frame-pointer" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=thread" >/dev/null
cmake --build "$BUILD" -j"$(nproc)" --target app_tests engine_tests

# Qt's own libraries are not instrumented, so TSan cannot see their locks and
# would report Qt's allocations in its own thread pool as races: only accesses
# from instrumented code (ours, the engine's, the tests') are checked.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ignore_noninstrumented_modules=1 ${TSAN_OPTIONS:-}"
export QT_QPA_PLATFORM=offscreen
"$BUILD/tests/engine_tests" --gtest_filter="$ENGINE_FILTER"
"$BUILD/tests/app_tests" --gtest_filter="$APP_FILTER"
echo "tsan: no data race reported"
