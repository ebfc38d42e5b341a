#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs the whole test suite
# (non-zero on any failure).
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
SETUP_FOR=tests source "$ROOT/scripts/setup.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$BUILD" --output-on-failure -j"$(nproc)" -LE '^desktop$'
# The desktop tests each start a virtual X server with a window manager and
# the real program, and give its windows time to settle: one at a time.
ctest --test-dir "$BUILD" --output-on-failure -L '^desktop$'
