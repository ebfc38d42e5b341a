#!/usr/bin/env bash
# Installs what is missing, builds, and starts matematika.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
source "$ROOT/scripts/setup.sh"
if [ -x "$BUILD/app/matematika" ]; then
  exec "$BUILD/app/matematika" "$@"
fi
echo "Built the engine; the program matematika is not part of this build yet."
