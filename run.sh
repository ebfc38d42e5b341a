#!/usr/bin/env bash
# Installs what building and running matematika needs, builds the program
# alone, and starts it.
set -euo pipefail
ROOT="$(cd "$(dirname "$0")" && pwd)"
SETUP_FOR=program source "$ROOT/scripts/setup.sh"
exec "$BUILD/app/matematika" "$@"
