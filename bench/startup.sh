#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Measures matematika's start-up on a virtual X display (Xvfb): the time from
# its start until its first window is mapped, and its resident memory one
# second later, side by side in the same run with the floor: a Qt Widgets
# program that shows one window with one label, built here with the same
# compiler and build type. The runs of the two alternate, so that the
# machine's load falls on both alike; the medians are reported.
#
# Usage: bench/startup.sh [RUNS] [PROGRAM]
#   RUNS     runs of each program (default 15), after one unmeasured warm-up run
#   PROGRAM  the program to measure (default: build/app/matematika, built first)
# With MATEMATIKA_STARTUP_WINDOWS=FILE it also checks that the program's
# windows were mapped in the order and with the titles that FILE lists, one
# per line, as the report prints them.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
RUNS="${1:-15}"
if [ -n "${2:-}" ]; then
  PROGRAM="$(realpath "$2")"
  SETUP_FOR=none source "$ROOT/scripts/setup.sh"
  install_missing "${PROGRAM_PACKAGES[@]}"
else
  SETUP_FOR=program source "$ROOT/scripts/setup.sh" >&2
  PROGRAM="$BUILD/app/matematika"
fi
install_missing xvfb

TOOLS="$ROOT/build-startup"
cmake -S "$ROOT/bench/startup" -B "$TOOLS" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$TOOLS" -j"$(nproc)" >/dev/null

WORK="$(mktemp -d)"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$WORK/display" 2>/dev/null &
XVFB=$!
trap 'kill "$XVFB" 2>/dev/null; rm -rf "$WORK"' EXIT
for _ in $(seq 100); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || { echo "startup: Xvfb did not start" >&2; exit 1; }
mkdir -m 700 "$WORK/runtime"
export DISPLAY=":$(cat "$WORK/display")" XDG_RUNTIME_DIR="$WORK/runtime"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# One run: "milliseconds rss-KiB peak-KiB" into $WORK/<name>, windows into $WORK/<name>.windows.
measure() {
  local name="$1" program="$2" out
  out="$("$TOOLS/first_window" 1000 "$program")"
  head -n 1 <<<"$out" >>"$WORK/$name"
  tail -n +2 <<<"$out" >"$WORK/$name.windows"
}
measure warmup "$TOOLS/floor"
measure warmup "$PROGRAM"
for _ in $(seq "$RUNS"); do
  measure floor "$TOOLS/floor"
  measure matematika "$PROGRAM"
done

# The median of column $2 of file $1.
median() { cut -d' ' -f"$2" "$1" | sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

floor_ms="$(median "$WORK/floor" 1)"
ms="$(median "$WORK/matematika" 1)"
echo "Start-up on Xvfb, median of $RUNS runs each: first window mapped, resident memory 1 s later (peak)"
for name in floor matematika; do
  awk -v name="$name" -v ms="$(median "$WORK/$name" 1)" -v rss="$(median "$WORK/$name" 2)" \
    -v hwm="$(median "$WORK/$name" 3)" \
    'BEGIN { printf "  %-11s %7.1f ms   %6.1f MiB (%.1f MiB)\n", name, ms, rss / 1024, hwm / 1024 }'
done
awk -v a="$ms" -v b="$floor_ms" 'BEGIN { printf "  ratio to the floor: %.2fx\n", a / b }'
echo "Windows mapped by $(basename "$PROGRAM"), in order:"
sed 's/^window /  /' "$WORK/matematika.windows"

if [ -n "${MATEMATIKA_STARTUP_WINDOWS:-}" ]; then
  if ! diff <(sed 's/^window //' "$WORK/matematika.windows") "$MATEMATIKA_STARTUP_WINDOWS" >&2; then
    echo "startup: the windows differ from $MATEMATIKA_STARTUP_WINDOWS" >&2
    exit 1
  fi
fi
