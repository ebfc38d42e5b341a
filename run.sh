#!/usr/bin/env bash
# Installs what is missing, builds, and starts matematika.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$ROOT/scripts/setup.sh"
if [ -x "$BUILD/app/matematika" ]; then
  exec "$BUILD/app/matematika" "$@"
fi
echo "The program matematika was not built: configure with -DMATEMATIKA_GUI=ON." >&2
exit 1
