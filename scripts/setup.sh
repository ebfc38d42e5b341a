#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing on a Debian 12 machine and builds into build/.
# Sourced by run.sh (SETUP_FOR=program: what building and running the program
# needs, and the program alone), test.sh (SETUP_FOR=tests: that, what the tests
# and benchmarks need, and everything) and fuzz/run.sh (SETUP_FOR=fuzz: clang
# and its fuzzer libraries; fuzz/run.sh builds itself). SETUP_FOR=none only
# defines install_missing.
set -euo pipefail

# Building and running the program: compiler, CMake, Qt Widgets with its X11
# and Wayland platform plugins, Qt SVG (pictures saved as drawings), the X11
# client library, a font family, Qt SQL's SQLite driver (the practice history),
# Qt's translation tools (lrelease compiles translations/*.ts), GMP with its
# C++ interface (exact statistics, the practice rounds' exact answers) and
# libcsv (data files).
PROGRAM_PACKAGES=(g++ cmake make qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev qt6-qpa-plugins qt6-wayland fonts-dejavu-core
  libqt6sql6-sqlite qt6-tools-dev qt6-l10n-tools libgmp-dev libcsv-dev)
# The tests and benchmarks, the start-up measurement and the desktop tests
# (Xvfb; the desktop tests also run the openbox window manager and read and
# drive windows with xdotool and x11-utils' xprop and xwininfo), and
# poppler's tools, which read the texts and pages of the PDF files the
# program writes; ccache keeps rebuilds of fresh clones short, and gdb prints
# the threads of a test that hangs.
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev libmuparser-dev xvfb xauth poppler-utils ccache gdb
  openbox xdotool x11-utils)
# The fuzzer: clang with libFuzzer and the sanitizer run-times.
FUZZ_PACKAGES=(cmake make clang libclang-rt-14-dev)
# The Qt-free core on Windows (scripts/windows-core.sh): the mingw-w64 cross
# compiler with POSIX threads, wine to run its tests, GoogleTest's sources.
WINDOWS_PACKAGES=(cmake make g++-mingw-w64-x86-64-posix wine wine64 googletest)
# The package's checks (scripts/check-package.sh): desktop entry, metainfo,
# hardening of the installed program (devscripts) and lintian.
PACKAGE_CHECK_PACKAGES=(desktop-file-utils appstream devscripts lintian)

# Installs those of the given packages that are missing. Where dpkg cannot be
# asked, or apt-get is not there, it installs nothing and lets the build find
# out what it lacks; a failed install stops with apt-get's message.
install_missing() {
  command -v dpkg-query >/dev/null || return 0
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  ((${#missing[@]})) || return 0
  if ! command -v apt-get >/dev/null; then
    echo "setup: not installed: ${missing[*]}; there is no apt-get to install them, building with what is there" >&2
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=() status=0
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq || status=$?
  if ((status == 0)); then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
      status=$?
  fi
  if ((status != 0)); then
    echo "setup: installing ${missing[*]} failed (apt-get status $status, its message above)" >&2
    exit "$status"
  fi
}

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${MATEMATIKA_BUILD_DIR:-$ROOT/build}"

case "${SETUP_FOR:-tests}" in
  program)
    install_missing "${PROGRAM_PACKAGES[@]}"
    # A new build folder leaves tests and benchmarks out; one that test.sh
    # configured keeps them configured (it only builds the program here).
    options=()
    [ -f "$BUILD/CMakeCache.txt" ] || options=(-DMATEMATIKA_TESTS=OFF -DMATEMATIKA_BENCH=OFF)
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release "${options[@]}" >/dev/null
    cmake --build "$BUILD" -j"$(nproc)" --target matematika
    ;;
  tests)
    install_missing "${PROGRAM_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
    cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DMATEMATIKA_TESTS=ON -DMATEMATIKA_BENCH=ON >/dev/null
    cmake --build "$BUILD" -j"$(nproc)"
    ;;
  fuzz)
    install_missing "${FUZZ_PACKAGES[@]}"
    ;;
  none) ;;  # install_missing only, for the caller's own packages
  *)
    echo "setup: SETUP_FOR is program, tests, fuzz or none, not '$SETUP_FOR'" >&2
    exit 2
    ;;
esac
