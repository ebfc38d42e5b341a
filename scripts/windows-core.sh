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

launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$ROOT" -B "$WINDOWS_BUILD" -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DMATEMATIKA_GUI=OFF -DMATEMATIKA_BENCH=OFF -DMATEMATIKA_GTEST_SOURCE_DIR=/usr/src/googletest \
  "${launcher[@]}" >/dev/null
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
wineserver --kill || true
exit "$status"
