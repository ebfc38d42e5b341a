#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a matematika package with lintian (no error, no warning), installs
# it with apt, checks the installed program (its hardening too), its desktop
# entry and metainfo, and that every file is where the desktop looks for it
# (and nothing else is installed); then removes the package and checks that
# nothing of it is left. Usage: scripts/check-package.sh PACKAGE.deb
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
DEB="$(realpath "$1")"
SETUP_FOR=none source "$ROOT/scripts/setup.sh"
install_missing "${PACKAGE_CHECK_PACKAGES[@]}"

ID=io.github.matematika.matematika
SUDO=()
[ "$(id -u)" -eq 0 ] || SUDO=(sudo)
fail() {
  echo "check-package: $*" >&2
  exit 1
}

EXPECTED=(
  /usr/bin/matematika
  "/usr/share/applications/$ID.desktop"
  "/usr/share/metainfo/$ID.metainfo.xml"
  "/usr/share/icons/hicolor/scalable/apps/$ID.svg"
  /usr/share/man/man1/matematika.1.gz
  /usr/share/doc/matematika/copyright
  /usr/share/doc/matematika/changelog.gz
)
for size in 16 22 24 32 48 64 128 256; do EXPECTED+=("/usr/share/icons/hicolor/${size}x${size}/apps/$ID.png"); done

# lintian as a distribution's packager runs it. The information tags it
# still shows are listed in the README, each with the reason it is kept.
echo "lintian $(basename "$DEB")"
lintian --fail-on error,warning --display-info "$DEB" || fail "lintian found errors or warnings"

echo "Installing $DEB"
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$DEB" >/dev/null

# The program from the installed path, found on PATH as the launcher finds it.
[ "$(command -v matematika)" = /usr/bin/matematika ] || fail "matematika is not /usr/bin/matematika on PATH"
version="$(/usr/bin/matematika --version)"
[ "$version" = "matematika 6.13" ] || fail "matematika --version said '$version'"

# Built with the distribution's hardening (stack protector, _FORTIFY_SOURCE,
# relro with immediate binding, position-independent) and with stack clash
# and control-flow protection (cmake/Hardening.cmake): every check of
# hardening-check, none left out. Stack clash protection shows as "unknown":
# the compiler probes only frames of a page or more and variable-sized ones,
# and the program has none, so there is no probe for the check to find.
hardening-check /usr/bin/matematika || fail "the installed program lacks hardening"

# Every file in its place, and no other file (no tests, no benchmarks).
for f in "${EXPECTED[@]}"; do [ -f "$f" ] || fail "missing $f"; done
while read -r f; do
  [ -d "$f" ] && continue
  printf '%s\n' "${EXPECTED[@]}" | grep -qxF "$f" || fail "unexpected file $f"
done < <(dpkg -L matematika)
gzip -t /usr/share/man/man1/matematika.1.gz
gzip -t /usr/share/doc/matematika/changelog.gz

# The desktop entry launches the installed program with the installed icon;
# the metainfo names that entry and that program.
desktop="/usr/share/applications/$ID.desktop"
desktop-file-validate "$desktop"
exec_line="$(sed -n 's/^Exec=//p' "$desktop")"
command -v "${exec_line%% *}" >/dev/null || fail "Exec=$exec_line is not on PATH"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$ID" ] || fail "the desktop entry's icon is not $ID"
metainfo="/usr/share/metainfo/$ID.metainfo.xml"
appstreamcli validate --no-net "$metainfo"
grep -qF "<launchable type=\"desktop-id\">$ID.desktop</launchable>" "$metainfo" || fail "metainfo launches no $ID.desktop"
grep -qF "<binary>matematika</binary>" "$metainfo" || fail "metainfo provides no binary matematika"
grep -qF "<id>$ID</id>" "$metainfo" || fail "metainfo id is not $ID"
# Software centres show the Indonesian description whole to Indonesian users.
details="$(LANG=id_ID.UTF-8 LANGUAGE=id appstreamcli get --details "$ID" 2>&1)" ||
  fail "appstreamcli knows no $ID: $details"
details="$(tr -s ' \n' '  ' <<<"$details")"  # its lines wrapped at any word
for phrase in "dua puluh layar kalkulator" "statistika data tunggal" "Semua layar berbahasa Indonesia"; do
  grep -qF "$phrase" <<<"$details" || fail "appstreamcli under LANG=id_ID.UTF-8 does not show «$phrase»: $details"
done

echo "Installed size: $(dpkg-query -W -f='${Installed-Size}' matematika) KiB"

echo "Removing matematika"
"${SUDO[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq matematika >/dev/null
if dpkg-query -W -f='${Status}' matematika 2>/dev/null | grep -q "installed"; then fail "matematika is still installed"; fi
for f in "${EXPECTED[@]}"; do [ ! -e "$f" ] || fail "$f is left after removal"; done
echo "The package installs, runs and removes cleanly."
