#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Qt-free core (engine/ and plot/) and its tests cross-built for 64-bit
# Windows with Debian's mingw-w64 into build-windows/, GoogleTest built from
# Debian's sources, and the tests run under Debian's wine: headless, without
# network, in a wine prefix of their own (build-windows/wine).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SETUP_FOR=none source "$ROOT/scripts/setup.sh"
install_missing "${WINDOWS_PACKAGES[@]}"
WINDOWS_BUILD="${MATEMATIKA_WINDOWS_BUILD_DIR:-$ROOT/build-windows}"

cmake -S "$ROOT" -B "$WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DMATEMATIKA_GUI=OFF -DMATEMATIKA_BENCH=OFF -DMATEMATIKA_GTEST_SOURCE_DIR=/usr/src/googletest \
  >/dev/null
cmake --build "$WINDOWS_BUILD" -j"$(nproc)"

# Wine without a display, its messages, or the prompts to fetch Mono and
# Gecko (which no test needs).
export WINEPREFIX="$WINDOWS_BUILD/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY WAYLAND_DISPLAY
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init >/dev/null 2>&1 || true
  wineserver --wait
fi
status=0
ctest --test-dir "$WINDOWS_BUILD" --output-on-failure || status=$?
# The parallel sample sum many times over: wine's scheduling makes a lost
# wake-up between its threads likely, and it shows as a hang, which the test
# program's watchdog ends with the test's name.
if ((status == 0)); then
  echo "== The sample sum's parallel tests, ${SAMPLE_SUM_REPEAT:=60} times under wine"
  repeat_start=$SECONDS
  repeat_log="$WINDOWS_BUILD/sample-sum-repeat.log"
  MATEMATIKA_STRESS_RUNS=10 MATEMATIKA_TEST_TIME_LIMIT=120 timeout --kill-after=10 900 \
    wine "$WINDOWS_BUILD/tests/engine_tests.exe" --gtest_brief=1 --gtest_repeat="$SAMPLE_SUM_REPEAT" \
    --gtest_filter='SampleSum.ParallelIsTheSequentialRun:SampleSum.ControlCountsAndCancels:SampleSumStress.*' \
    2>&1 | tee "$repeat_log" || status=$?
  # A program that crashes under wine may still end with status 0: every
  # round must have reported its tests passed.
  passed_rounds=$(grep -c '^\[  PASSED  \]' "$repeat_log" || true)
  if ((passed_rounds != SAMPLE_SUM_REPEAT)); then
    echo "== Only $passed_rounds of $SAMPLE_SUM_REPEAT rounds passed"
    status=1
  fi
  echo "== Repeated sample-sum tests: $((SECONDS - repeat_start)) s"
fi
wineserver --kill || true
exit "$status"
