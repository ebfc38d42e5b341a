#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds matematika's Debian package: the program alone, configured and built
# in build-package/, then `cpack -G DEB` there. Prints the package's path on
# standard output, everything else on standard error.
# Install it with: sudo apt install ./build-package/matematika_6.13_amd64.deb
set -euo pipefail
exec 3>&1 1>&2
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
MATEMATIKA_BUILD_DIR="${MATEMATIKA_BUILD_DIR:-$ROOT/build-package}" SETUP_FOR=program source "$ROOT/scripts/setup.sh"
# dpkg-shlibdeps computes the package's dependencies; CPack finds the
# programs to hand it with file.
install_missing dpkg-dev file
rm -f "$BUILD"/matematika_*.deb
(cd "$BUILD" && cpack -G DEB >/dev/null)
ls "$BUILD"/matematika_*.deb >&3
